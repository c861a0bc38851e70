#pragma once
// Runs the real kalvinor-cli binary: arguments, stdin text and extra environment in; stdout,
// stderr and the exit code out. Streams go through temporary files, so no pipe can fill up.
#include <string>
#include <vector>

namespace clitest {

struct CliResult {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

CliResult RunCli(const std::vector<std::string>& Args, const std::string& Input = "",
                 const std::vector<std::string>& ExtraEnv = {});

// Where the streams of a run go instead of the temporary files.
struct CliStreams {
    int StdinFd = -1;           // an open descriptor to read from (the Input text when -1)
    std::string StdoutPath;     // a file to write to, as "/dev/full" (captured when empty)
    bool ClosedPipe = false;    // stdout a pipe whose reading end is already closed
    bool IgnoreSigpipe = false; // SIGPIPE ignored in the program, else its default action
};
CliResult RunCli(const std::vector<std::string>& Args, const std::string& Input,
                 const CliStreams& Streams);

// Splits a command line the way a shell would for plain words, '...' and "..." quoting and
// backslash escapes.
std::vector<std::string> SplitCommandLine(const std::string& Line);

} // namespace clitest
