#pragma once
// An INI file on SimpleIni: sections and keys matched without regard to case, order kept.
// Reading takes what can be read: a line that cannot be decoded is skipped, a file that could
// not be read whole is copied to <name>.bak before it is first written over. Saving writes a
// temporary file beside the target and renames it over, so a failed or interrupted save never
// leaves a truncated file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zarn {

class TZarnIniFile {
public:
    // Larger files are not settings: they are not read (and are kept as <name>.bak).
    static constexpr std::uintmax_t MaxFileSize = 1024 * 1024;

    // Buffered: changes stay in memory until Save. Unbuffered: every write that changes a
    // value saves at once; writing a value the file already holds changes nothing.
    TZarnIniFile(std::string FileName, bool Buffered);
    ~TZarnIniFile();

    const std::string& FileName() const { return FFileName; }
    bool Buffered() const { return FBuffered; }
    // What could not be read when the file was opened: empty when it was read whole or did
    // not exist; else the reason (the values that could be read are there all the same).
    const std::string& ReadProblem() const { return FReadProblem; }
    bool LoadedCleanly() const { return FReadProblem.empty(); }

    static std::string BackupFileName(const std::string& FileName) { return FileName + ".bak"; }
    // Copies a file that could not be read whole to its backup name, once; true when that is
    // done or nothing needs keeping. Save does this before it writes.
    [[nodiscard]] bool KeepBackup(std::string* Error = nullptr);
    // True once that copy has been made.
    bool BackupKept() const { return FBackupKept; }

    bool HasValue(const std::string& Section, const std::string& Key) const;
    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);

    [[nodiscard]] bool Save(std::string* Error = nullptr);
    // Unsaved changes (for an unbuffered file: a save that failed).
    bool Dirty() const { return FDirty; }

private:
    void Load();

    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
    std::string FFileName;
    bool FBuffered;
    std::string FReadProblem;
    bool FNeedsBackup = false;
    bool FBackupKept = false;
    bool FDirty = false;
};

// True when Data is well-formed UTF-8; Latin1ToUtf8 reads each byte as a Latin-1 character.
bool IsUtf8(std::string_view Data);
std::string Latin1ToUtf8(std::string_view Data);

// Reads a small text file whole, as the INI reader does: at most TZarnIniFile::MaxFileSize
// bytes, a line that is not UTF-8 taken as Latin-1. A file that does not exist gives "" and
// Exists false. False, with the reason in Problem, for a file that cannot be read.
[[nodiscard]] bool ReadSmallTextFile(const std::string& FileName, std::string& Text,
                                     std::string& Problem, bool* Exists = nullptr);

// Copies FileName to FileName + ".bak", over an older copy: what a file held is kept before a
// save writes over a file that was not read whole. False, with the reason in Error, when the
// copy cannot be made.
[[nodiscard]] bool KeepBackupCopy(const std::string& FileName, std::string* Error = nullptr);

// Writes Data to FileName through a temporary file in the same folder and a rename. A file
// name that is a symbolic link is written through the link. Temporary files that interrupted
// saves left behind are removed first.
[[nodiscard]] bool WriteFileAtomically(const std::string& FileName, const std::string& Data,
                                       std::string* Error);

} // namespace zarn
