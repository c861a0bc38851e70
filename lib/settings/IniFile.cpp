#include "settings/IniFile.h"

// Bytes pass through unchanged: the file is UTF-8 and we never need the wide-character API.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace zarn {

struct TZarnIniFile::TImpl {
    CSimpleIniA Ini{/*IsUtf8*/ true, /*MultiKey*/ false, /*MultiLine*/ false};
};

namespace {

bool ReadWholeFile(const std::string& FileName, std::string& Data, bool& Exists) {
    std::error_code Ec;
    Exists = std::filesystem::exists(FileName, Ec);
    if (!Exists) return true;
    if (!std::filesystem::is_regular_file(FileName, Ec)) return false;
    std::ifstream In(FileName, std::ios::binary);
    if (!In) return false;
    std::ostringstream Buffer;
    Buffer << In.rdbuf();
    if (In.bad()) return false;
    Data = Buffer.str();
    return true;
}

// A settings file is text; NUL bytes or broken UTF-8 mean it is not ours to parse.
bool LooksLikeText(const std::string& Data) {
    std::size_t I = 0;
    while (I < Data.size()) {
        auto C = static_cast<unsigned char>(Data[I]);
        if (C == 0) return false;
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

} // namespace

TZarnIniFile::TZarnIniFile(std::string FileName, bool Buffered)
    : FImpl(std::make_unique<TImpl>()), FFileName(std::move(FileName)), FBuffered(Buffered) {
    std::string Data;
    bool Exists = false;
    if (!ReadWholeFile(FFileName, Data, Exists) || !LooksLikeText(Data) ||
        FImpl->Ini.LoadData(Data) < 0) {
        FLoadedCleanly = false;
        FImpl->Ini.Reset();
    }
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
    if (!FBuffered) Save();
}

bool TZarnIniFile::Save(std::string* Error) {
    std::string Data;
    if (FImpl->Ini.Save(Data) < 0) {
        if (Error) *Error = "the settings could not be written out";
        return false;
    }
    if (!WriteFileAtomically(FFileName, Data, Error)) return false;
    FDirty = false;
    return true;
}

bool WriteFileAtomically(const std::string& FileName, const std::string& Data, std::string* Error) {
    namespace fs = std::filesystem;
    auto Fail = [Error](const std::string& Why) {
        if (Error) *Error = Why;
        return false;
    };
    fs::path Target(FileName);
    fs::path Folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
    std::string Pattern = (Folder / ("." + Target.filename().string() + ".XXXXXX")).string();
    std::vector<char> Temp(Pattern.begin(), Pattern.end());
    Temp.push_back('\0');
    int Fd = mkstemp(Temp.data());
    if (Fd < 0) return Fail(std::strerror(errno));
    const char* P = Data.data();
    std::size_t Left = Data.size();
    while (Left > 0) {
        ssize_t N = ::write(Fd, P, Left);
        if (N < 0) {
            if (errno == EINTR) continue;
            std::string Why = std::strerror(errno);
            ::close(Fd);
            ::unlink(Temp.data());
            return Fail(Why);
        }
        P += N;
        Left -= static_cast<std::size_t>(N);
    }
    if (::fsync(Fd) != 0 || ::close(Fd) != 0) {
        std::string Why = std::strerror(errno);
        ::unlink(Temp.data());
        return Fail(Why);
    }
    // Keep the permissions of the file being replaced.
    std::error_code Ec;
    if (fs::exists(Target, Ec))
        fs::permissions(Temp.data(), fs::status(Target, Ec).permissions(), Ec);
    else
        fs::permissions(Temp.data(), fs::perms::owner_read | fs::perms::owner_write, Ec);
    if (std::rename(Temp.data(), FileName.c_str()) != 0) {
        std::string Why = std::strerror(errno);
        ::unlink(Temp.data());
        return Fail(Why);
    }
    return true;
}

} // namespace zarn
