#pragma once
// The file of the user's own units, in the configuration folder beside the settings file. It
// is read at start (every good unit loads; what cannot be read is told once), written whole
// through a temporary file and a rename after every change, and imported and exported as is.
#include "conversion/CustomUnitsText.h"
#include "settings/Preferences.h"

#include <string>
#include <vector>

namespace zarn {

// <settings folder>/<prefix>-units.ini
std::string CustomUnitsFileName(const TZarnSettingsLocation& Location);

// Factors and offsets read by a calculator of their own with fixed settings (normal
// precedence, prefix functions, radians, "." as the decimal point), so that a file reads the
// same on every machine and whatever the calculator window is set to.
TZarnUnitEvaluator CalculatorUnitEvaluator();

struct TZarnCustomUnitsRead {
    bool Exists = false;
    std::string Error; // why the file could not be read at all ("" when it could, or is absent)
    TZarnCustomUnitsText Text;
};
TZarnCustomUnitsRead ReadCustomUnitsFile(const std::string& FileName,
                                         const TZarnUnitConversion& Built);

// The text of Units written to FileName through a temporary file and a rename.
[[nodiscard]] bool WriteCustomUnitsFile(const std::string& FileName, const TZarnCustomUnits& Units,
                                        const TZarnUnitConversion& Built, std::string* Error);

class TZarnCustomUnitsFile {
public:
    explicit TZarnCustomUnitsFile(std::string FileName) : FFileName(std::move(FileName)) {}

    const std::string& FileName() const { return FFileName; }
    std::string BackupFileName() const { return FFileName + ".bak"; }

    // Gives Converter the good units of the file, checked with Evaluate, in place of those it
    // had. Returns what was left out or could not be read, one text each; empty when the whole
    // file loaded (or there is none).
    std::vector<std::string> Load(TZarnUnitConversion& Converter,
                                  const TZarnUnitEvaluator& Evaluate = CalculatorUnitEvaluator());
    // Writes the converter's units. A file from which Load left something out is copied to
    // BackupFileName() first, so that what was left out is not lost.
    [[nodiscard]] bool Save(const TZarnUnitConversion& Converter, std::string* Error = nullptr);
    bool BackupKept() const { return FBackupKept; }
    // What the last Load found: whether the file was there, and why it could not be read at
    // all ("" when it could).
    bool Exists() const { return FExists; }
    const std::string& ReadError() const { return FReadError; }

private:
    std::string FFileName;
    bool FNeedsBackup = false;
    bool FBackupKept = false;
    bool FExists = false;
    std::string FReadError;
};

} // namespace zarn
