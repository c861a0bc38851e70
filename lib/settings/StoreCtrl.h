#pragma once
// The settings store: named values in one section at a time, kept in an INI file (written at
// once, or buffered in memory and written on demand). Files are saved atomically.
#include "foundation/Classes.h"

#include <memory>
#include <string>
#include <vector>

namespace zarn {

enum class TZarnStorageType { stNone, stRegistry, stIniFile, stBufferedIniFile };

class TZarnIniFile;

class TZarnStoreCtrl : public TZarnBaseComponent {
public:
    TZarnStoreCtrl();
    ~TZarnStoreCtrl() override;

    TZarnStorageType GetStorageType() const { return FStorageType; }
    void SetStorageType(TZarnStorageType Value);
    const std::string& GetRegPath() const { return FRegistryPath; }
    void SetRegPath(const std::string& Value);
    const std::string& GetRegSection() const { return FRegistrySection; }
    void SetRegSection(const std::string& Value);
    const std::string& GetIniFile() const { return FIniFile; }
    void SetIniFile(const std::string& Value);
    // False: IniFile is a path as it stands, without folder tokens, user name or separator
    // change (for paths made by the program, which may hold "%" or "\\" in a folder name).
    bool GetExpandFileName() const { return FExpandFileName; }
    void SetExpandFileName(bool Value);
    const std::string& GetIniSection() const { return FIniSection; }
    void SetIniSection(const std::string& Value);
    bool GetStoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    const std::vector<std::string>& GetCustomColors() const { return FCustomColors; }
    void SetCustomColors(const std::vector<std::string>& Value) { FCustomColors = Value; }

    bool IsOpen() const { return FOpened; }
    // The expanded file name and working section in use (empty while closed).
    std::string ExpandedIniFile() const;
    const std::string& GetSection() const { return FSection; }

    void OpenStorage();
    void CloseStorage();
    // Writes what is not yet in the file and closes. False when the file could not be
    // written; the reason is in LastError() and the previous file is left whole.
    [[nodiscard]] bool ForceCloseStorage();
    const std::string& LastError() const { return FLastError; }

    // What of the INI file could not be read when it was opened (empty when it was read whole
    // or did not exist). Such a file is copied to BackupFileName() before it is first written
    // over; KeepBackup makes that copy at once (false, with the reason in LastError(), when it
    // cannot be made).
    std::string ReadProblem();
    std::string BackupFileName() const;
    [[nodiscard]] bool KeepBackup();
    // True once the open file has been copied to BackupFileName().
    bool BackupKept() const;

    // The working section holds Ident (with any value, the empty one too).
    bool ValueExists(const std::string& Ident);
    std::string ReadString(const std::string& Ident, const std::string& Default);
    void WriteString(const std::string& Ident, const std::string& Value);
    int ReadInteger(const std::string& Ident, int Default);
    void WriteInteger(const std::string& Ident, int Value);
    bool ReadBoolean(const std::string& Ident, bool Default);
    void WriteBoolean(const std::string& Ident, bool Value);
    double ReadDouble(const std::string& Ident, double Default);
    long double ReadExtended(const std::string& Ident, long double Default);
    void WriteDouble(const std::string& Ident, double Value, int DP);
    void WriteExtended(const std::string& Ident, long double Value, int DP);
    void ReadCustomColors();
    void WriteCustomColors();

    // Folder tokens (%APPDIR%, %APPDATADIR%, ...) at the start of a file name.
    static std::string ExpandFolderTokens(const std::string& FileName);
    // Every %USER% (any case) replaced by the logged-on user name.
    static std::string ExpandUserName(const std::string& Text);

private:
    bool UsesIni() const {
        return FStorageType == TZarnStorageType::stIniFile ||
               FStorageType == TZarnStorageType::stBufferedIniFile;
    }
    bool EnsureOpen();
    void ReleaseIni(bool Save);

    TZarnStorageType FStorageType = TZarnStorageType::stIniFile;
    std::string FRegistryPath = "\\Software\\Tarnwell";
    std::string FRegistrySection = "Defaults";
    std::string FIniFile = "%AppDir%\\tarndevlib.ini";
    std::string FIniSection = "Defaults";
    bool FExpandFileName = true;
    std::unique_ptr<TZarnIniFile> FIni;
    bool FOpened = false;
    std::string FSection;
    std::vector<std::string> FCustomColors;
    bool FStoreValue = true;
    std::string FLastError;
};

} // namespace zarn
