/*
 * Reads and writes a text form of custom units: one bracketed section per unit, [Measurement:
 * Name], followed by key = value lines. ParseCustomUnitsText walks the text line by line,
 * collecting each section into an entry and recording problems that start with their line number;
 * a section with any bad line is dropped whole. CustomUnitsText writes the set in the same shape
 * the parser reads. SkipTexts turns the skips Load reports, which index the parsed entries, into
 * messages that carry the section's line.
 */
#include "conversion/CustomUnitsText.h"

#include "conversion/UnitConversion.h"
#include "conversion/UnitLookup.h"
#include "foundation/TextUtils.h"

#include <array>
#include <optional>

namespace zarn {

namespace {

enum class TKey : std::uint8_t { kUSName, kAbbrev, kFactor, kOffset, kUnit };

// The unit's name is not a key because it comes from the section header. The order follows TKey,
// so Seen can be indexed by the enum's value.
constexpr std::array<std::pair<TKey, const char*>, 5> Keys = {{
    {TKey::kUSName, "US Name"},
    {TKey::kAbbrev, "Abbreviation"},
    {TKey::kFactor, "Factor"},
    {TKey::kOffset, "Offset"},
    {TKey::kUnit, "Unit"},
}};

// Both sides are lower-cased, so "factor" and "FACTOR" match the same key; any other text gives
// none.
std::optional<TKey> KeyOf(const std::string& Text) {
    const std::string Lower = LowerCaseText(Text);
    for (const auto& [Key, Name] : Keys)
        if (LowerCaseText(Name) == Lower) return Key;
    return std::nullopt;
}

// kUnit leaves the switch and reaches the final return, which also gives every path a result.
std::string& Field(TZarnCustomUnitDef& Def, TKey Key) {
    switch (Key) {
    case TKey::kUSName:
        return Def.USName;
    case TKey::kAbbrev:
        return Def.Abbrev;
    case TKey::kFactor:
        return Def.Factor;
    case TKey::kOffset:
        return Def.Offset;
    case TKey::kUnit:
        break;
    }
    return Def.Unit;
}

std::string LineText(int Line) {
    return "line " + std::to_string(Line) + ": ";
}

} // namespace

TZarnCustomUnitsText ParseCustomUnitsText(std::string_view Text, const TZarnUnitConversion& Built) {
    TZarnCustomUnitsText Result;
    const TZarnUnitLookup Lookup(Built);
    // A leading three-byte marker is removed so that a first header still starts with "[".
    if (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);

    std::optional<TZarnCustomUnitEntry> Current; // the section being read
    bool CurrentBad = false;                     // a line of it could not be read
    std::array<bool, Keys.size()> Seen{};
    // Keeps the section only if none of its lines failed, then resets the state for the next one.
    // It runs at each header and once after the loop, so the last section is not lost.
    const auto Close = [&] {
        if (Current && !CurrentBad) Result.Entries.push_back(std::move(*Current));
        Current.reset();
        CurrentBad = false;
        Seen.fill(false);
    };
    // Outside a section the line is only reported; inside one the whole section is also marked
    // bad, so Close drops it.
    const auto Problem = [&](int Line, const std::string& What) {
        const bool InSection = Current.has_value();
        Result.Problems.push_back(LineText(Line) + What +
                                  (InSection ? "; [" + Current->Section + "] is left out." : ""));
        if (InSection) CurrentBad = true;
    };

    int LineNo = 0;
    std::size_t Pos = 0;
    // The "<=" gives one more pass when the text ends in "\n" or is empty: "a\n" reads "a" and
    // then "", which the blank check skips. Setting Pos past the end stops the loop after a last
    // line with no newline.
    while (Pos <= Text.size()) {
        const std::size_t End = Text.find('\n', Pos);
        std::string_view Raw =
            Text.substr(Pos, End == std::string_view::npos ? Text.size() - Pos : End - Pos);
        Pos = End == std::string_view::npos ? Text.size() + 1 : End + 1;
        ++LineNo;
        const std::string Line = TrimBlanks(Raw);
        if (Line.empty() || Line[0] == ';' || Line[0] == '#') continue;

        if (Line[0] == '[') {
            Close();
            // An unclosed header still opens a section that is already bad. The key lines after it
            // land there and are dropped with it, instead of being reported as standing before any
            // section.
            if (Line.back() != ']') {
                Result.Problems.push_back(LineText(LineNo) + Line +
                                          " does not end with \"]\"; its section is left out.");
                Current = TZarnCustomUnitEntry{};
                Current->Section = Line.substr(1);
                CurrentBad = true;
                continue;
            }
            TZarnCustomUnitEntry Entry;
            Entry.Line = LineNo;
            Entry.Section = Line.substr(1, Line.size() - 2);
            // Current is set before the measurement is checked, so a header with no or an unknown
            // measurement still opens a section for Problem to mark bad.
            Current = Entry;
            const std::size_t Colon = Entry.Section.find(':');
            if (Colon == std::string::npos) {
                Problem(LineNo,
                        "[" + Entry.Section + "] names no measurement: write [Measurement: Name]");
                continue;
            }
            const std::string MeasurementText = TrimBlanks(Entry.Section.substr(0, Colon));
            const TZarnMeasurementLookup Found = Lookup.FindMeasurement(MeasurementText);
            if (Found.Status != TZarnLookupStatus::lsFound) {
                Problem(LineNo,
                        "\"" + MeasurementText + "\" is no measurement" +
                            (Found.Status == TZarnLookupStatus::lsAmbiguous ? " (it fits several)"
                                                                            : ""));
                continue;
            }
            Current->Def.Measurement = Found.Measurement;
            // The name is everything after the first colon, trimmed: "[Length: Foot: US]" gives
            // the name "Foot: US".
            Current->Def.Name = TrimBlanks(Entry.Section.substr(Colon + 1));
            continue;
        }

        const std::size_t Equals = Line.find('=');
        if (Equals == std::string::npos) {
            Problem(LineNo, "\"" + Line + "\" is no section and no key = value");
            continue;
        }
        const std::string KeyText = TrimBlanks(Line.substr(0, Equals));
        if (!Current) {
            Result.Problems.push_back(LineText(LineNo) + KeyText +
                                      " stands before any section and is left out.");
            continue;
        }
        const std::optional<TKey> Key = KeyOf(KeyText);
        if (!Key) {
            Problem(LineNo, "unknown key \"" + KeyText + "\"");
            continue;
        }
        // A repeated key marks the section bad rather than letting the later value win. Close
        // clears Seen for each section.
        bool& Twice = Seen[static_cast<std::size_t>(*Key)];
        if (Twice) {
            Problem(LineNo, KeyText + " is given twice");
            continue;
        }
        Twice = true;
        // Only the first "=" splits the line, so a value may itself contain "=".
        Field(Current->Def, *Key) = TrimBlanks(Line.substr(Equals + 1));
    }
    Close();
    return Result;
}

// Sections use the International English measurement name. An empty US name, abbreviation or
// offset is left out; Factor and Unit are written even when empty.
std::string CustomUnitsText(const TZarnCustomUnits& Units, const TZarnUnitConversion& Built) {
    std::string Text =
        "; Custom units of Kalvinor Pro: one section per unit, [Measurement: Name].\n"
        "; Factor: how many of Unit one of this unit is, a number or an expression\n"
        "; (12*0.0254) with \".\" as the decimal point. Offset (Temperature only) is added\n"
        "; after the factor. US Name and Abbreviation may be left out.\n";
    for (const TZarnCustomUnitDef& D : Units.Definitions()) {
        Text += "\n[" + Built.GetMeasurementName(D.Measurement, TZarnLanguage::elEnglishInt) +
                ": " + D.Name + "]\n";
        if (!D.USName.empty()) Text += "US Name = " + D.USName + "\n";
        if (!D.Abbrev.empty()) Text += "Abbreviation = " + D.Abbrev + "\n";
        Text += "Factor = " + D.Factor + "\n";
        if (!D.Offset.empty()) Text += "Offset = " + D.Offset + "\n";
        Text += "Unit = " + D.Unit + "\n";
    }
    return Text;
}

std::vector<std::string> SkipTexts(const std::vector<TZarnCustomUnitEntry>& Entries,
                                   const std::vector<TZarnCustomUnitSkip>& Skipped) {
    std::vector<std::string> Out;
    for (const TZarnCustomUnitSkip& S : Skipped) {
        // A skip whose Entry lies past the parsed entries keeps its own text, with no line or
        // section.
        if (S.Entry >= Entries.size()) {
            Out.push_back(S.Text);
            continue;
        }
        const TZarnCustomUnitEntry& E = Entries[S.Entry];
        Out.push_back(LineText(E.Line) + "[" + E.Section + "] is left out: " + S.Text);
    }
    return Out;
}

} // namespace zarn
