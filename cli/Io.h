#pragma once
// Standard input and output as the command line uses them: input in lines of bounded length,
// a failed read told apart from the end; output whose failed writes are kept with the reason.
#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>
#include <vector>

namespace zarn::cli {

// The longest batch line, in bytes; a longer one is an error for that line alone.
inline constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;

class LineReader {
public:
    enum class Result { Line, TooLong, End };

    explicit LineReader(int Fd, std::size_t Limit = MaxLineBytes);

    // The next line, without its "\n", in Line. A line beyond the limit is read to its end
    // without being kept (TooLong, Line empty), so memory stays flat. Throws IoError when the
    // input cannot be read.
    Result Next(std::string& Line);
    // True when more input is at hand without waiting for it.
    bool Buffered() const { return FPos < FEnd; }
    std::string TooLongMessage() const;

private:
    bool Fill(); // false at the end of the input

    int FFd;
    std::size_t FLimit;
    std::vector<char> FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
};

// A stream buffer writing to a file descriptor. A failed write sets the stream's badbit and
// keeps its errno; later output is dropped.
class FileOutput : public std::streambuf {
public:
    explicit FileOutput(int Fd);
    ~FileOutput() override;
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // The errno of the first failed write, 0 while none failed.
    int Error() const { return FError; }

protected:
    int_type overflow(int_type C) override;
    std::streamsize xsputn(const char* S, std::streamsize N) override;
    int sync() override;

private:
    bool WriteAll(const char* S, std::size_t N);
    bool FlushBuffer();

    int FFd;
    int FError = 0;
    std::vector<char> FBuffer;
};

// Throws IoError ("cannot write the output: REASON") when writing to Out has failed.
void CheckOutput(std::ostream& Out);

} // namespace zarn::cli
