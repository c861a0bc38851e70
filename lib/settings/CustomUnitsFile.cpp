/*
 * Names the custom units file, builds the evaluator for factors and offsets, and reads and writes
 * the file. Load reads and parses the file against the converter's built-in units, loads the
 * parsed definitions into a fresh TZarnCustomUnits with the evaluator, and hands that to the
 * converter even when the read failed. Load must run before Save: Save copies a partly read file
 * to the backup name only when Load set FNeedsBackup.
 */
#include "settings/CustomUnitsFile.h"

#include "calculator/Calculator.h"
#include "conversion/UnitConversion.h"
#include "platform/FormatRecord.h"
#include "settings/IniFile.h"

#include <filesystem>
#include <memory>

namespace zarn {

namespace {

// "." decimals and no group separator: "1,5" is an error rather than 15.
TFormatSettings DefinitionRecord() {
    TFormatSettings R = NeutralFormatSettings();
    R.ThousandSeparator.clear();
    R.CurrencyString.clear();
    return R;
}

// The calculator reads entries with the process's regional record: it is the definitions'
// record for the time of one evaluation.
class TRecordScope {
public:
    // The current record is saved before it is replaced, and the destructor puts it back, so the
    // record is restored when EvaluateStr throws as well. Copying is deleted so that one saved
    // record is restored only once.
    explicit TRecordScope(const TFormatSettings& Record) : FSaved(SystemFormatSettings()) {
        SetSystemFormatSettings(Record);
    }
    ~TRecordScope() { SetSystemFormatSettings(FSaved); }
    TRecordScope(const TRecordScope&) = delete;
    TRecordScope& operator=(const TRecordScope&) = delete;

private:
    TFormatSettings FSaved;
};

} // namespace

std::string CustomUnitsFileName(const TZarnSettingsLocation& Location) {
    return Location.Folder + "/" + Location.Prefix + "-units.ini";
}

TZarnUnitEvaluator CalculatorUnitEvaluator() {
    // The lambda holds the calculator through a shared pointer, so every copy of the evaluator
    // shares one calculator that is configured once here.
    auto Calc = std::make_shared<TZarnCalculator>();
    Calc->SetPrecedence(true);
    Calc->SetPrefixFunctions(true);
    Calc->SetRadians(true);
    Calc->SetIgnoreError(false);
    return [Calc, Record = DefinitionRecord()](const std::string& Text) -> Extended {
        // A plain number needs no calculator, and keeps every digit of the extended type.
        try {
            return ReadPlainUnitNumber(Text);
        } catch (const EZarnError&) {
        }
        // The definitions' record is set only for calculator evaluation; a plain number returns
        // before this point.
        const TRecordScope Scope(Record);
        const Extended Value = Calc->EvaluateStr(Text);
        const std::string& Error = Calc->GetCalcEngine().GetLastError();
        // A non-empty last error from the engine becomes an exception, so a failed expression is
        // never taken as a value.
        if (!Error.empty()) throw EZarnError(Error);
        return Value;
    };
}

TZarnCustomUnitsRead ReadCustomUnitsFile(const std::string& FileName,
                                         const TZarnUnitConversion& Built) {
    TZarnCustomUnitsRead Read;
    std::string Data;
    // On failure Text stays empty, Error holds the reason, and Exists is whatever
    // ReadSmallTextFile reported.
    if (!ReadSmallTextFile(FileName, Data, Read.Error, &Read.Exists)) return Read;
    Read.Text = ParseCustomUnitsText(Data, Built);
    return Read;
}

bool WriteCustomUnitsFile(const std::string& FileName, const TZarnCustomUnits& Units,
                          const TZarnUnitConversion& Built, std::string* Error) {
    return WriteFileAtomically(FileName, CustomUnitsText(Units, Built), Error);
}

std::vector<std::string> TZarnCustomUnitsFile::Load(TZarnUnitConversion& Converter,
                                                    const TZarnUnitEvaluator& Evaluate) {
    TZarnCustomUnitsRead Read = ReadCustomUnitsFile(FFileName, Converter);
    std::vector<std::string> Problems;
    TZarnCustomUnits Units(Evaluate);
    if (!Read.Error.empty()) {
        Problems.push_back(FFileName + " could not be read: " + Read.Error + ".");
    } else {
        Problems = std::move(Read.Text.Problems);
        std::vector<TZarnCustomUnitDef> Defs;
        for (const TZarnCustomUnitEntry& E : Read.Text.Entries)
            Defs.push_back(E.Def);
        // SkipTexts matches what Units.Load returns against the parsed entries, and the resulting
        // texts follow the parser's own problems.
        for (std::string& Text : SkipTexts(Read.Text.Entries, Units.Load(Converter, Defs)))
            Problems.push_back(std::move(Text));
    }
    // This runs after a read error too, so the converter's previous custom units are replaced by
    // an empty set.
    Converter.SetCustomUnits(Units);
    FExists = Read.Exists;
    FReadError = Read.Error;
    // A backup is needed only for a file that exists and lost something on loading. For example,
    // an existing file with one unparsable entry gives one problem, so the next Save copies it
    // first; a missing file has nothing to keep.
    FNeedsBackup = Read.Exists && !Problems.empty();
    FBackupKept = false;
    return Problems;
}

bool TZarnCustomUnitsFile::Save(const TZarnUnitConversion& Converter, std::string* Error) {
    if (FNeedsBackup) {
        // If the copy fails, the save stops before the file is written over. The flag is cleared
        // only after the copy succeeds, so a later Save tries the copy again. Once the copy is
        // made, later saves leave the backup alone.
        if (!KeepBackupCopy(FFileName, Error)) return false;
        FNeedsBackup = false;
        FBackupKept = true;
    }
    return WriteCustomUnitsFile(FFileName, Converter.GetCustomUnits(), Converter, Error);
}

} // namespace zarn
