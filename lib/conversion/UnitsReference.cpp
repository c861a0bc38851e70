/*
 * Builds a reference of every measurement and its units, then renders it as one HTML page.
 * BuildUnitsReference walks the measurements in code order, finds each family's storage unit, and
 * gives every unit a definition chosen by its kind: custom units from their stored definition,
 * mixed units from their components, formula and reciprocal rows from the formula table plus a
 * converted sample, and factor rows from the row's factor and inverse. UnitsReferenceHtml turns
 * those sections into a linked index and one table per measurement, escaping every text.
 */
#include "conversion/UnitsReference.h"

#include "conversion/UnitConversion.h"
#include "foundation/TableExport.h"

#include <array>
#include <charconv>
#include <exception>

namespace zarn {
namespace {

// Formula units cannot be stated as a factor: each gets its formula in words.
struct TFormulaText {
    TZarnMeasurement Measurement;
    int Unit;
    const char* Text;
};

// Looked up by measurement and unit index in FormulaText; a formula or reciprocal unit with no
// entry here is defined by its converted sample alone.
constexpr std::array FormulaTexts = {
    TFormulaText{TZarnMeasurement::ectTemperature, 1, "K = °C + 273.15"},
    TFormulaText{TZarnMeasurement::ectTemperature, 2, "K = (°F − 32) × 5/9 + 273.15"},
    TFormulaText{TZarnMeasurement::ectTemperature, 3, "K = °Ré × 1.25 + 273.15"},
    TFormulaText{TZarnMeasurement::ectTemperature, 4, "K = °Ra × 5/9"},
    TFormulaText{TZarnMeasurement::ectTemperature, 5, "K = (°Rø − 7.5) × 40/21 + 273.15"},
    TFormulaText{TZarnMeasurement::ectTemperature, 6, "K = 373.15 − °De × 2/3"},
    TFormulaText{TZarnMeasurement::ectTemperature, 7, "K = °N × 100/33 + 273.15"},
    TFormulaText{TZarnMeasurement::ectFuelConsumption, 2, "kpl = 100 / (litres per 100 km)"},
    TFormulaText{TZarnMeasurement::ectFuelConsumption, 8,
                 "kpl = 160.9344 / (litres per 100 miles)"},
    TFormulaText{TZarnMeasurement::ectFuelConsumption, 9,
                 "kpl = 100 / (UK gallons per 100 km × 4.54609)"},
    TFormulaText{TZarnMeasurement::ectFuelConsumption, 10,
                 "kpl = 100 / (US gallons per 100 km × 3.785411784)"},
    TFormulaText{TZarnMeasurement::ectFuelConsumption, 11,
                 "kpl = 160.9344 / (UK gallons per 100 miles × 4.54609)"},
    TFormulaText{TZarnMeasurement::ectFuelConsumption, 12,
                 "kpl = 160.9344 / (US gallons per 100 miles × 3.785411784)"},
};

struct TFamilyNote {
    TZarnMeasurement Measurement;
    const char* Text;
};

// At most one note shows per measurement: BuildUnitsReference keeps the last entry whose
// measurement matches.
constexpr std::array FamilyNotes = {
    TFamilyNote{TZarnMeasurement::ectTemperature,
                "Temperature scales have different zero points, so Celsius, Fahrenheit, "
                "Réaumur, Rankine, Rømer, Delisle and Newton are converted by formula, not by "
                "a factor. Kelvin is the storage unit."},
    TFamilyNote{TZarnMeasurement::ectFuelConsumption,
                "Volume per distance units (litres or gallons per 100 km or miles) are the "
                "reciprocal of distance per volume: a higher value means more fuel used. They "
                "are converted by dividing, and a value of 0 cannot be converted."},
    TFamilyNote{TZarnMeasurement::ectAngleSize,
                "Slopes are stated as the tangent of the angle: Grade (%) is rise per 100 of "
                "run, Grade (per mil) rise per 1000 of run, and a Rise Ratio of n means 1 in "
                "n (n of run for 1 of rise)."},
};

// Slope units are matched by their International name rather than by index; any other name gives
// no formula.
const char* SlopeFormula(const std::string& Name) {
    if (Name == "Grade (%)") return "rad = atan(% / 100)";
    if (Name == "Grade (per mil)") return "rad = atan(per mil / 1000)";
    if (Name == "Rise Ratio") return "rad = atan(1 / n)";
    return nullptr;
}

std::string FormulaText(TZarnMeasurement M, int Unit, const std::string& Name) {
    // Angle size takes only the slope formulas, so the index table is not searched for it.
    if (M == TZarnMeasurement::ectAngleSize) {
        const char* Text = SlopeFormula(Name);
        return Text ? Text : std::string();
    }
    for (const TFormulaText& F : FormulaTexts)
        if (F.Measurement == M && F.Unit == Unit && F.Text) return F.Text;
    return {};
}

} // namespace

// Twelve significant digits in printf %g style: fixed notation unless the exponent is below -4 or
// at least 12, with trailing zeros dropped; 0.3048 gives "0.3048" and 0.00001 gives "1e-05". The
// 64-byte buffer holds any such result.
std::string ReferenceNumber(long double Value) {
    std::array<char, 64> Buffer{};
    const auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value,
                                      std::chars_format::general, 12);
    return std::string(Buffer.data(), Result.ptr);
}

