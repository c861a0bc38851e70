/*
 * Builds, once, the table of every preference row and answers questions about it. Small helpers
 * make field-backed rows for ints, flags, texts and enum choices. Rows whose value lives in the
 * formatter, converter, calculator or vault carry Get and Set functions instead. MakeTable pushes
 * rows in the order the file holds them, and PreferenceTable keeps the result in a function-local
 * static. The TZarnPrefValues constructor and PreferenceRange walk that same table, so each row's
 * default and range are declared in one place.
 */
#include "settings/PreferenceTable.h"

#include "calculator/Calculator.h"
#include "conversion/MeasurementResources.h"
#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"
#include "formatting/FractionText.h"
#include "foundation/TextUtils.h"

#include <array>
#include <cfloat>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zarn {

namespace {

using V = TZarnPrefValues;
using T = TZarnPrefTargets;
// The section name every row of this table is written under.
constexpr const char* Defaults = "Defaults";

// Screen coordinates and sizes beyond what any window system handles.
constexpr int CoordMax = 32767;
// The largest value that fits in 24 bits, six hex digits.
constexpr int ColourMax = 0xFFFFFF;
// "Measurements Index" accepts 0 up to the integer value of ectSpecificEnergy.
constexpr int MeasurementMax = static_cast<int>(TZarnMeasurement::ectSpecificEnergy);
// 9999-12-31, the last day dates are written for.
constexpr double LastDate = 2958465;

// A row kept in a TZarnPrefValues field and checked against [Min, Max] on loading; Get and Set
// stay null, so Value and Assign go through Field.
TZarnPrefRow Int(const char* Key, int V::*Field, int Default, int Min, int Max) {
    return TZarnPref<int>{.Section = Defaults,
                          .Key = Key,
                          .Default = Default,
                          .Min = Min,
                          .Max = Max,
                          .Field = Field};
}

// A flag row; bools have no range, so InRange accepts either value.
TZarnPrefRow Flag(const char* Key, bool V::*Field, bool Default) {
    return TZarnPref<bool>{.Section = Defaults, .Key = Key, .Default = Default, .Field = Field};
}

// A text row; any text is in range, and an empty one is still written since SkipEmpty stays false.
TZarnPrefRow Text(const char* Key, std::string V::*Field, const char* Default) {
    return TZarnPref<std::string>{
        .Section = Defaults, .Key = Key, .Default = Default, .Field = Field};
}

constexpr std::array<const char*, CustomColourCount> CustomColourKeys = {
    "CustomColour 0",  "CustomColour 1",  "CustomColour 2",  "CustomColour 3",
    "CustomColour 4",  "CustomColour 5",  "CustomColour 6",  "CustomColour 7",
    "CustomColour 8",  "CustomColour 9",  "CustomColour 10", "CustomColour 11",
    "CustomColour 12", "CustomColour 13", "CustomColour 14", "CustomColour 15"};

// One instantiation per slot: Get and Set are plain function pointers that cannot capture I, so
// the slot is fixed by the template argument instead.
template <std::size_t I> std::string GetCustomColour(const T& P) {
    return P.Values.CustomColours[I];
}
template <std::size_t I> void SetCustomColour(T& P, const std::string& S) {
    P.Values.CustomColours[I] = S;
}

// One row per slot; a slot the file does not hold is empty after loading.
template <std::size_t... I>
void AddCustomColours(std::vector<TZarnPrefRow>& R, std::index_sequence<I...>) {
    (R.push_back(TZarnPref<std::string>{.Section = Defaults,
                                        .Key = CustomColourKeys[I],
                                        .Default = "",
                                        .Get = &GetCustomColour<I>,
                                        .Set = &SetCustomColour<I>,
                                        .AbsentGivesDefault = true,
                                        .SkipEmpty = true}),
     ...);
}

// A row for an enum choice stored as its integer; on loading, every integer between Min and Max is
// taken as a value of E.
template <class E> TZarnPrefRow Choice(const char* Key, E V::*Field, E Default, E Min, E Max) {
    return TZarnPref<E>{.Section = Defaults,
                        .Key = Key,
                        .Default = Default,
                        .Min = Min,
                        .Max = Max,
                        .Field = Field};
}

// Rows are appended in file order, and loading and saving walk them in this order, so a row that
// another row's Set relies on ("Password Key" before "Proxy Password") must stay above it.
std::vector<TZarnPrefRow> MakeTable() {
    using L = TZarnLanguage;
    using H = TZarnHintState;
    using W = TZarnWindowState;
    std::vector<TZarnPrefRow> R;
    // The choice range follows enumerator order: a stored Language below elEnglishInt or above
    // elEnglishUS loads elEnglishInt.
    R.push_back(Choice("Language", &V::Language, L::elEnglishInt, L::elEnglishInt, L::elEnglishUS));
    R.push_back(Choice("Hint State", &V::HintState, H::hsOn, H::hsOff, H::hsOn));
    R.push_back(Flag("Modules Collapsed", &V::ModulesCollapsed, false));
    R.push_back(Flag("Hide MCM", &V::HideMCM, false));
    R.push_back(Flag("Show Abbrev", &V::ShowAbbrev, true));
    R.push_back(Choice("Window State", &V::WindowState, W::wsNormal, W::wsNormal, W::wsMaximized));
    R.push_back(Int("Window Left", &V::WindowLeft, 0, -CoordMax, CoordMax));
    R.push_back(Int("Window Top", &V::WindowTop, 0, -CoordMax, CoordMax));
    // Unlike positions, sizes cannot be negative: a stored -5 loads the default 0.
    R.push_back(Int("Window Width", &V::WindowWidth, 0, 0, CoordMax));
    R.push_back(Int("Window Height", &V::WindowHeight, 0, 0, CoordMax));
    R.push_back(Int("Window Style", &V::WindowStyle, 0, 0, 13));
    R.push_back(Text("Font", &V::Font, "Segoe UI"));
    R.push_back(Int("FontSize", &V::FontSize, 9, 6, 32));
    R.push_back(Int("NavBar Splitter", &V::NavBarSplitter, 4, 0, 4));
    R.push_back(Int("Read Only Color", &V::ReadOnlyColor, 16777200, 0, ColourMax));
    R.push_back(Int("On Focus Color", &V::OnFocusColor, 14745599, 0, ColourMax));
    R.push_back(Int("Hot Color", &V::HotColor, 13959039, 0, ColourMax));
    R.push_back(Int("Measurements Index", &V::MeasurementsIndex, 0, 0, MeasurementMax));
    // List indexes are bounded by CoordMax here, not by the length of any list.
    R.push_back(Int("From List Index", &V::FromListIndex, 0, 0, CoordMax));
    R.push_back(Int("To List Index", &V::ToListIndex, 0, 0, CoordMax));
    // No Field: the value lives in the formatter's float settings, and Get reads it back from
    // there when saving.
    R.push_back(TZarnPref<int>{.Section = Defaults,
                               .Key = "Decimal Places",
                               .Default = 4,
                               .Min = 0,
                               .Max = 15,
                               .Get = [](const T& P) { return P.Float.GetDecimalPlaces(); },
                               .Set =
                                   [](T& P, const int& N) {
                                       // The calculator gets whatever the formatter kept after
                                       // SetDecimalPlaces rather than N itself, so the two stay in
                                       // step; values of 0 to 15 survive the uint8_t cast.
                                       P.Float.SetDecimalPlaces(N);
                                       P.Calculator.SetDecimalPlaces(
                                           static_cast<std::uint8_t>(P.Float.GetDecimalPlaces()));
                                   }});
    // These formatting switches lack AbsentGivesDefault, so a key missing from the file leaves the
    // formatter's current setting rather than the row default.
    R.push_back(
        TZarnPref<bool>{.Section = Defaults,
                        .Key = "Trim Trailing Zeroes",
                        .Default = false,
                        .Get = [](const T& P) { return P.Float.GetTrimTrailingZeroes(); },
                        .Set = [](T& P, const bool& B) { P.Float.SetTrimTrailingZeroes(B); }});
    R.push_back(TZarnPref<bool>{.Section = Defaults,
                                .Key = "Leading Zeroes",
                                .Default = false,
                                .Get = [](const T& P) { return P.Float.GetLeadingZeroes(); },
                                .Set = [](T& P, const bool& B) { P.Float.SetLeadingZeroes(B); }});
    R.push_back(TZarnPref<bool>{.Section = Defaults,
                                .Key = "Show Thousands",
                                .Default = true,
                                .Get = [](const T& P) { return P.Float.GetShowThousands(); },
                                .Set = [](T& P, const bool& B) { P.Float.SetShowThousands(B); }});
    R.push_back(TZarnPref<bool>{.Section = Defaults,
                                .Key = "Lakh Formatting",
                                .Default = false,
                                .Get = [](const T& P) { return P.Float.GetLakhFormatting(); },
                                .Set = [](T& P, const bool& B) { P.Float.SetLakhFormatting(B); }});
    // The calculator's switches are on when the file does not say otherwise.
    R.push_back(TZarnPref<bool>{.Section = Defaults,
                                .Key = "Radians",
                                .Default = true,
                                .Get = [](const T& P) { return P.Calculator.GetRadians(); },
                                .Set = [](T& P, const bool& B) { P.Calculator.SetRadians(B); },
                                .AbsentGivesDefault = true});
    // Memory is written with 18 decimals; if Extended counts as floating point, InRange also turns
    // a stored infinity or NaN into 0.
    R.push_back(
        TZarnPref<Extended>{.Section = Defaults,
                            .Key = "Memory",
                            .Default = 0,
                            .Min = -LDBL_MAX,
                            .Max = LDBL_MAX,
                            .Decimals = 18,
                            .Get = [](const T& P) { return P.Calculator.GetMemory(); },
                            .Set = [](T& P, const Extended& X) { P.Calculator.SetMemory(X); }});
    R.push_back(
        TZarnPref<bool>{.Section = Defaults,
                        .Key = "Prefix Functions",
                        .Default = true,
                        .Get = [](const T& P) { return P.Calculator.GetPrefixFunctions(); },
                        .Set = [](T& P, const bool& B) { P.Calculator.SetPrefixFunctions(B); },
                        .AbsentGivesDefault = true});
    R.push_back(TZarnPref<bool>{.Section = Defaults,
                                .Key = "Precedence",
                                .Default = true,
                                .Get = [](const T& P) { return P.Calculator.GetPrecedence(); },
                                .Set = [](T& P, const bool& B) { P.Calculator.SetPrecedence(B); },
                                .AbsentGivesDefault = true});
    // A negative stored value loads the default: 1e9 here, 1e-7 for SciMin.
    R.push_back(TZarnPref<double>{.Section = Defaults,
                                  .Key = "SciMax",
                                  .Default = 1e9,
                                  .Min = 0,
                                  .Max = 1e300,
                                  .Decimals = 15,
                                  .Get = [](const T& P) { return P.Float.GetSciMax(); },
                                  .Set = [](T& P, const double& X) { P.Float.SetSciMax(X); }});
    R.push_back(TZarnPref<double>{.Section = Defaults,
                                  .Key = "SciMin",
                                  .Default = 1e-7,
                                  .Min = 0,
                                  .Max = 1e300,
                                  .Decimals = 15,
                                  .Get = [](const T& P) { return P.Float.GetSciMin(); },
                                  .Set = [](T& P, const double& X) { P.Float.SetSciMin(X); }});
    R.push_back(Text("Printer Font", &V::PrinterFont, "Courier New"));
    R.push_back(Int("Printer FontSize", &V::PrinterFontSize, 10, 6, 72));
    R.push_back(Int("Margin Top", &V::MarginTop, 50, 0, 2000));
    R.push_back(Int("Margin Bottom", &V::MarginBottom, 50, 0, 2000));
    R.push_back(Int("Margin Left", &V::MarginLeft, 50, 0, 2000));
    R.push_back(Flag("Hide Log", &V::HideLog, false));
    R.push_back(Flag("Update Check", &V::UpdateCheck, false));
    // Written as eight digits, year first, through pfCompactDate; a date serial below 0 or above
    // LastDate loads 0.
    R.push_back(TZarnPref<double>{.Section = Defaults,
                                  .Key = "Last Update",
                                  .Default = 0,
                                  .Min = 0,
                                  .Max = LastDate,
                                  .Field = &V::LastUpdate,
                                  .Form = TZarnPrefForm::pfCompactDate});
    R.push_back(Flag("Browser Default", &V::BrowserDefault, true));
    R.push_back(Flag("UseProxy", &V::UseProxy, false));
    R.push_back(Text("Proxy Name", &V::ProxyName, ""));
    R.push_back(Text("Proxy User", &V::ProxyUser, ""));
    // Older versions kept the proxy password scrambled in the file, with this key; it is read
    // before the password and never written.
    R.push_back(TZarnPref<std::string>{.Section = Defaults,
                                       .Key = "Password Key",
                                       .Default = TZarnPreferences::DefaultScrambleKey,
                                       .Get = [](const T& P) { return P.ScrambleKey; },
                                       .Set = [](T& P, const std::string& S) { P.ScrambleKey = S; },
                                       .Saved = false});
    // The password lives in the vault: a legacy one moves there, and the key is written empty.
    R.push_back(TZarnPref<std::string>{.Section = Defaults,
                                       .Key = "Proxy Password",
                                       .Default = "",
                                       .Get = [](const T&) { return std::string(); },
                                       .Set =
                                           [](T& P, const std::string& S) {
                                               // An empty or absent value leaves the vault alone.
                                               // Otherwise the text goes through Scramble with the
                                               // key the "Password Key" row has just loaded into
                                               // P.ScrambleKey, and the result is stored. Get
                                               // returns empty text, so saving writes this key
                                               // empty.
                                               if (!S.empty())
                                                   P.Vault.Store(Scramble(S, P.ScrambleKey));
                                           }});
    // The TCP port range.
    R.push_back(Int("Proxy Port", &V::ProxyPort, 8080, 0, 65535));
    R.push_back(Text("Update URL", &V::UpdateURL, ""));
    // Later keys: files of earlier versions lack them and load their defaults.
    R.push_back(TZarnPref<int>{
        .Section = Defaults,
        .Key = "Precision Mode", // 0 decimal places, 1 significant figures
        .Default = 0,
        .Min = 0,
        .Max = 1,
        .Get = [](const T& P) { return static_cast<int>(P.Float.GetPrecisionMode()); },
        .Set = [](T& P,
                  const int& N) { P.Float.SetPrecisionMode(static_cast<TZarnPrecisionMode>(N)); }});
    R.push_back(TZarnPref<int>{.Section = Defaults,
                               .Key = "Inch Fraction", // 0 decimals, else 2, 4, .. 64
                               .Default = 0,
                               .Min = 0,
                               .Max = 64,
                               .Get = [](const T& P) { return P.Converter.GetInchFraction(); },
                               .Set =
                                   [](T& P, const int& N) {
                                       // The range check lets any value from 0 to 64 through; Set
                                       // keeps it only when IsFractionDenominator accepts it and
                                       // stores 0 otherwise, rather than keeping the converter's
                                       // current setting.
                                       P.Converter.SetInchFraction(IsFractionDenominator(N) ? N
                                                                                            : 0);
                                   }});
    // Absent from older files, these keys keep the current value, which is the row default when
    // Values has just been constructed.
    R.push_back(Flag("Keep Log", &V::KeepLog, true));
    // Log and copy format numbers are checked only against these bounds.
    R.push_back(Int("Log Copy Format", &V::LogCopyFormat, 0, 0, 3));
    R.push_back(Int("Log Save Format", &V::LogSaveFormat, 0, 0, 3));
    R.push_back(Int("Copy Form", &V::CopyForm, 0, 0, 2));
    R.push_back(Flag("Copy Plain Digits", &V::CopyPlainDigits, false));
    // The colour slots come last in the file, one row per slot from 0 to 15.
    AddCustomColours(R, std::make_index_sequence<CustomColourCount>());
    return R;
}

} // namespace

