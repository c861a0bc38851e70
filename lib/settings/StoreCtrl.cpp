/*
 * Keeps named settings in one working section of an INI file through TZarnIniFile, which it opens
 * lazily: every read and write goes through EnsureOpen, which calls OpenStorage to expand the file
 * name, create its folder and build the INI object. An unbuffered file is dropped and rebuilt at
 * each OpenStorage. A buffered one stays open until ForceCloseStorage saves its pending changes,
 * and the setters for storage type, file name and expansion call it too. Typed reads parse the
 * stored text and fall back to the caller's default, and typed writes format values as text.
 * Registry storage behaves as no storage.
 */
#include "settings/StoreCtrl.h"

#include "formatting/NumberText.h"
#include "foundation/MathTools.h"
#include "platform/Folders.h"
#include "platform/FormatRecord.h"
#include "settings/IniFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace zarn {

namespace {

// Uppercases byte by byte, so the result has the same length as S and positions found in it also
// hold in the original text.
std::string Upper(std::string S) {
    for (char& C : S)
        C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
    return S;
}

// Links a token at the start of an INI file name to the function that gives its folder. NoFolder
// gives an empty folder, which ExpandFolderTokens replaces with the executable's folder.
struct TFolderToken {
    const char* Token;
    std::string (*Folder)();
};

std::string NoFolder() {
    return {};
}

const TFolderToken FolderTokens[] = {
    {"%APPDIR%", ExecutableFolder},
    {"%APPDATADIR%", ConfigFolder},
    {"%ALLAPPDATADIR%", CommonDataFolder},
    {"%DOCDIR%", DocumentsFolder},
    {"%ALLDOCDIR%", NoFolder},
    {"%PICTUREDIR%", NoFolder},
    {"%ALLPICTUREDIR%", NoFolder},
    {"%MUSICDIR%", NoFolder},
    {"%ALLMUSICDIR%", NoFolder},
    {"%VIDEODIR%", NoFolder},
    {"%ALLVIDEODIR%", NoFolder},
    {"%TEMPDIR%", TempFolder},
    {"%WINDIR%", NoFolder},
    {"%SYSDIR%", NoFolder},
};

// Integer text: optional sign, then decimal digits or "$" and hexadecimal digits.
bool ParseStoredInteger(std::string S, int& Value) {
    // "0x" becomes the "$" form only at the very start, so "0x1F" reads as 31 while "-0x1F" fails
    // the decimal parse at 'x'. A bare "0x" is left as it is and fails too.
    if (S.size() > 2 && S[0] == '0' && (S[1] == 'x' || S[1] == 'X')) S.replace(0, 2, "$");
    if (S.empty()) return false;
    bool Negative = false;
    std::size_t I = 0;
    if (S[0] == '+' || S[0] == '-') {
        Negative = S[0] == '-';
        I = 1;
    }
    int Base = 10;
    // A "$" after the sign selects base 16: "-$10" gives -16.
    if (I < S.size() && S[I] == '$') {
        Base = 16;
        ++I;
    }
    if (I >= S.size()) return false;
    long long Magnitude = 0;
    // from_chars accepts a '-' of its own, so "--5" would give a negative Magnitude, which the
    // check below rejects.
    auto [End, Ec] = std::from_chars(S.data() + I, S.data() + S.size(), Magnitude, Base);
    if (Ec != std::errc() || End != S.data() + S.size() || Magnitude < 0) return false;
    long long Signed = Negative ? -Magnitude : Magnitude;
    // Hexadecimal texts of 32-bit values ("$FFFFFFFF") wrap as the platform's integers do.
    if (Base == 16 && Signed > 0x7FFFFFFFLL && Signed <= 0xFFFFFFFFLL) Signed -= 0x100000000LL;
    // Values outside 32 bits fail instead of wrapping. "$FFFFFFFF" is 4294967295, which the wrap
    // above turns into -1, while "$100000000" fails here.
    if (Signed < INT32_MIN || Signed > INT32_MAX) return false;
    Value = static_cast<int>(Signed);
    return true;
}

// Fixed-point text with DP decimals; a value that text would not give back (one too small for
// DP decimals, such as 1e-20, which reads back as 0) is written in exponent form instead, with
// 15 (18) significant digits.
std::string StoredNumberText(double Value, int DP) {
    const TFormatSettings& FS = SystemFormatSettings();
    std::string Text = FloatToFixedStr(FS, Value, DP, false, false, false, true);
    double Back = 0;
    // Zero is returned as fixed text without a read-back. Any other value keeps its fixed text
    // only if parsing that text with the same format settings gives the value again.
    if (Value == 0 || (StrToFloatLenient(FS, Text, Back) && SameFloat(true, Back, Value)))
        return Text;
    return FloatToExpStr(FS, Value, 14, false, false, true);
}

// Does the same as the double overload, at Extended precision, with more digits in the exponent
// form.
std::string StoredNumberText(Extended Value, int DP) {
    const TFormatSettings& FS = SystemFormatSettings();
    std::string Text = FloatToFixedStr(FS, Value, DP, false, false, false, true);
    Extended Back = 0;
    if (Value == 0 || (StrToFloatLenient(FS, Text, Back) && SameFloat(true, Back, Value)))
        return Text;
    return FloatToExpStr(FS, Value, 17, false, false, true);
}

} // namespace

