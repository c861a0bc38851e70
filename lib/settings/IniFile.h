#pragma once
// An INI file on SimpleIni: sections and keys matched without regard to case, order kept.
// Saving writes a temporary file beside the target and renames it over, so a failed or
// interrupted save never leaves a truncated file.
#include <memory>
#include <string>

namespace zarn {

class TZarnIniFile {
public:
    // Buffered: changes stay in memory until Save. Unbuffered: every write that changes a
    // value saves at once; writing a value the file already holds changes nothing.
    TZarnIniFile(std::string FileName, bool Buffered);
    ~TZarnIniFile();

    const std::string& FileName() const { return FFileName; }
    bool Buffered() const { return FBuffered; }
    // False when the file existed but could not be read or parsed (the values then start empty).
    bool LoadedCleanly() const { return FLoadedCleanly; }

    bool HasValue(const std::string& Section, const std::string& Key) const;
    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);

    bool Save(std::string* Error = nullptr);
    bool Dirty() const { return FDirty; }

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
    std::string FFileName;
    bool FBuffered;
    bool FLoadedCleanly = true;
    bool FDirty = false;
};

// Writes Data to FileName through a temporary file in the same folder and a rename.
bool WriteFileAtomically(const std::string& FileName, const std::string& Data, std::string* Error);

} // namespace zarn