// Built on the first call and kept for the program's life; C++ runs the static's initialisation
// once, even when first calls happen at the same time, and the span stays valid because the vector
// is never changed.
std::span<const TZarnPrefRow> PreferenceTable() {
    static const std::vector<TZarnPrefRow> Table = MakeTable();
    return Table;
}

// Every row type has a Key member, so one generic lambda serves all alternatives.
const char* PrefKey(const TZarnPrefRow& Row) {
    return std::visit([](const auto& R) { return R.Key; }, Row);
}

// A linear search over the int rows for one whose Field is this member; rows that use Get and Set
// have a null Field and so never match a real member pointer. Example: &TZarnPrefValues::FontSize
// returns {6, 32}.
TZarnPrefRange PreferenceRange(int TZarnPrefValues::*Field) {
    for (const TZarnPrefRow& Row : PreferenceTable())
        if (const auto* R = std::get_if<TZarnPref<int>>(&Row); R && R->Field == Field)
            return {R->Min, R->Max};
    throw std::invalid_argument("not a preference of the table");
}

// Only rows kept in fields are set here; the defaults of rows reached through Get and Set reach
// their owners only when loading falls back to them.
TZarnPrefValues::TZarnPrefValues() {
    for (const TZarnPrefRow& Row : PreferenceTable())
        std::visit(
            [this](const auto& R) {
                if (R.Field) this->*R.Field = R.Default;
            },
            Row);
}

} // namespace zarn