TZarnStoreCtrl::TZarnStoreCtrl() = default;

// Colours are cleared before the final ForceCloseStorage, which writes any buffered changes still
// pending; its result is dropped.
TZarnStoreCtrl::~TZarnStoreCtrl() {
    NotifyRemoval();
    NotifyDestroyed();
    FCustomColors.clear();
    // Nobody is left to tell of a failure here: the application saves, and reports, before.
    (void)ForceCloseStorage();
}

std::string TZarnStoreCtrl::ExpandFolderTokens(const std::string& FileName) {
    // Only names beginning with '%' are expanded. Such a name that starts with no known token
    // gives an empty name, which OpenStorage treats as no file.
    if (FileName.empty() || FileName[0] != '%') return FileName;
    const std::string Up = Upper(FileName);
    for (const TFolderToken& T : FolderTokens) {
        std::string Token = T.Token;
        // The match is made on the uppercase copy, so "%AppDir%" matches "%APPDIR%", and the rest
        // of the original name follows the folder unchanged.
        if (Up.compare(0, Token.size(), Token) != 0) continue;
        std::string Folder = T.Folder();
        if (Folder.empty()) Folder = ExecutableFolder();
        // Trailing separators are trimmed so that the name's own separator is not doubled, and a
        // folder of just "/" is kept. For example, folder "/a/b/" and "%APPDIR%\\x.ini" give
        // "/a/b\\x.ini", which ExpandedIniFile turns into "/a/b/x.ini".
        while (Folder.size() > 1 && (Folder.back() == '/' || Folder.back() == '\\'))
            Folder.pop_back();
        return Folder + FileName.substr(Token.size());
    }
    return {};
}

std::string TZarnStoreCtrl::ExpandUserName(const std::string& Text) {
    static const std::string Token = "%USER%";
    std::string User = LoggedOnUserName();
    // An empty user name is replaced by "tarn", so a %USER% token never disappears into nothing.
    if (User.empty()) User = "tarn";
    std::string Out;
    const std::string Up = Upper(Text);
    std::size_t Pos = 0;
    while (true) {
        // The search runs on the uppercase copy, but the pieces come from Text, so the case of
        // everything around each token is kept.
        std::size_t Hit = Up.find(Token, Pos);
        if (Hit == std::string::npos) break;
        Out += Text.substr(Pos, Hit - Pos) + User;
        Pos = Hit + Token.size();
    }
    return Out + Text.substr(Pos);
}

std::string TZarnStoreCtrl::ExpandedIniFile() const {
    // Without expansion the configured name is used exactly, backslashes included.
    if (!FExpandFileName) return FIniFile;
    std::string Name = ExpandUserName(ExpandFolderTokens(FIniFile));
    // Names are written with either separator; this system's is "/".
    std::replace(Name.begin(), Name.end(), '\\', '/');
    return Name;
}

void TZarnStoreCtrl::SetStorageType(TZarnStorageType Value) {
    if (Value == FStorageType) return;
    // A setter cannot fail; a failed write leaves its reason in LastError().
    if (FOpened || FIni) (void)ForceCloseStorage();
    FStorageType = Value;
}