// States custom unit Position against the unit it is defined on: another custom unit where
// DefinedOn gives one, else the resolved built-in base named in International English. With an own
// offset it reads "On = F × Name + O"; without one, e.g. an own factor of 2.5, it reads "1 Name =
// 2.5 On".
std::string CustomUnitDefinition(const TZarnUnitConversion& Converter, std::size_t Position) {
    const TZarnCustomUnits& Custom = Converter.GetCustomUnits();
    const TZarnCustomUnitDef& D = Custom.Definitions().at(Position);
    const auto On = Custom.DefinedOn(Position);
    const std::string OnName =
        On ? Custom.Definitions()[*On].Name
           : Converter.ConversionClass(D.Measurement)
                 .UnitName(TZarnLanguage::elEnglishInt, Custom.Resolved(Position).Base);
    if (Custom.OwnOffset(Position) != 0)
        return OnName + " = " + ReferenceNumber(Custom.OwnFactor(Position)) + " × " + D.Name +
               " + " + ReferenceNumber(Custom.OwnOffset(Position));
    return "1 " + D.Name + " = " + ReferenceNumber(Custom.OwnFactor(Position)) + " " + OnName;
}

// The anchor is "m" plus the measurement code, e.g. "m7", so index links and headings agree
// whatever characters the name holds.
std::string UnitsReferenceAnchor(TZarnMeasurement Measurement) {
    return "m" + std::to_string(static_cast<int>(Measurement));
}

