#pragma once
// Every preference of the settings file declared once, in the order the file holds them:
// section, key, default, range and where the value lives. Loading and saving walk this table,
// TZarnPrefValues takes its defaults from it and the preference windows their ranges.
#include "foundation/Classes.h"
#include "settings/Preferences.h"

#include <cmath>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

namespace zarn {

class TZarnFloatSection;
class TZarnUnitConversion;

// Where the preferences live while the program runs.
struct TZarnPrefTargets {
    TZarnPrefValues& Values;
    TZarnFloatSection& Float;
    TZarnUnitConversion& Converter;
    TZarnCalculator& Calculator;
    IZarnPasswordVault& Vault;
    std::string& ScrambleKey;
};

// How a value is written: as the text of its type, or a date serial as eight digits, year
// first (YYYYMMDD).
enum class TZarnPrefForm { pfPlain, pfCompactDate };

template <class T> struct TZarnPref {
    const char* Section;
    const char* Key;
    T Default;
    // Numbers and choices: a stored value outside [Min, Max] is not taken; Default is.
    T Min{};
    T Max{};
    // Floating-point values: the decimals written.
    int Decimals = 0;
    // The value: a field of TZarnPrefValues, or read and written through Get and Set.
    T TZarnPrefValues::*Field = nullptr;
    T (*Get)(const TZarnPrefTargets&) = nullptr;
    void (*Set)(TZarnPrefTargets&, const T&) = nullptr;
    // An absent or unreadable key leaves the current value, or sets Default when true.
    bool AbsentGivesDefault = false;
    // False for a key that files of older versions hold and that is only read.
    bool Saved = true;
    // Text values: an empty one is not written (a key the file holds only once it has one).
    bool SkipEmpty = false;
    TZarnPrefForm Form = TZarnPrefForm::pfPlain;

    T Value(const TZarnPrefTargets& Targets) const {
        return Field ? Targets.Values.*Field : Get(Targets);
    }
    void Assign(TZarnPrefTargets& Targets, const T& V) const {
        if (Field)
            Targets.Values.*Field = V;
        else
            Set(Targets, V);
    }
    bool InRange(const T& V) const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>)
            return true;
        else if constexpr (std::is_floating_point_v<T>)
            return std::isfinite(V) && V >= Min && V <= Max;
        else
            return V >= Min && V <= Max;
    }
};

using TZarnPrefRow = std::variant<TZarnPref<int>, TZarnPref<bool>, TZarnPref<std::string>,
                                  TZarnPref<double>, TZarnPref<Extended>, TZarnPref<TZarnLanguage>,
                                  TZarnPref<TZarnHintState>, TZarnPref<TZarnWindowState>>;

// The rows in the order SavePreferences writes them (and LoadPreferences reads them).
std::span<const TZarnPrefRow> PreferenceTable();

const char* PrefKey(const TZarnPrefRow& Row);

struct TZarnPrefRange {
    int Min;
    int Max;
};
// The range of an integer preference kept in TZarnPrefValues; std::invalid_argument for a
// field the table does not hold.
TZarnPrefRange PreferenceRange(int TZarnPrefValues::*Field);

} // namespace zarn
