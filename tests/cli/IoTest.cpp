// kalvinor-cli with output that cannot be written, input that cannot be read, and hostile
// sizes of input, run as a real process.
#include "RunCli.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using clitest::CliStreams;
using clitest::RunCli;

namespace {

// One kind of run: the command's arguments and the text fed to its stdin.
struct IoCase {
    std::vector<std::string> Args;
    std::string Input;
};

// Every kind of run: single commands, lists, help, and batches large and small.
std::vector<IoCase> EveryKindOfRun() {
    std::string ManyLines;
    for (int I = 0; I < 20000; ++I)
        ManyLines += "distance\t" + std::to_string(I) + "\tft\tm\n";
    return {
        {{"convert", "7", "Feet", "Metres"}, ""},
        {{"eval", "2*3"}, ""},
        {{"list"}, ""},
        {{"list", "distance", "--json"}, ""},
        {{"convert", "--help"}, ""},
        {{"eval", "--batch"}, "1+1\n2+2\n"},
        {{"convert", "--batch"}, "distance\t7\tft\tm\n"},
        {{"convert", "--batch"}, ManyLines},
    };
}

// Sends the child's stdout to Path in place of the temporary output file.
CliStreams ToFile(const std::string& Path) {
    CliStreams S;
    S.StdoutPath = Path;
    return S;
}

// Stdout becomes a pipe whose read end is already closed. IgnoreSigpipe decides whether the child
// starts with SIGPIPE ignored or at its default action.
CliStreams ToClosedPipe(bool IgnoreSigpipe) {
    CliStreams S;
    S.ClosedPipe = true;
    S.IgnoreSigpipe = IgnoreSigpipe;
    return S;
}

// The child's stdin is a duplicate of Fd in place of the input file.
CliStreams FromDescriptor(int Fd) {
    CliStreams S;
    S.StdinFd = Fd;
    return S;
}

// Counts every occurrence, overlapping ones included. The tests use it to demand that the message
// appears exactly once.
int Count(const std::string& Text, const std::string& Piece) {
    int N = 0;
    for (auto At = Text.find(Piece); At != std::string::npos; At = Text.find(Piece, At + 1))
        ++N;
    return N;
}

// Puts the arguments back into one line, each followed by a space, for failure messages.
std::string Joined(const std::vector<std::string>& Args) {
    std::string Out;
    for (const auto& A : Args)
        Out += A + " ";
    return Out;
}

// Every write to /dev/full fails with "No space left on device". Even a large batch must end with
// exit 3 and report the failure only once.
TEST(CliOutput, AFullDeviceIsAFailureWithItsReason) {
    for (const IoCase& C : EveryKindOfRun()) {
        const auto R = RunCli(C.Args, C.Input, ToFile("/dev/full"));
        EXPECT_EQ(R.Exit, 3) << Joined(C.Args);
        EXPECT_EQ(Count(R.Err, "kalvinor-cli: cannot write the output: No space left on device\n"),
                  1)
            << Joined(C.Args) << R.Err;
    }
}

// 128 + SIGPIPE is how Spawn reports a child killed by SIGPIPE.
TEST(CliOutput, AClosedPipeEndsTheRunBySigpipeOrAsAFailure) {
    for (const IoCase& C : EveryKindOfRun()) {
        // The usual end: SIGPIPE, silently.
        const auto Killed = RunCli(C.Args, C.Input, ToClosedPipe(false));
        EXPECT_EQ(Killed.Exit, 128 + SIGPIPE) << Joined(C.Args);
        EXPECT_EQ(Killed.Err.find("cannot write"), std::string::npos) << Killed.Err;
        // With SIGPIPE ignored the write fails, and that is no success either.
        const auto Refused = RunCli(C.Args, C.Input, ToClosedPipe(true));
        EXPECT_EQ(Refused.Exit, 3) << Joined(C.Args);
        EXPECT_EQ(Count(Refused.Err, "kalvinor-cli: cannot write the output: Broken pipe\n"), 1)
            << Joined(C.Args) << Refused.Err;
    }
}

// Each descriptor opens in the test process, serves as stdin for both batch commands and is closed
// afterwards.
TEST(CliInput, AnUnreadableInputIsAFailureWithItsReason) {
    struct Source {
        const char* Path;
        int Flags;
        const char* Reason;
    };
    // Reading a process's memory at address 0 fails with an input/output error.
    const Source Sources[] = {{"/", O_RDONLY | O_DIRECTORY, "Is a directory"},
                              {"/proc/self/mem", O_RDONLY, "Input/output error"}};
    for (const Source& S : Sources) {
        // A directory opens with O_DIRECTORY, but reading from it fails with "Is a directory".
        const int Fd = open(S.Path, S.Flags);
        ASSERT_GE(Fd, 0) << S.Path;
        for (const auto& Args :
             std::vector<std::vector<std::string>>{{"eval", "--batch"}, {"convert", "--batch"}}) {
            const auto R = RunCli(Args, "", FromDescriptor(Fd));
            EXPECT_EQ(R.Exit, 3) << Joined(Args) << S.Path;
            EXPECT_EQ(R.Err, std::string("kalvinor-cli: cannot read the input: ") + S.Reason + "\n")
                << Joined(Args);
            EXPECT_EQ(R.Out, "");
        }
        close(Fd);
    }
}

// Limit is 1048576. AtLimit is exactly Limit bytes and evaluates to 7. Beyond is one byte longer,
// so it turns into an error line on stdout, the batch goes on to 2, and the run exits 2 because
// one line failed.
TEST(CliInput, ALineBeyondOneMegabyteIsAnErrorForThatLineAlone) {
    const std::size_t Limit = 1 << 20;
    // At the limit a line is read; one byte more and it is refused, the run goes on.
    const std::string AtLimit = std::string(Limit - 1, ' ') + "7";
    const std::string Beyond = std::string(Limit, ' ') + "8";
    const std::string Error = "error: the line is longer than 1048576 bytes\n";
    const auto Eval = RunCli({"eval", "--batch"}, "1\n" + AtLimit + "\n" + Beyond + "\n2\n");
    EXPECT_EQ(Eval.Out, "1\n7\n" + Error + "2\n");
    EXPECT_EQ(Eval.Exit, 2);
    // An oversized convert line ending in CRLF is refused, while the next line still converts even
    // though it has no final newline.
    const std::string Line = "distance\t" + std::string(Limit, '1') + "\tft\tm";
    const auto Convert = RunCli({"convert", "--batch"}, Line + "\r\ndistance\t1\tm\tcm");
    EXPECT_EQ(Convert.Out, Error + "100\n");
    EXPECT_EQ(Convert.Exit, 2);
}

// A name of 100004 characters must still produce ten closest names; 11 is the length of ";
// closest: ".
TEST(CliInput, AVeryLongUnknownUnitNameStillGetsItsClosestNames) {
    const std::string Name = std::string(100000, 'x') + "feet";
    const auto R = RunCli({"convert", "1", Name, "m"});
    EXPECT_EQ(R.Exit, 2);
    const auto Closest = R.Err.substr(R.Err.find("; closest: ") + 11);
    EXPECT_EQ(std::count(Closest.begin(), Closest.end(), ','), 9) << Closest;
}

} // namespace