std::vector<TZarnMeasurementReference> BuildUnitsReference(const TZarnUnitConversion& Converter) {
    std::vector<TZarnMeasurementReference> Reference;
    Reference.reserve(MeasurementCount);
    for (int I = 0; I < MeasurementCount; ++I) {
        const auto M = static_cast<TZarnMeasurement>(I);
        TZarnTableConversion& Family = Converter.ConversionClass(M);
        const TZarnUnitResources& Names = Family.Resources();
        TZarnMeasurementReference Section;
        Section.Measurement = M;
        Section.Name = Converter.GetMeasurementName(M, TZarnLanguage::elEnglishInt);
        // The storage unit is the first plain row of kind factor whose factor is exactly 1. Where
        // none exists, Storage stays -1, StorageUnit stays empty and the custom and mixed branches
        // leave out their storage-unit text.
        int Storage = -1;
        for (int U = 0; U < Family.NoPlainUnits() && Storage < 0; ++U)
            if (Family.Row(U).Kind == TZarnUnitKind::ukFactor && Family.Row(U).Factor == 1)
                Storage = U;
        if (Storage >= 0) Section.StorageUnit = Names.GetName(TZarnLanguage::elEnglishInt, Storage);
        for (const TFamilyNote& N : FamilyNotes)
            if (N.Measurement == M) Section.Note = N.Text;

        const TZarnCustomUnits& Custom = Converter.GetCustomUnits();
        const std::vector<std::size_t> CustomPositions = Custom.Of(M);
        for (int U = 0; U < Family.NoUnits(); ++U) {
            TZarnUnitReferenceEntry E;
            E.Unit = U;
            E.Abbrev = Family.GetAbbrev(U);
            if (Family.IsCustomUnit(U)) {
                // Custom units follow the built-in ones, so unit U is the custom unit at
                // CustomPositions[U - NoBuiltInUnits()]; at() throws when that index is past the
                // list.
                const std::size_t P =
                    CustomPositions.at(static_cast<std::size_t>(U - Family.NoBuiltInUnits()));
                E.Name = Family.UnitName(TZarnLanguage::elEnglishInt, U);
                E.USName = Family.UnitName(TZarnLanguage::elEnglishUS, U);
                E.Kind = TZarnUnitDefKind::udCustom;
                E.Definition = CustomUnitDefinition(Converter, P);
                const auto On = Custom.DefinedOn(P);
                // The same choice of base as CustomUnitDefinition, made again to test whether the
                // definition already names the storage unit.
                const std::string OnName =
                    On ? Custom.Definitions()[*On].Name
                       : Names.GetName(TZarnLanguage::elEnglishInt, Custom.Resolved(P).Base);
                // What it comes to in the storage unit, where it is defined on another unit.
                if (Storage >= 0 && OnName != Section.StorageUnit) {
                    // A conversion that throws leaves the entry with its bare definition rather
                    // than ending the whole build.
                    try {
                        E.Definition += "; 1 " + E.Name + " = " +
                                        ReferenceNumber(Family.Convert(1, U, Storage)) + " " +
                                        Section.StorageUnit;
                    } catch (const std::exception&) {
                        // Left without it: the definition stands alone.
                    }
                }
            } else if (const TZarnMixedUnit* Mixed = Family.MixedUnit(U)) {
                std::string Sum;
                // Each component extends all three texts, with separators before every component
                // after the first; components Feet and Inches give the name "Feet / Inches" and
                // the definition "Feet + Inches".
                for (int P : Mixed->ComponentList()) {
                    if (!E.Name.empty()) {
                        E.Name += " / ";
                        E.USName += " / ";
                        Sum += " + ";
                    }
                    E.Name += Names.GetName(TZarnLanguage::elEnglishInt, P);
                    E.USName += Names.GetName(TZarnLanguage::elEnglishUS, P);
                    Sum += Names.GetName(TZarnLanguage::elEnglishInt, P);
                }
                E.Kind = TZarnUnitDefKind::udMixed;
                E.Definition = Sum;
                // The value of a mixed unit is a number in its largest part.
                const int Largest = Mixed->Largest();
                const TZarnUnitRow& First = Family.Row(Largest);
                if (Storage >= 0 && First.Kind == TZarnUnitKind::ukFactor)
                    E.Definition += "; counts as " +
                                    Names.GetName(TZarnLanguage::elEnglishInt, Largest) + ": 1 " +
                                    Names.GetName(TZarnLanguage::elEnglishInt, Largest) + " = " +
                                    ReferenceNumber(First.Factor) + " " + Section.StorageUnit;
            } else {
                const TZarnUnitRow& Row = Family.Row(U);
                E.Name = Names.GetName(TZarnLanguage::elEnglishInt, U);
                E.USName = Names.GetName(TZarnLanguage::elEnglishUS, U);
                // Reciprocal rows are stated as the division they are, like formulas.
                if (Row.Kind != TZarnUnitKind::ukFactor) {
                    E.Kind = TZarnUnitDefKind::udFormula;
                    E.Definition = FormulaText(M, U, E.Name);
                    // The engine's own value for 1 of the unit, as a check on the formula.
                    try {
                        // One of the unit converted gives its value in the storage unit; e.g. 1 °C
                        // in a Kelvin-stored family gives 274.15.
                        const double V = Family.Convert(1, U, Storage);
                        E.Definition += (E.Definition.empty() ? "" : "; ") + std::string("1 ") +
                                        E.Name + " = " + ReferenceNumber(V) + " " +
                                        Section.StorageUnit;
                    } catch (const std::exception&) {
                        // Left without a sample: the formula text stands alone.
                    }
                } else if (U == Storage) {
                    // "1 Metres = 1 Metres" says nothing; the row is what the others are in.
                    E.Kind = TZarnUnitDefKind::udFactor;
                    E.Definition = E.Name + " (storage unit)";
                } else {
                    // A row with an exact Inverse is marked udReciprocal and also shows the
                    // storage unit in this unit; Factor 1000 with Inverse 0.001 gives "1
                    // Kilometres = 1000 Metres (1 Metres = 0.001 Kilometres)".
                    E.Kind = Row.Inverse != 0 ? TZarnUnitDefKind::udReciprocal
                                              : TZarnUnitDefKind::udFactor;
                    E.Definition = "1 " + E.Name + " = " + ReferenceNumber(Row.Factor) + " " +
                                   Section.StorageUnit;
                    if (Row.Inverse != 0)
                        E.Definition += " (1 " + Section.StorageUnit + " = " +
                                        ReferenceNumber(Row.Inverse) + " " + E.Name + ")";
                }
            }
            Section.Units.push_back(std::move(E));
        }
        Reference.push_back(std::move(Section));
    }
    return Reference;
}