void TZarnStoreCtrl::SetRegPath(const std::string& Value) {
    if (Value == FRegistryPath) return;
    if (FOpened && FStorageType == TZarnStorageType::stRegistry) (void)ForceCloseStorage();
    FRegistryPath = Value;
}

void TZarnStoreCtrl::SetRegSection(const std::string& Value) {
    FRegistrySection = Value;
    // The working section follows the registry section only while registry storage is selected.
    if (FStorageType == TZarnStorageType::stRegistry) FSection = ExpandUserName(Value);
}

void TZarnStoreCtrl::SetIniFile(const std::string& Value) {
    if (Value == FIniFile) return;
    if ((FOpened || FIni) && UsesIni()) (void)ForceCloseStorage(); // reason in LastError()
    FIniFile = Value;
}

void TZarnStoreCtrl::SetExpandFileName(bool Value) {
    if (Value == FExpandFileName) return;
    if ((FOpened || FIni) && UsesIni()) (void)ForceCloseStorage(); // as a new IniFile does
    FExpandFileName = Value;
}

void TZarnStoreCtrl::SetIniSection(const std::string& Value) {
    FIniSection = Value;
    // The working section changes at once, even while the file is open, so later reads and writes
    // use the new section.
    if (UsesIni()) FSection = ExpandUserName(Value);
}

void TZarnStoreCtrl::OpenStorage() {
    // CloseStorage drops an unbuffered INI object, so each open of an stIniFile store rebuilds it
    // from the file. A buffered store stays open, and the early return keeps its unsaved changes.
    CloseStorage();
    if (FOpened) return;
    switch (FStorageType) {
    case TZarnStorageType::stNone:
    case TZarnStorageType::stRegistry: // no registry here: behaves as no storage
        return;
    case TZarnStorageType::stIniFile:
    case TZarnStorageType::stBufferedIniFile: {
        // An empty file name or section leaves the store closed, so every read gives its default.
        if (FIniFile.empty() || FIniSection.empty()) return;
        bool Buffered = FStorageType == TZarnStorageType::stBufferedIniFile;
        if (!FIni) {
            std::string Name = ExpandedIniFile();
            if (Name.empty()) return;
            std::error_code Ec;
            std::filesystem::path Folder = std::filesystem::path(Name).parent_path();
            if (!Folder.empty() && !std::filesystem::exists(Folder, Ec))
                std::filesystem::create_directory(Folder, Ec); // one level; failure shows later
            FIni = std::make_unique<TZarnIniFile>(Name, Buffered);
        }
        // The section is expanded again at each open, so %USER% in it always takes the current
        // user name.
        FSection = ExpandUserName(FIniSection);
        FOpened = true;
        return;
    }
    }
}

// A buffered file is left open here and its changes stay in memory until ForceCloseStorage. For
// stNone and registry storage only the flag is cleared.
void TZarnStoreCtrl::CloseStorage() {
    if (FStorageType == TZarnStorageType::stIniFile) {
        FIni.reset();
        FOpened = false;
    } else if (FStorageType != TZarnStorageType::stBufferedIniFile) {
        FOpened = false;
    }
}

bool TZarnStoreCtrl::ForceCloseStorage() {
    bool Ok = true;
    // An unbuffered file is dirty only when its last write failed: this retries it.
    if (FIni && FIni->Dirty()) {
        // LastError is cleared only when a save is tried, so with nothing to write an earlier
        // error stays and true is returned.
        FLastError.clear();
        Ok = FIni->Save(&FLastError);
    }
    FIni.reset();
    FOpened = false;
    return Ok;
}

std::string TZarnStoreCtrl::ReadProblem() {
    // A store that is not an INI file, or cannot be opened, reports no read problem.
    if (!UsesIni() || !EnsureOpen()) return {};
    return FIni->ReadProblem();
}

std::string TZarnStoreCtrl::BackupFileName() const {
    return TZarnIniFile::BackupFileName(ExpandedIniFile());
}

bool TZarnStoreCtrl::BackupKept() const {
    return FIni && FIni->BackupKept();
}

