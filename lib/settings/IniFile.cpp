#include "settings/IniFile.h"

// Bytes pass through unchanged: the file is UTF-8 and we never need the wide-character API.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zarn {

struct TZarnIniFile::TImpl {
    CSimpleIniA Ini{/*IsUtf8*/ true, /*MultiKey*/ false, /*MultiLine*/ false};
};

namespace {

namespace fs = std::filesystem;

// A "[" that opens no section: the parser would read the lines after it as the section's name.
bool IsStrayBracket(std::string_view Line) {
    if (Line.starts_with("\xEF\xBB\xBF")) Line.remove_prefix(3);
    const std::size_t First = Line.find_first_not_of(" \t");
    return First != std::string_view::npos && Line[First] == '[' &&
           Line.find(']', First) == std::string_view::npos;
}

std::string Lines(int N, const char* What) {
    return std::to_string(N) + (N == 1 ? " line " : " lines ") + What;
}

} // namespace

TZarnIniFile::TZarnIniFile(std::string FileName, bool Buffered)
    : FImpl(std::make_unique<TImpl>()), FFileName(std::move(FileName)), FBuffered(Buffered) {
    Load();
}

void TZarnIniFile::Load() {
    std::error_code Ec;
    const fs::file_status Status = fs::status(FFileName, Ec); // through links
    if (Status.type() == fs::file_type::not_found) return;
    if (Status.type() == fs::file_type::none) {
        FReadProblem = Ec.message();
        return;
    }
    if (Status.type() != fs::file_type::regular) {
        FReadProblem = "it is not a file"; // nothing to keep; a save fails on a folder
        return;
    }
    FNeedsBackup = true; // until it has been read whole
    if (const std::uintmax_t Size = fs::file_size(FFileName, Ec); !Ec && Size > MaxFileSize) {
        FReadProblem = "it is larger than 1 MB";
        return;
    }
    std::ifstream In(FFileName, std::ios::binary);
    if (!In) {
        FReadProblem = std::strerror(errno);
        return;
    }
    // Read in pieces, to the limit: the file may have grown since it was measured.
    std::string Data;
    char Piece[64 * 1024];
    while (In.read(Piece, sizeof Piece), In.gcount() > 0) {
        Data.append(Piece, static_cast<std::size_t>(In.gcount()));
        if (Data.size() > MaxFileSize) {
            FReadProblem = "it is larger than 1 MB";
            return;
        }
    }
    if (In.bad()) {
        FReadProblem = "it could not be read";
        return;
    }

    // Line by line: a line with a NUL byte or a stray "[" is left out, a line that is not
    // UTF-8 is taken as Latin-1 (what other editors save); everything else as it stands. A
    // line ends where the parser ends it: at "\n", "\r\n" or a "\r" alone.
    std::string Clean;
    Clean.reserve(Data.size());
    int Skipped = 0;
    int Latin1 = 0;
    std::size_t Pos = 0;
    while (Pos < Data.size()) {
        const std::size_t End = Data.find_first_of("\r\n", Pos);
        std::size_t Next = End == std::string::npos ? Data.size() : End + 1;
        if (End != std::string::npos && Data[End] == '\r' && Next < Data.size() &&
            Data[Next] == '\n')
            ++Next;
        std::string_view Line(Data.data() + Pos, Next - Pos);
        Pos = Next;
        if (Line.find('\0') != std::string_view::npos || IsStrayBracket(Line)) {
            ++Skipped;
            continue;
        }
        if (IsUtf8(Line)) {
            Clean += Line;
        } else {
            Clean += Latin1ToUtf8(Line);
            ++Latin1;
        }
    }
    if (FImpl->Ini.LoadData(Clean) < 0) {
        FImpl->Ini.Reset();
        FReadProblem = "it could not be parsed";
        return;
    }
    if (Skipped > 0) FReadProblem = Lines(Skipped, "could not be read");
    if (Latin1 > 0)
        FReadProblem += (FReadProblem.empty() ? "" : ", ") + Lines(Latin1, "read as Latin-1");
    FNeedsBackup = !FReadProblem.empty();
}

bool TZarnIniFile::KeepBackup(std::string* Error) {
    if (!FNeedsBackup) return true;
    if (!KeepBackupCopy(FFileName, Error)) return false;
    FNeedsBackup = false;
    FBackupKept = true;
    return true;
}

TZarnIniFile::~TZarnIniFile() = default;

bool TZarnIniFile::HasValue(const std::string& Section, const std::string& Key) const {
    return FImpl->Ini.GetValue(Section.c_str(), Key.c_str(), nullptr) != nullptr;
}

std::string TZarnIniFile::ReadString(const std::string& Section, const std::string& Key,
                                     const std::string& Default) const {
    const char* V = FImpl->Ini.GetValue(Section.c_str(), Key.c_str(), nullptr);
    return V ? std::string(V) : Default;
}

void TZarnIniFile::WriteString(const std::string& Section, const std::string& Key,
                               const std::string& Value) {
    // Line breaks would split the value over lines that read back as other keys.
    std::string Clean = Value;
    for (char& C : Clean)
        if (C == '\n' || C == '\r') C = ' ';
    // A value the file already holds changes nothing: a quit that changed no setting leaves
    // the file as it is, without rewriting it (and waiting for the disk).
    const char* Old = FImpl->Ini.GetValue(Section.c_str(), Key.c_str(), nullptr);
    if (Old && Clean == Old) return;
    FImpl->Ini.SetValue(Section.c_str(), Key.c_str(), Clean.c_str());
    FDirty = true;
    // A failed save stays dirty: the store's ForceCloseStorage tries again and reports.
    if (!FBuffered) (void)Save();
}

bool TZarnIniFile::Save(std::string* Error) {
    if (!KeepBackup(Error)) return false;
    std::string Data;
    if (FImpl->Ini.Save(Data) < 0) {
        if (Error) *Error = "the settings could not be written out";
        return false;
    }
    if (!WriteFileAtomically(FFileName, Data, Error)) return false;
    FDirty = false;
    return true;
}

} // namespace zarn