std::string UnitsReferenceHtml(const std::vector<TZarnMeasurementReference>& Reference) {
    std::string H = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                    "<title>Units of Measurement</title></head><body>\n"
                    "<h1>Units of Measurement</h1>\n<p>Every unit is defined in its "
                    "measurement's storage unit. Names are given in International and US "
                    "English.</p>\n<p>";
    // The first pass writes the index of links and the second the sections they point to; both use
    // UnitsReferenceAnchor, so each link finds its heading.
    for (const TZarnMeasurementReference& S : Reference)
        H += "<a href=\"#" + UnitsReferenceAnchor(S.Measurement) + "\">" + HtmlEscaped(S.Name) +
             "</a> &nbsp; ";
    H += "</p>\n";
    for (const TZarnMeasurementReference& S : Reference) {
        // The anchor goes into both name and id, so the link resolves by either attribute.
        H += "<h2><a name=\"" + UnitsReferenceAnchor(S.Measurement) + "\" id=\"" +
             UnitsReferenceAnchor(S.Measurement) + "\"></a>" + HtmlEscaped(S.Name) + "</h2>\n";
        H += "<p>Storage unit: <b>" + HtmlEscaped(S.StorageUnit) + "</b>. " +
             std::to_string(S.Units.size()) + " units.</p>\n";
        if (!S.Note.empty()) H += "<p>" + HtmlEscaped(S.Note) + "</p>\n";
        // Just short of the full width: a table of exactly the width overshoots it by its
        // border and brings up a sideways scroll bar. The definitions wrap within it.
        H += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"99%\">\n"
             "<tr><th>Name</th><th>US Name</th><th>Abbreviation</th><th>Definition</th></tr>\n";
        for (const TZarnUnitReferenceEntry& E : S.Units) {
            // The user's own units are set apart, in italics with a tag.
            const bool Custom = E.Kind == TZarnUnitDefKind::udCustom;
            // Every text is escaped; a custom name is escaped before the italic tags go around it,
            // so only those tags are markup.
            H += "<tr><td>" +
                 (Custom ? "<i>" + HtmlEscaped(E.Name) + "</i> (custom)" : HtmlEscaped(E.Name)) +
                 "</td><td>" + HtmlEscaped(E.USName) + "</td><td>" + HtmlEscaped(E.Abbrev) +
                 "</td><td>" + HtmlEscaped(E.Definition) + "</td></tr>\n";
        }
        H += "</table>\n";
    }
    H += "</body></html>\n";
    return H;
}

} // namespace zarn