bool TZarnStoreCtrl::KeepBackup() {
    // With no file to copy there is no failure to report, so the result is true.
    if (!UsesIni() || !EnsureOpen()) return true;
    FLastError.clear();
    return FIni->KeepBackup(&FLastError);
}

bool TZarnStoreCtrl::EnsureOpen() {
    if (!FOpened) OpenStorage();
    // FIni is checked as well because stNone and registry storage never create it. For those types
    // EnsureOpen is always false, and reads give their defaults.
    return FOpened && FIni;
}

std::string TZarnStoreCtrl::ReadString(const std::string& Ident, const std::string& Default) {
    // With no storage a string read gives empty text, not Default.
    if (FStorageType == TZarnStorageType::stNone) return "";
    if (!EnsureOpen()) return Default;
    return FIni->ReadString(FSection, Ident, Default);
}

bool TZarnStoreCtrl::ValueExists(const std::string& Ident) {
    if (FStorageType == TZarnStorageType::stNone || !EnsureOpen()) return false;
    return FIni->HasValue(FSection, Ident);
}

void TZarnStoreCtrl::WriteString(const std::string& Ident, const std::string& Value) {
    // With no open file the value is dropped without any error.
    if (!EnsureOpen()) return;
    FIni->WriteString(FSection, Ident, Value);
}

int TZarnStoreCtrl::ReadInteger(const std::string& Ident, int Default) {
    int Value = 0;
    // The empty default makes a missing value fail to parse, so Default is returned. The forms of
    // ParseStoredInteger apply, so "$10" reads as 16.
    return ParseStoredInteger(ReadString(Ident, ""), Value) ? Value : Default;
}

void TZarnStoreCtrl::WriteInteger(const std::string& Ident, int Value) {
    WriteString(Ident, std::to_string(Value));
}

bool TZarnStoreCtrl::ReadBoolean(const std::string& Ident, bool Default) {
    // With no storage the result is false whatever Default is. Otherwise any non-zero integer
    // gives true, and unparsable text gives Default.
    if (FStorageType == TZarnStorageType::stNone) return false;
    int Value = 0;
    return ParseStoredInteger(ReadString(Ident, ""), Value) ? Value != 0 : Default;
}

void TZarnStoreCtrl::WriteBoolean(const std::string& Ident, bool Value) {
    WriteString(Ident, Value ? "1" : "0");
}

double TZarnStoreCtrl::ReadDouble(const std::string& Ident, double Default) {
    // The value is read at long double precision and then narrowed to double.
    return static_cast<double>(ReadExtended(Ident, Default));
}

long double TZarnStoreCtrl::ReadExtended(const std::string& Ident, long double Default) {
    if (FStorageType == TZarnStorageType::stNone) return Default;
    std::string Text = ReadString(Ident, "");
    // Empty text gives Default, whether the value is missing or stored empty.
    if (Text.empty()) return Default;
    long double Value = 0;
    return StrToFloatLenient(SystemFormatSettings(), Text, Value) ? Value : Default;
}

void TZarnStoreCtrl::WriteDouble(const std::string& Ident, double Value, int DP) {
    WriteString(Ident, StoredNumberText(Value, DP));
}

void TZarnStoreCtrl::WriteExtended(const std::string& Ident, long double Value, int DP) {
    WriteString(Ident, StoredNumberText(static_cast<Extended>(Value), DP));
}

void TZarnStoreCtrl::ReadCustomColors() {
    FCustomColors.clear();
    for (int I = 0; I < 16; ++I) {
        // Keys run from "CustomColour 0" to "CustomColour 15". Empty or missing ones are skipped,
        // so later colours move down in the list.
        std::string C = ReadString("CustomColour " + std::to_string(I), "");
        if (!C.empty()) FCustomColors.push_back(C);
    }
}

void TZarnStoreCtrl::WriteCustomColors() {
    // At most 16 colours are written, and keys beyond the list's length keep whatever the file
    // held.
    const std::size_t Count = std::min<std::size_t>(FCustomColors.size(), 16);
    for (std::size_t I = 0; I < Count; ++I)
        WriteString("CustomColour " + std::to_string(I), FCustomColors[I]);
}

} // namespace zarn
