/*
 * Runs the kalvinor-cli binary as a child process and collects its exit code, stdout and stderr
 * for the tests. Both RunCli overloads hand over to Spawn. Spawn writes the input into a fresh
 * temporary folder and wires the child's standard streams to files there, or to what CliStreams
 * asks for: a descriptor, another path, or a pipe with no reader. It then builds a trimmed
 * environment, waits for the child, reads the files back and removes them. SplitCommandLine turns
 * one golden-file command line into words, honouring quotes and backslashes as a shell would.
 */
#include "RunCli.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// The test process's environment, copied with some variables removed to form the child's.
extern char** environ;

namespace clitest {

namespace {

// A file that was never created reads as an empty string, so Out is "" when stdout went to another
// path or to the pipe.
std::string ReadAll(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

} // namespace

// Declared here because both RunCli overloads call it.
CliResult Spawn(const std::vector<std::string>& Args, const std::string& Input,
                const CliStreams& Streams, const std::vector<std::string>& ExtraEnv);

// Runs with the default streams and the given extra environment entries.
CliResult RunCli(const std::vector<std::string>& Args, const std::string& Input,
                 const std::vector<std::string>& ExtraEnv) {
    return Spawn(Args, Input, CliStreams{}, ExtraEnv);
}

// Runs with the given streams and no extra environment entries.
CliResult RunCli(const std::vector<std::string>& Args, const std::string& Input,
                 const CliStreams& Streams) {
    return Spawn(Args, Input, Streams, {});
}

CliResult Spawn(const std::vector<std::string>& Args, const std::string& Input,
                const CliStreams& Streams, const std::vector<std::string>& ExtraEnv) {
    // mkdtemp fills in the XXXXXX of this writable array in place, which is why it cannot be a
    // string literal.
    char Folder[] = "/tmp/kalvinor-cli-test-XXXXXX";
    if (!mkdtemp(Folder)) throw std::runtime_error("mkdtemp failed");
    const std::string Dir = Folder;
    const std::string InPath = Dir + "/in", OutPath = Dir + "/out", ErrPath = Dir + "/err";
    // The input file is written even when stdin will come from a descriptor instead.
    std::ofstream(InPath, std::ios::binary) << Input;

    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    // A non-negative StdinFd becomes the child's fd 0; otherwise the child reads the input file.
    if (Streams.StdinFd >= 0)
        posix_spawn_file_actions_adddup2(&Actions, Streams.StdinFd, 0);
    else
        posix_spawn_file_actions_addopen(&Actions, 0, InPath.c_str(), O_RDONLY, 0);
    int Pipe[2] = {-1, -1};
    // The read end is closed before the child starts, so its first write to stdout finds no reader
    // and gets SIGPIPE or EPIPE.
    if (Streams.ClosedPipe) {
        if (pipe(Pipe) != 0) throw std::runtime_error("pipe failed");
        close(Pipe[0]);
        posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    } else {
        const std::string& Target = Streams.StdoutPath.empty() ? OutPath : Streams.StdoutPath;
        posix_spawn_file_actions_addopen(&Actions, 1, Target.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    // An ignored signal stays ignored in the program; a default one is set so explicitly.
    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    sigset_t Default;
    sigemptyset(&Default);
    // SIGPIPE is reset to its default in the child only when it is not meant to be ignored,
    // whatever the test process itself does with it.
    if (!Streams.IgnoreSigpipe) sigaddset(&Default, SIGPIPE);
    posix_spawnattr_setsigdefault(&Attributes, &Default);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGDEF);
    struct sigaction Ignore {
    }, Saved{};
    Ignore.sa_handler = SIG_IGN;
    if (Streams.IgnoreSigpipe) sigaction(SIGPIPE, &Ignore, &Saved);
    // Stderr always goes to its own file, whatever the other streams do.
    posix_spawn_file_actions_addopen(&Actions, 2, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> Argv{KALVINOR_CLI};
    Argv.insert(Argv.end(), Args.begin(), Args.end());
    std::vector<char*> ArgPtrs;
    // The pointers refer into Argv, which has to stay alive until posix_spawn returns.
    for (auto& A : Argv)
        ArgPtrs.push_back(A.data());
    ArgPtrs.push_back(nullptr);
    // The user's locale and custom units must not matter unless a test asks for them: the
    // configuration folder is one that does not exist, unless the test names one.
    std::vector<std::string> Extra = ExtraEnv;
    // Matches "NAME=" at the start of an entry, so XDG_CONFIG_HOME2 would not count as
    // XDG_CONFIG_HOME.
    const auto Named = [](const std::string& Var, const std::string& Name) {
        return Var.rfind(Name + "=", 0) == 0;
    };
    if (std::none_of(Extra.begin(), Extra.end(),
                     [&](const std::string& V) { return Named(V, "XDG_CONFIG_HOME"); }))
        Extra.push_back("XDG_CONFIG_HOME=/nonexistent/kalvinor-test-config");
    std::vector<std::string> Env;
    for (char** E = environ; *E; ++E) {
        const std::string Var = *E;
        // The prefix "LANG" also catches LANGUAGE, so the child sees no locale setting the test
        // did not give it.
        if (Var.rfind("LC_", 0) == 0 || Var.rfind("LANG", 0) == 0 || Var.rfind("LOCPATH", 0) == 0)
            continue;
        const std::string Name = Var.substr(0, Var.find('='));
        // An inherited variable that Extra also sets is dropped, so each name appears only once
        // and carries the test's value.
        if (std::any_of(Extra.begin(), Extra.end(),
                        [&](const std::string& V) { return Named(V, Name); }))
            continue;
        Env.push_back(Var);
    }
    Env.insert(Env.end(), Extra.begin(), Extra.end());
    std::vector<char*> EnvPtrs;
    for (auto& E : Env)
        EnvPtrs.push_back(E.data());
    EnvPtrs.push_back(nullptr);

    pid_t Pid = 0;
    const int Rc =
        posix_spawn(&Pid, Argv[0].c_str(), &Actions, &Attributes, ArgPtrs.data(), EnvPtrs.data());
    if (Streams.IgnoreSigpipe) sigaction(SIGPIPE, &Saved, nullptr);
    posix_spawnattr_destroy(&Attributes);
    posix_spawn_file_actions_destroy(&Actions);
    // The parent's copy of the write end is closed once the child holds its own; it exists only
    // for ClosedPipe runs.
    if (Pipe[1] >= 0) close(Pipe[1]);
    if (Rc != 0) throw std::runtime_error("cannot start " + Argv[0]);
    int Status = 0;
    // Blocks until the child ends, so its files are complete before they are read.
    waitpid(Pid, &Status, 0);
    CliResult R;
    // A normal exit gives its code, and a death by signal gives 128 plus the signal number, as
    // shells report it.
    R.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    R.Out = ReadAll(OutPath);
    R.Err = ReadAll(ErrPath);
    std::remove(InPath.c_str());
    std::remove(OutPath.c_str());
    std::remove(ErrPath.c_str());
    rmdir(Folder);
    return R;
}

// Splits a line into words at spaces and tabs outside quotes. For example, 'Feet (US Survey)'
// stays one word and '' gives an empty word.
std::vector<std::string> SplitCommandLine(const std::string& Line) {
    std::vector<std::string> Words;
    std::string Word;
    bool InWord = false;
    char Quote = 0;
    bool Escaped = false;
    for (char C : Line) {
        if (Escaped) {
            Word += C;
            Escaped = false;
        } else if (C == '\\' && Quote != '\'') {
            Escaped = true;
            InWord = true;
        } else if (Quote) {
            if (C == Quote)
                Quote = 0;
            else
                Word += C;
        } else if (C == '\'' || C == '"') {
            // Marking the word as started lets a pair of empty quotes still produce an empty word.
            Quote = C;
            InWord = true;
        } else if (C == ' ' || C == '\t') {
            if (InWord) Words.push_back(Word);
            Word.clear();
            InWord = false;
        } else {
            Word += C;
            InWord = true;
        }
    }
    // The last word has no blank after it and is pushed here; an open quote at the end of the line
    // does not stop that.
    if (InWord) Words.push_back(Word);
    return Words;
}

} // namespace clitest
