// The kept conversion log: its file read back line for line, the 10,000-line bound, files that
// cannot be read, and saves that fail or are killed halfway, which leave the old file whole.
#include "settings/KeptLog.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zarn;
namespace fs = std::filesystem;

namespace {

TZarnLogLine Conversion(int N) {
    TZarnLogLine L;
    L.Kind = TZarnLogLineKind::llConversion;
    L.Time = "2024-05-01 09:05:03";
    L.Value = std::to_string(N);
    L.FromUnit = "Feet";
    L.Result = "2.1336";
    L.ToUnit = "Metres";
    L.Text = L.Value + " Feet = 2.1336 Metres";
    return L;
}

TZarnLogLine Text(const std::string& S) {
    TZarnLogLine L;
    L.Time = "2024-05-01 09:06:00";
    L.Text = S;
    return L;
}

std::vector<TZarnLogLine> Numbered(int Count, int From = 0) {
    std::vector<TZarnLogLine> Lines;
    for (int I = 0; I < Count; ++I)
        Lines.push_back(Conversion(From + I));
    return Lines;
}

class KeptLogFile : public ::testing::Test {
protected:
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> Names;
        for (const auto& E : fs::directory_iterator(Dir))
            if (E.path().filename().string().starts_with(".")) Names.push_back(E.path().string());
        return Names;
    }

    TTestFolder TestDir{"kalvinor-log"};
    const fs::path Dir = TestDir.Path;
    const std::string File = KeptLogFileName(Dir.string(), "someone");
};

} // namespace

TEST_F(KeptLogFile, EveryFieldComesBackAsItWas) {
    std::vector<TZarnLogLine> Lines = {
        Conversion(7),
        Text(""),
        Text("tab\there, line\nbreak\r\nand a back\\slash \\t"),
        Text("m\u00B2 \u00B0 \u00E9 5' 6 3/8\""),
        KeptLogNote("2024-05-02 10:00:00"),
        Text(std::string(51, '-')),
    };
    Lines[0].Scale = "1:50";
    ASSERT_TRUE(SaveKeptLog(File, Lines));
    std::vector<TZarnLogLine> Back;
    std::string Problem;
    ASSERT_TRUE(LoadKeptLog(File, Back, Problem)) << Problem;
    EXPECT_EQ(Back, Lines);
    EXPECT_EQ(File, (Dir / "someone-log.txt").string());
    // One log line is one line of the file.
    const std::string Saved = Read(File);
    EXPECT_EQ(std::count(Saved.begin(), Saved.end(), '\n'), 7);
    // No file: an empty log and no problem.
    fs::remove(File);
    EXPECT_TRUE(LoadKeptLog(File, Back, Problem));
    EXPECT_TRUE(Back.empty());
}

TEST_F(KeptLogFile, AtMostTenThousandLinesTheOldestGoBehindANote) {
    std::vector<TZarnLogLine> Lines = Numbered(10000);
    EXPECT_FALSE(BoundLogLines(Lines, "t1"));
    Lines.push_back(Conversion(10000));
    EXPECT_TRUE(BoundLogLines(Lines, "t1"));
    ASSERT_EQ(Lines.size(), MaxKeptLogLines);
    EXPECT_EQ(Lines.front(), KeptLogNote("t1"));
    EXPECT_EQ(Lines[1].Value, "2"); // 0 and 1 gave way to the note
    EXPECT_EQ(Lines.back().Value, "10000");
    // Later additions keep the note first, with its time, and drop the next oldest.
    Lines.push_back(Conversion(10001));
    EXPECT_TRUE(BoundLogLines(Lines, "t2"));
    ASSERT_EQ(Lines.size(), MaxKeptLogLines);
    EXPECT_EQ(Lines.front(), KeptLogNote("t1"));
    EXPECT_EQ(Lines[1].Value, "3");
    EXPECT_EQ(
        std::count_if(Lines.begin(), Lines.end(),
                      [](const TZarnLogLine& L) { return L.Kind == TZarnLogLineKind::llNote; }),
        1);

    // A file with more lines (written by hand, say) loads as the newest 10,000.
    ASSERT_TRUE(SaveKeptLog(File, Numbered(12000)));
    std::vector<TZarnLogLine> Back;
    std::string Problem;
    ASSERT_TRUE(LoadKeptLog(File, Back, Problem)) << Problem;
    ASSERT_EQ(Back.size(), MaxKeptLogLines);
    EXPECT_EQ(Back.front().Kind, TZarnLogLineKind::llNote);
    EXPECT_EQ(Back[1].Value, "2001");
    EXPECT_EQ(Back.back().Value, "11999");
}

