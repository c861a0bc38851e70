/*
 * Wraps raw file descriptors for the command line, and both classes retry calls interrupted by a
 * signal (EINTR). LineReader reads blocks with read() and cuts them into lines, keeping FPos and
 * FEnd as the unread part of its buffer across calls. FileOutput is a streambuf that gathers
 * output in a block of the same size and writes it with write(). It remembers the errno of its
 * first failed write, and CheckOutput turns a failed stream into an IoError carrying that reason.
 */
#include "Io.h"

#include "CliErrors.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include <unistd.h>

namespace zarn::cli {

namespace {

// 65536 bytes, for the input and the output buffer alike.
constexpr std::size_t BufferBytes = 1 << 16;

std::string Reason(int Error) {
    // errno 0 gets a fixed text instead of strerror(0).
    return Error ? std::strerror(Error) : "unknown error";
}

} // namespace

LineReader::LineReader(int Fd, std::size_t Limit) : FFd(Fd), FLimit(Limit), FBuffer(BufferBytes) {}

bool LineReader::Fill() {
    for (;;) {
        const ssize_t Got = ::read(FFd, FBuffer.data(), FBuffer.size());
        if (Got > 0) {
            FPos = 0;
            FEnd = static_cast<std::size_t>(Got);
            return true;
        }
        // A return of 0 bytes is the end of the input. Any error other than EINTR throws.
        if (Got == 0) return false;
        if (errno != EINTR) throw IoError("cannot read the input: " + Reason(errno));
    }
}

LineReader::Result LineReader::Next(std::string& Line) {
    Line.clear();
    bool Any = false;
    bool TooLong = false;
    for (;;) {
        if (FPos == FEnd && !Fill()) break;
        // Any is set once bytes were seen, so a last line without "\n" is still a Line, and End
        // comes only when nothing is left.
        Any = true;
        const char* Start = FBuffer.data() + FPos;
        const auto* NewLine = static_cast<const char*>(std::memchr(Start, '\n', FEnd - FPos));
        const std::size_t Count = NewLine ? static_cast<std::size_t>(NewLine - Start) : FEnd - FPos;
        if (!TooLong) {
            // With limit 10, chunks of 6 and then 6 bytes make 12, so the line becomes TooLong.
            // Its memory is released by swapping with an empty string, and the rest is skipped up
            // to the newline.
            if (Line.size() + Count > FLimit) {
                TooLong = true;
                std::string().swap(Line);
            } else {
                Line.append(Start, Count);
            }
        }
        FPos += Count;
        if (NewLine) {
            // The newline is consumed but never added to Line.
            ++FPos;
            return TooLong ? Result::TooLong : Result::Line;
        }
    }
    if (!Any) return Result::End;
    return TooLong ? Result::TooLong : Result::Line;
}

std::string LineReader::TooLongMessage() const {
    return "the line is longer than " + std::to_string(FLimit) + " bytes";
}

FileOutput::FileOutput(int Fd) : FFd(Fd), FBuffer(BufferBytes) {
    // The put area is the whole buffer.
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
}

FileOutput::~FileOutput() {
    // The flush result is lost here. main's Finish flushes and checks before StdOut is destroyed.
    FlushBuffer();
}

bool FileOutput::WriteAll(const char* S, std::size_t N) {
    if (FError) return false;
    while (N > 0) {
        const ssize_t Put = ::write(FFd, S, N);
        if (Put < 0) {
            if (errno == EINTR) continue;
            // Once FError is set, nothing more is written. An errno of 0 is recorded as EIO, so
            // Error() is nonzero after any failure.
            FError = errno ? errno : EIO;
            return false;
        }
        S += Put;
        N -= static_cast<std::size_t>(Put);
    }
    return true;
}

bool FileOutput::FlushBuffer() {
    const bool Ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The put area is reset even after a failed write, so the buffered bytes are dropped, not
    // retried.
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
    return Ok;
}

FileOutput::int_type FileOutput::overflow(int_type C) {
    // Called when the put area is full: the buffer is written out and C goes first into the
    // emptied area; an eof argument only flushes.
    if (!FlushBuffer()) return traits_type::eof();
    if (traits_type::eq_int_type(C, traits_type::eof())) return traits_type::not_eof(C);
    *pptr() = traits_type::to_char_type(C);
    pbump(1);
    return C;
}

std::streamsize FileOutput::xsputn(const char* S, std::streamsize N) {
    const auto Count = static_cast<std::size_t>(N);
    if (Count <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), S, Count);
        pbump(static_cast<int>(Count));
        return N;
    }
    // More than the room left: out with what is buffered, then this text at once.
    if (!FlushBuffer() || !WriteAll(S, Count)) return 0;
    return N;
}

int FileOutput::sync() {
    return FlushBuffer() ? 0 : -1;
}

void CheckOutput(std::ostream& Out) {
    if (Out.good()) return;
    // The reason is found only for streams backed by FileOutput; any other stream reports "unknown
    // error".
    const auto* File = dynamic_cast<const FileOutput*>(Out.rdbuf());
    throw IoError("cannot write the output: " + Reason(File ? File->Error() : 0));
}

} // namespace zarn::cli
