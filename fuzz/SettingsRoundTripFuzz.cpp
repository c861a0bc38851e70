// The settings file: the input is a settings file as it may be found on disk (any bytes). It
// is loaded into the shared components as the application loads it, saved, and loaded again
// into fresh components. Properties: the save succeeds; every preference is within its
// range; the values reloaded are the values saved (numbers written with fewer digits than
// they hold equal within the store's float tolerance, everything else exactly, hidden units,
// custom colours and the password key included); a file not read whole is kept as .bak; and
// saving the reloaded values writes the very same file.
#include "FuzzSupport.h"

#include "calculator/Calculator.h"
#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"
#include "foundation/MathTools.h"
#include "settings/PreferenceTable.h"
#include "settings/Preferences.h"
#include "settings/StoreCtrl.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

using namespace zarn;
using zarn::fuzz::Quoted;
namespace fs = std::filesystem;

namespace {

// The shared components as the application's data module sets them up.
struct TComponents {
    TZarnStoreCtrl Store;
    TZarnFormatter Formatter;
    TZarnUnitConversion Converter;
    TZarnCalculator Calculator;
    TZarnSessionVault Vault;
    TZarnPreferences Prefs;

    explicit TComponents(const std::string& File)
        : Prefs(Store, Converter, Formatter, Calculator, &Vault) {
        UseSettingsFile(Store, File);
        Converter.SetFormatter(&Formatter);
        Calculator.SetFormatter(&Formatter);
    }
};

// Everything a settings file sets.
struct TState {
    TZarnPrefValues Values;
    int DecimalPlaces = 0;
    bool Trim = false, Leading = false, Thousands = false, Lakh = false;
    double SciMin = 0, SciMax = 0;
    bool Radians = false, Prefix = false, Precedence = false;
    int CalcDecimalPlaces = 0;
    Extended Memory = 0;
    std::string ScrambleKey;
    std::vector<std::string> Colours;
    std::array<std::string, MeasurementCount> Hidden;
};

TState StateOf(TComponents& C) {
    TState S;
    S.Values = C.Prefs.Values;
    const TZarnFloatSection& F = *C.Formatter.GetFloatSettings();
    S.DecimalPlaces = F.GetDecimalPlaces();
    S.Trim = F.GetTrimTrailingZeroes();
    S.Leading = F.GetLeadingZeroes();
    S.Thousands = F.GetShowThousands();
    S.Lakh = F.GetLakhFormatting();
    S.SciMin = F.GetSciMin();
    S.SciMax = F.GetSciMax();
    S.Radians = C.Calculator.GetRadians();
    S.Prefix = C.Calculator.GetPrefixFunctions();
    S.Precedence = C.Calculator.GetPrecedence();
    S.CalcDecimalPlaces = C.Calculator.GetDecimalPlaces();
    S.Memory = C.Calculator.GetMemory();
    S.ScrambleKey = C.Prefs.ScrambleKey;
    S.Colours = C.Store.GetCustomColors();
    for (int M = 0; M < MeasurementCount; ++M)
        S.Hidden[static_cast<std::size_t>(M)] =
            C.Converter.ConversionClass(static_cast<TZarnMeasurement>(M)).GetHiddenStatusAsStr();
    return S;
}

std::string Show(Extended Value) {
    char Buf[64];
    std::snprintf(Buf, sizeof Buf, "%.21Lg", static_cast<long double>(Value));
    return Buf;
}

// The first difference between two states, or "" when they are the same.
std::string Difference(const TState& A, const TState& B) {
    const auto Text = [](const std::string& Name, const std::string& X, const std::string& Y) {
        return Name + ": " + Quoted(X) + " then " + Quoted(Y);
    };
    if (!(A.Values == B.Values)) {
        for (const TZarnPrefRow& Row : PreferenceTable()) {
            const std::string Found = std::visit(
                [&](const auto& R) -> std::string {
                    if (!R.Field || A.Values.*R.Field == B.Values.*R.Field) return {};
                    const auto& X = A.Values.*R.Field;
                    const auto& Y = B.Values.*R.Field;
                    using T = std::decay_t<decltype(X)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        return Text(R.Key, X, Y);
                    else if constexpr (std::is_enum_v<T>)
                        return Text(R.Key, std::to_string(static_cast<int>(X)),
                                    std::to_string(static_cast<int>(Y)));
                    else
                        return Text(R.Key, Show(X), Show(Y));
                },
                Row);
            if (!Found.empty()) return Found;
        }
        return "a preference value";
    }
    if (A.DecimalPlaces != B.DecimalPlaces)
        return Text("Decimal Places", std::to_string(A.DecimalPlaces),
                    std::to_string(B.DecimalPlaces));
    if (A.CalcDecimalPlaces != B.CalcDecimalPlaces)
        return Text("calculator decimal places", std::to_string(A.CalcDecimalPlaces),
                    std::to_string(B.CalcDecimalPlaces));
    if (A.Trim != B.Trim || A.Leading != B.Leading || A.Thousands != B.Thousands ||
        A.Lakh != B.Lakh)
        return "a formatter switch";
    if (A.Radians != B.Radians || A.Prefix != B.Prefix || A.Precedence != B.Precedence)
        return "a calculator switch";
    // Written with 15 (18) significant digits at most: equal within the store's tolerance.
    if (!SameFloat(true, A.SciMin, B.SciMin)) return Text("SciMin", Show(A.SciMin), Show(B.SciMin));
    if (!SameFloat(true, A.SciMax, B.SciMax)) return Text("SciMax", Show(A.SciMax), Show(B.SciMax));
    if (!SameFloat(true, A.Memory, B.Memory)) return Text("Memory", Show(A.Memory), Show(B.Memory));
    if (A.ScrambleKey != B.ScrambleKey) return Text("Password Key", A.ScrambleKey, B.ScrambleKey);
    // The colours are written under "CustomColour 0" and on; keys of higher numbers already
    // in the file stay (as designed), so a list read with gaps may come back longer.
    if (B.Colours.size() < A.Colours.size() ||
        !std::equal(A.Colours.begin(), A.Colours.end(), B.Colours.begin()))
        return "custom colours: " + std::to_string(A.Colours.size()) + " then " +
               std::to_string(B.Colours.size());
    for (std::size_t M = 0; M < A.Hidden.size(); ++M)
        if (A.Hidden[M] != B.Hidden[M])
            return Text("hidden units of measurement " + std::to_string(M), A.Hidden[M],
                        B.Hidden[M]);
    return {};
}

// Every preference the table ranges is within its range.
std::string OutOfRange(TComponents& C) {
    TZarnPrefTargets Targets{C.Prefs.Values, *C.Formatter.GetFloatSettings(),
                             C.Converter,    C.Calculator,
                             C.Vault,        C.Prefs.ScrambleKey};
    for (const TZarnPrefRow& Row : PreferenceTable()) {
        const bool In = std::visit([&](const auto& R) { return R.InRange(R.Value(Targets)); }, Row);
        if (!In) return PrefKey(Row);
    }
    return {};
}

// The file without its custom colour lines, which a second save may add to (see above).
std::string WithoutColours(const std::string& File) {
    std::istringstream In(File);
    std::string Out;
    for (std::string Line; std::getline(In, Line);)
        if (!Line.starts_with("CustomColour ")) Out += Line + "\n";
    return Out;
}

std::string ReadAll(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

// A folder of this process's own, emptied before each input.
const fs::path& Folder() {
    static const fs::path Dir = [] {
        fs::path Base = fs::temp_directory_path();
        if (fs::is_directory("/dev/shm")) Base = "/dev/shm"; // no disk writes at every run
        fs::path D = Base / ("kalvinor-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(D);
        return D;
    }();
    return Dir;
}

struct TCleanUp {
    ~TCleanUp() {
        std::error_code Ec;
        fs::remove_all(Folder(), Ec);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static TCleanUp CleanUp; // the folder goes when the process ends
    SetSystemFormatSettings(NeutralFormatSettings());
    std::error_code Ec;
    for (const auto& Entry : fs::directory_iterator(Folder()))
        fs::remove_all(Entry.path(), Ec);
    const std::string File = (Folder() / "someone-conv.cfg").string();
    const std::string Original(reinterpret_cast<const char*>(Data), Size);
    std::ofstream(File, std::ios::binary) << Original;
    const std::string Input = "file " + Quoted(Original);

    TState Saved;
    std::string FirstSave;
    {
        TComponents A(File);
        A.Prefs.LoadPreferences();
        const bool NotReadWhole = !A.Store.ReadProblem().empty();
        const std::string Range = OutOfRange(A);
        FUZZ_CHECK(Range.empty(), Input + ": loaded out of range: " + Range);
        Saved = StateOf(A);
        FUZZ_CHECK(A.Prefs.SavePreferences(), Input + ": save failed: " + A.Store.LastError());
        FirstSave = ReadAll(File);
        // A file that was not read whole is kept before it is written over.
        if (NotReadWhole) FUZZ_CHECK(ReadAll(File + ".bak") == Original, Input + ": no copy kept");
    }
    TComponents B(File);
    B.Prefs.LoadPreferences();
    FUZZ_CHECK(B.Store.ReadProblem().empty(), Input + " saved as " + Quoted(FirstSave) +
                                                  " is not read whole: " + B.Store.ReadProblem());
    const std::string Changed = Difference(Saved, StateOf(B));
    FUZZ_CHECK(Changed.empty(), Input + " saved as " + Quoted(FirstSave) + " reloads " + Changed);
    FUZZ_CHECK(B.Prefs.SavePreferences(), Input + ": second save failed: " + B.Store.LastError());
    const std::string SecondSave = ReadAll(File);
    FUZZ_CHECK(WithoutColours(SecondSave) == WithoutColours(FirstSave),
               Input + " saved as " + Quoted(FirstSave) + " then as " + Quoted(SecondSave));
    return 0;
}