TEST_F(KeptLogFile, AFileThatCannotBeReadWholeIsKeptAsBak) {
    {
        std::ofstream(File, std::ios::binary)
            << "Kalvinor log 1\n"
            << KeptLogText(Numbered(2)).substr(15) << "conversion\tonly three\tfields\n"
            << "text\tt\tbad escape \\q\t\t\t\t\t\n"
            << "bogus\tt\tx\t\t\t\t\t\n"
            << KeptLogText(Numbered(1, 5)).substr(15);
    }
    const std::string Original = Read(File);
    std::vector<TZarnLogLine> Back;
    std::string Problem;
    EXPECT_FALSE(LoadKeptLog(File, Back, Problem));
    EXPECT_EQ(Problem, "3 lines could not be read");
    ASSERT_EQ(Back.size(), 3u);
    EXPECT_EQ(Back[2].Value, "5");
    EXPECT_EQ(Read(File + ".bak"), Original);

    // Not a kept log at all: nothing taken, the file kept (over the copy of the last one).
    std::ofstream(File, std::ios::binary) << "[Defaults]\nFont=Arial\n";
    EXPECT_FALSE(LoadKeptLog(File, Back, Problem));
    EXPECT_TRUE(Back.empty());
    EXPECT_EQ(Problem, "the file is no kept conversion log");
    EXPECT_EQ(Read(File + ".bak"), "[Defaults]\nFont=Arial\n");
}

TEST_F(KeptLogFile, AFailedWriteLeavesTheOldFileWhole) {
    const std::vector<TZarnLogLine> Old = Numbered(3);
    ASSERT_TRUE(SaveKeptLog(File, Old));
    const std::string Before = Read(File);
    // A child whose files may not grow beyond 4 KB: the new log does not fit.
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit Limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &Limit);
        std::string Error;
        const bool Saved = SaveKeptLog(File, Numbered(2000), &Error);
        ::_exit(Saved ? 0 : Error.empty() ? 2 : 3);
    }
    int Status = 0;
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 3) << "the save fails with a reason";
    EXPECT_EQ(Read(File), Before);
    EXPECT_TRUE(Leftovers().empty());
    // A folder that is not there: a reason, no file.
    std::string Error;
    EXPECT_FALSE(SaveKeptLog((Dir / "missing" / "log.txt").string(), Old, &Error));
    EXPECT_FALSE(Error.empty());
}

TEST_F(KeptLogFile, ASaveKilledHalfwayLeavesTheOldFileWhole) {
    const std::vector<TZarnLogLine> Old = Numbered(100);
    ASSERT_TRUE(SaveKeptLog(File, Old));
    const std::string Before = Read(File);
    const std::vector<TZarnLogLine> New = Numbered(10000, 500);
    const std::size_t NewSize = KeptLogText(New).size();
    // The child is killed by the system in the middle of writing the new log: a file that
    // grows beyond its limit ends the process with SIGXFSZ, at 1 KB, halfway and near the end.
    for (const rlim_t Limit : {rlim_t{1024}, rlim_t(NewSize / 2), rlim_t(NewSize - 10)}) {
        const pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit R{Limit, Limit};
            ::setrlimit(RLIMIT_FSIZE, &R);
            (void)SaveKeptLog(File, New);
            ::_exit(0);
        }
        int Status = 0;
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
        ASSERT_TRUE(WIFSIGNALED(Status)) << "limit " << Limit;
        EXPECT_EQ(WTERMSIG(Status), SIGXFSZ);
        // The half-written temporary file is there; the log is the old one, whole.
        const std::vector<std::string> Left = Leftovers();
        ASSERT_EQ(Left.size(), 1u);
        EXPECT_EQ(fs::file_size(Left[0]), Limit);
        EXPECT_EQ(Read(File), Before);
        std::vector<TZarnLogLine> Back;
        std::string Problem;
        EXPECT_TRUE(LoadKeptLog(File, Back, Problem)) << Problem;
        EXPECT_EQ(Back, Old);
        fs::remove(Left[0]);
    }
    // The next save clears what a killed save left, and writes the new log.
    {
        const pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
            const rlimit R{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &R);
            (void)SaveKeptLog(File, New);
            ::_exit(0);
        }
        int Status = 0;
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    }
    ASSERT_EQ(Leftovers().size(), 1u);
    ASSERT_TRUE(SaveKeptLog(File, New));
    EXPECT_TRUE(Leftovers().empty());
    EXPECT_EQ(Read(File), KeptLogText(New));
}
