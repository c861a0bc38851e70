#pragma once
// The kinds of failure the command line tells apart by exit code.
#include <stdexcept>
#include <string>

namespace zarn::cli {

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1; // a conversion or evaluation failed
inline constexpr int ExitUsage = 2;   // the request itself is wrong
inline constexpr int ExitIo = 3;      // the input could not be read or the output written

// Unknown unit or measurement, malformed input line, bad option value.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine refused the value: "Division by Zero", "Unknown Function - foo".
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Standard input could not be read or standard output not written: "cannot write the output:
// No space left on device".
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zarn::cli
