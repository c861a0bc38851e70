/*
 * Reads small text files as UTF-8 and replaces whole files so that a reader sees either the old
 * file or the new one. ReadSmallTextFile refuses non-regular files and files over
 * TZarnIniFile::MaxFileSize, and converts from Latin-1 each line that is not UTF-8.
 * WriteFileAtomically resolves symbolic links, writes a locked temporary file beside the target,
 * flushes it, renames it over the target and flushes the folder. The lock lets later saves remove
 * only the temporaries that interrupted saves left behind. KeepBackupCopy copies the current file
 * to a ".bak" name.
 */
#include "settings/IniFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>
#include <vector>

// Apart from the INI reader, so that a program that only reads and writes whole files (the
// command line with its custom units) does not link the INI library.
namespace zarn {

namespace fs = std::filesystem;

// Checks only the byte pattern: each lead byte's top bits give a length of 1 to 4, and each
// following byte must be 10xxxxxx. For example, 0xC3 0xA9 passes while a lone 0xA9 fails.
bool IsUtf8(std::string_view Data) {
    std::size_t I = 0;
    while (I < Data.size()) {
        auto C = static_cast<unsigned char>(Data[I]);
        std::size_t Len = C < 0x80         ? 1
                          : (C >> 5) == 6  ? 2
                          : (C >> 4) == 14 ? 3
                          : (C >> 3) == 30 ? 4
                                           : 0;
        if (Len == 0 || I + Len > Data.size()) return false;
        for (std::size_t K = 1; K < Len; ++K)
            if ((static_cast<unsigned char>(Data[I + K]) >> 6) != 2) return false;
        I += Len;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view Data) {
    std::string Out;
    // Each byte becomes at most two bytes, so twice the input size is enough.
    Out.reserve(Data.size() * 2);
    for (char Ch : Data) {
        auto C = static_cast<unsigned char>(Ch);
        if (C < 0x80) {
            Out += Ch;
        } else {
            // Every byte from 0x80 becomes a two-byte sequence: 0xE9 gives 0xC3 0xA9.
            Out += static_cast<char>(0xC0 | (C >> 6));
            Out += static_cast<char>(0x80 | (C & 0x3F));
        }
    }
    return Out;
}

namespace {

// The file a name stands for: symbolic links followed to the end (a target that does not
// exist yet is where the file will be).
fs::path ResolveLinks(fs::path Path) {
    // At most 40 links are followed, and after that the path as reached is returned, so a loop of
    // links cannot hang the save.
    for (int Depth = 0; Depth < 40; ++Depth) {
        std::error_code Ec;
        if (!fs::is_symlink(fs::symlink_status(Path, Ec))) return Path;
        fs::path Link = fs::read_symlink(Path, Ec);
        if (Ec) return Path;
        // A relative link target is taken from the link's own folder.
        Path = Link.is_absolute() ? Link : Path.parent_path() / Link;
    }
    return Path;
}

// Temporary files are named "." + name + "." + six characters (mkstemp's XXXXXX). One that no
// save holds locked was left by a save that was interrupted.
void RemoveStaleTemporaries(const fs::path& Folder, const std::string& Prefix) {
    std::error_code Ec;
    for (fs::directory_iterator It(Folder, Ec), End; !Ec && It != End; It.increment(Ec)) {
        const std::string Name = It->path().filename().string();
        // Only names made of the prefix plus exactly six letters or digits are candidates, which
        // matches the shape of names that mkostemp makes from this prefix.
        if (Name.size() != Prefix.size() + 6 || Name.compare(0, Prefix.size(), Prefix) != 0)
            continue;
        if (!std::all_of(Name.begin() + static_cast<std::ptrdiff_t>(Prefix.size()), Name.end(),
                         [](char C) { return std::isalnum(static_cast<unsigned char>(C)); }))
            continue;
        // O_NOFOLLOW makes the open fail on a symbolic link, so such a name is skipped rather than
        // followed.
        const int Fd = ::open(It->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (Fd < 0) continue;
        // The non-blocking lock succeeds only when no running save holds the file, so only
        // abandoned temporaries are removed; closing releases the lock.
        if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) ::unlink(It->path().c_str());
        ::close(Fd);
    }
}

} // namespace

bool ReadSmallTextFile(const std::string& FileName, std::string& Text, std::string& Problem,
                       bool* Exists) {
    Text.clear();
    Problem.clear();
    if (Exists) *Exists = false;
    std::error_code Ec;
    const fs::file_status Status = fs::status(FileName, Ec); // through links
    // A missing file is not an error: the result is true, with empty Text and Exists false.
    if (Status.type() == fs::file_type::not_found) return true;
    if (Exists) *Exists = true;
    if (Status.type() != fs::file_type::regular) {
        // A type of none means the status itself failed, so its error text is given; other types
        // such as folders get a fixed reason.
        Problem = Status.type() == fs::file_type::none ? Ec.message() : "it is not a file";
        return false;
    }
    std::ifstream In(FileName, std::ios::binary);
    if (!In) {
        Problem = std::strerror(errno);
        return false;
    }
    std::string Data;
    char Piece[64 * 1024];
    while (In.read(Piece, sizeof Piece), In.gcount() > 0) {
        Data.append(Piece, static_cast<std::size_t>(In.gcount()));
        // The size is checked after each 64 KiB piece, so at most one piece past the limit is read
        // before the read fails.
        if (Data.size() > TZarnIniFile::MaxFileSize) {
            Problem = "it is larger than 1 MB";
            return false;
        }
    }
    if (In.bad()) {
        Problem = "it could not be read";
        return false;
    }
    std::size_t Pos = 0;
    while (Pos < Data.size()) {
        const std::size_t End = Data.find('\n', Pos);
        const std::size_t Next = End == std::string::npos ? Data.size() : End + 1;
        const std::string_view Line(Data.data() + Pos, Next - Pos);
        // Each line is tested and converted on its own, keeping its '\n', so a file that mixes
        // UTF-8 and Latin-1 lines comes out as UTF-8.
        Text += IsUtf8(Line) ? std::string(Line) : Latin1ToUtf8(Line);
        Pos = Next;
    }
    return true;
}

bool KeepBackupCopy(const std::string& FileName, std::string* Error) {
    const std::string Backup = FileName + ".bak";
    std::error_code Ec;
    // Any earlier backup is overwritten, and Error is set only on failure.
    fs::copy_file(FileName, Backup, fs::copy_options::overwrite_existing, Ec);
    if (Ec && Error)
        *Error = "the file as it was could not be kept as " + Backup + ": " + Ec.message();
    return !Ec;
}

bool WriteFileAtomically(const std::string& FileName, const std::string& Data, std::string* Error) {
    auto Fail = [Error](const std::string& Why) {
        if (Error) *Error = Why;
        return false;
    };
    // Links are resolved so that the rename replaces the file they point to, not the link itself.
    const fs::path Target = ResolveLinks(FileName);
    const fs::path Folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
    const std::string Prefix = "." + Target.filename().string() + ".";
    // The temporary file is made in the target's own folder, which keeps the rename on one file
    // system.
    RemoveStaleTemporaries(Folder, Prefix);
    std::string Pattern = (Folder / (Prefix + "XXXXXX")).string();
    // mkostemp rewrites the X's in place, so it gets a writable, NUL-ended copy of the pattern.
    std::vector<char> Temp(Pattern.begin(), Pattern.end());
    Temp.push_back('\0');
    const int Fd = ::mkostemp(Temp.data(), O_CLOEXEC);
    if (Fd < 0) return Fail(std::strerror(errno));
    // Held until the file is in place, so that another save does not take it for debris.
    (void)::flock(Fd, LOCK_EX | LOCK_NB);
    auto Abandon = [&](int Errno) {
        ::close(Fd);
        ::unlink(Temp.data());
        return Fail(std::strerror(Errno));
    };
    const char* P = Data.data();
    std::size_t Left = Data.size();
    // write may write only part of the data or be interrupted, so the loop carries on from where
    // it stopped and retries on EINTR.
    while (Left > 0) {
        ssize_t N = ::write(Fd, P, Left);
        if (N < 0) {
            if (errno == EINTR) continue;
            return Abandon(errno);
        }
        P += N;
        Left -= static_cast<std::size_t>(N);
    }
    // The data reaches the disk before the rename, so the target never names a file that is only
    // partly written.
    if (::fsync(Fd) != 0) return Abandon(errno);
    // Keep the permissions of the file being replaced.
    std::error_code Ec;
    if (fs::exists(Target, Ec))
        fs::permissions(Temp.data(), fs::status(Target, Ec).permissions(), Ec);
    else
        fs::permissions(Temp.data(), fs::perms::owner_read | fs::perms::owner_write, Ec);
    // rename replaces the target in one step, and a failure removes the temporary file, leaving
    // the old file as it was.
    if (std::rename(Temp.data(), Target.c_str()) != 0) return Abandon(errno);
    // A close that fails after the rename returns false even though the new file is already in
    // place.
    if (::close(Fd) != 0) return Fail(std::strerror(errno));
    // The rename itself reaches the disk with the folder.
    if (const int Dir = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); Dir >= 0) {
        (void)::fsync(Dir);
        ::close(Dir);
    }
    return true;
}

} // namespace zarn
