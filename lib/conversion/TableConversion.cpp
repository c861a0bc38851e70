/*
 * Converts between units that are rows of a table, using one shared value stored in the storage
 * unit. Each unit converts to and from that value by a factor, by a reciprocal, or by a formula
 * supplied by a subclass. Unit indices run over the plain rows first, then the mixed units, then
 * custom units added at run time; CustomUnit and MixedUnit map an index back to its entry or
 * return null. Setting writes through SetValue and getting reads through GetValue, so Convert
 * saves and restores the stored value when it cannot convert directly. Names and abbreviations
 * come from resources built from the rows, and events can rewrite them.
 */
#include "conversion/TableConversion.h"

#include "foundation/Errors.h"
#include "foundation/MathStrings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zarn {

namespace {

// Divisors smaller than this count as zero (the double zero threshold).
constexpr Extended DivisorThreshold = 5e-250L;

} // namespace

// Keeps spans to the rows and mixed units rather than copies, so both must outlive the object.
TZarnTableConversion::TZarnTableConversion(std::span<const TZarnUnitRow> Rows,
                                           std::span<const TZarnMixedUnit> Mixed)
    : FRows(Rows), FMixed(Mixed), FResources(std::make_unique<TZarnUnitResources>(Rows)) {
    // Scans downward so the last assignment wins: it is the lowest-index factor-1 row. With Watts
    // at 0 and Joules per Second at 14, FStorageUnit ends as 0. If no row has factor 1,
    // FStorageUnit keeps its initial value.
    for (int U = NoPlainUnits() - 1; U >= 0; --U)
        if (Row(U).Kind == TZarnUnitKind::ukFactor && Row(U).Factor == 1) FStorageUnit = U;
    // One hidden flag per unit. The custom list is still empty here, so this sizes the flags for
    // the built-in units only.
    SizeHidden(TZarnTableConversion::NoUnits());
}

TZarnTableConversion::~TZarnTableConversion() {
    // Listeners that test this object's identity must hear of its end while it is whole.
    NotifyDestroyed();
    // Released only after the notice, so anything a listener calls during it still finds the
    // resources.
    FResources.reset();
}

int TZarnTableConversion::NoUnits() const {
    return NoBuiltInUnits() + NoCustomUnits();
}

// Custom units follow the built-in ones. With 51 built-in units, index 51 is FCustom[0], while 50
// and anything past the last custom row give null.
const TZarnCustomUnitRow* TZarnTableConversion::CustomUnit(int Unit) const {
    const int I = Unit - NoBuiltInUnits();
    if (I < 0 || I >= NoCustomUnits()) return nullptr;
    return &FCustom[static_cast<std::size_t>(I)];
}

// Keeps hidden flags across the swap: built-in ones by index, custom ones by Key, because a custom
// unit's index can change with the new list. Every new row whose Key was hidden before is hidden
// again, including each row that shares a duplicated Key.
void TZarnTableConversion::SetCustomUnits(std::vector<TZarnCustomUnitRow> Rows) {
    std::vector<int> HiddenKeys;
    for (int I = NoBuiltInUnits(); I < NoUnits(); ++I)
        if (GetHidden(I)) HiddenKeys.push_back(CustomUnit(I)->Key);
    std::vector<bool> BuiltInHidden;
    for (int I = 0; I < NoBuiltInUnits(); ++I)
        BuiltInHidden.push_back(GetHidden(I));
    // Comes only after both records are taken, because from here CustomUnit reads the new rows.
    FCustom = std::move(Rows);
    SizeHidden(NoUnits());
    for (int I = 0; I < NoBuiltInUnits(); ++I)
        SetHidden(I, BuiltInHidden[static_cast<std::size_t>(I)]);
    for (int I = NoBuiltInUnits(); I < NoUnits(); ++I)
        if (std::find(HiddenKeys.begin(), HiddenKeys.end(), CustomUnit(I)->Key) != HiddenKeys.end())
            SetHidden(I, true);
}

// Mixed units follow the plain rows. With 20 plain units, index 20 is the first mixed unit, and
// indices below 20 or past the last mixed unit give null.
const TZarnMixedUnit* TZarnTableConversion::MixedUnit(int Unit) const {
    const int I = Unit - NoPlainUnits();
    if (I < 0 || I >= NoMixedUnits()) return nullptr;
    return &FMixed[static_cast<std::size_t>(I)];
}

// Returns the component plain-unit indices, largest first, or an empty vector for any index that
// is not a mixed unit.
std::vector<int> TZarnTableConversion::Components(int MixedUnit) const {
    const TZarnMixedUnit* U = TZarnTableConversion::MixedUnit(MixedUnit);
    if (!U) return {};
    const std::span<const int> List = U->ComponentList();
    return {List.begin(), List.end()};
}

// Joins the components' names with " / ", recursing through GetUnit so that OnGetUnitName fires
// once for each component and once more for the joined text. Custom units take their name from
// UnitName, which picks the US name when one is set.
std::string TZarnTableConversion::GetUnit(int Unit) {
    std::string Text;
    if (const TZarnMixedUnit* Mixed = MixedUnit(Unit)) {
        // A mixed unit reads as its components, so their language and events apply.
        for (int Part : Mixed->ComponentList()) {
            if (!Text.empty()) Text += " / ";
            Text += GetUnit(Part);
        }
    } else if (CustomUnit(Unit)) {
        Text = UnitName(GetLanguage(), Unit);
    } else {
        Text = FResources->GetName(GetLanguage(), Unit);
    }
    if (OnGetUnitName) OnGetUnitName(*this, Unit, Text);
    return Text;
}

// Works like GetUnit but for abbreviations. A custom unit uses its Abbrev field unchanged, and
// OnGetAbbrev may rewrite each part and then the whole.
std::string TZarnTableConversion::GetAbbrev(int Unit) {
    std::string Text;
    if (const TZarnMixedUnit* Mixed = MixedUnit(Unit)) {
        for (int Part : Mixed->ComponentList()) {
            if (!Text.empty()) Text += " / ";
            Text += GetAbbrev(Part);
        }
    } else if (const TZarnCustomUnitRow* Custom = CustomUnit(Unit)) {
        Text = Custom->Abbrev;
    } else {
        Text = FResources->GetAbbrev(GetLanguage(), Unit);
    }
    if (OnGetAbbrev) OnGetAbbrev(*this, Unit, Text);
    return Text;
}

// Builds the name for a given language without firing events. A custom unit's USName is used only
// for English (US) and only when it is not empty; otherwise its Name is used.
std::string TZarnTableConversion::UnitName(TZarnLanguage Language, int Unit) const {
    if (const TZarnCustomUnitRow* Custom = CustomUnit(Unit))
        return Language == TZarnLanguage::elEnglishUS && !Custom->USName.empty() ? Custom->USName
                                                                                 : Custom->Name;
    if (const TZarnMixedUnit* Mixed = MixedUnit(Unit)) {
        std::string Text;
        for (int Part : Mixed->ComponentList()) {
            if (!Text.empty()) Text += " / ";
            Text += FResources->GetName(Language, Part);
        }
        return Text;
    }
    return FResources->GetName(Language, Unit);
}

// Always uses the international English abbreviations and fires no events, so the result does not
// change with the current language.
std::string TZarnTableConversion::UnitAbbrev(int Unit) const {
    if (const TZarnCustomUnitRow* Custom = CustomUnit(Unit)) return Custom->Abbrev;
    if (const TZarnMixedUnit* Mixed = MixedUnit(Unit)) {
        std::string Text;
        for (int Part : Mixed->ComponentList()) {
            if (!Text.empty()) Text += " / ";
            Text += FResources->GetAbbrev(TZarnLanguage::elEnglishInt, Part);
        }
        return Text;
    }
    return FResources->GetAbbrev(TZarnLanguage::elEnglishInt, Unit);
}

// Pairs each unit's display name with its index, skipping hidden units unless ReturnAll is set.
// Hidden units are left out rather than renumbered, so callers must use the stored index, not the
// list position.
TZarnList TZarnTableConversion::UnitList(bool ReturnAll) {
    TZarnList List;
    const int Count = NoUnits();
    List.reserve(static_cast<std::size_t>(Count));
    for (int I = 0; I < Count; ++I)
        if (ReturnAll || !GetHidden(I)) List.push_back({GetUnit(I), I});
    return List;
}

// With SubsUnit set, an empty abbreviation is replaced by the unit's name: Pairs in the quantity
// table lists as its name rather than "".
TZarnList TZarnTableConversion::AbbrevList(bool ReturnAll, bool SubsUnit) {
    TZarnList List;
    const int Count = NoUnits();
    List.reserve(static_cast<std::size_t>(Count));
    for (int I = 0; I < Count; ++I) {
        if (!ReturnAll && GetHidden(I)) continue;
        std::string Text = GetAbbrev(I);
        if (SubsUnit && Text.empty()) Text = GetUnit(I);
        List.push_back({std::move(Text), I});
    }
    return List;
}

// A custom unit first maps the value onto its base unit (Factor * Value + Offset), then converts
// that into storage. Any other index past the plain rows, mixed units included, leaves the stored
// value unchanged.
void TZarnTableConversion::SetUnitValue(double Value, int Unit) {
    if (const TZarnCustomUnitRow* Custom = CustomUnit(Unit)) {
        SetValue(ToDouble(ToStorage(Custom->Base, Custom->Factor * Value + Custom->Offset)));
        return;
    }
    if (Unit < 0 || Unit >= NoPlainUnits()) return;
    SetValue(ToDouble(ToStorage(Unit, Value)));
}

// An index outside every range returns the stored value as it is. A custom unit applies its line
// in reverse, (base value - Offset) / Factor, and then AdjustResult.
double TZarnTableConversion::GetUnitValue(int Unit) {
    if (const TZarnCustomUnitRow* Custom = CustomUnit(Unit)) {
        const Extended InBase = FromStorage(Custom->Base, GetValue());
        return AdjustResult(Unit, ToDouble((InBase - Custom->Offset) / Custom->Factor));
    }
    if (Unit < 0 || Unit >= NoPlainUnits()) return GetValue();
    const TZarnUnitRow& R = Row(Unit);
    // The storage unit hands back the stored value untouched.
    if (R.Kind == TZarnUnitKind::ukFactor && R.Factor == 1 && (R.Inverse == 0 || R.Inverse == 1))
        return GetValue();
    // Converts in Extended and narrows to double only once, before AdjustResult sees the result.
    return AdjustResult(Unit, ToDouble(FromStorage(Unit, GetValue())));
}

// A factor row multiplies (2 kW gives 2000 W). A reciprocal row uses Reciprocal, and any other
// kind goes to the subclass formula.
Extended TZarnTableConversion::ToStorage(int Unit, Extended X) {
    const TZarnUnitRow& R = Row(Unit);
    if (R.Kind == TZarnUnitKind::ukFactor) return X * R.Factor;
    if (R.Kind == TZarnUnitKind::ukReciprocal) return Reciprocal(R, X);
    return FormulaToStorage(Unit, X);
}

Extended TZarnTableConversion::FromStorage(int Unit, Extended V) {
    const TZarnUnitRow& R = Row(Unit);
    // When a row gives its inverse, the value is multiplied by it instead of divided by the
    // factor. 2 W in joules per minute is 2 * 60 = 120.
    if (R.Kind == TZarnUnitKind::ukFactor) return R.Inverse != 0 ? V * R.Inverse : V / R.Factor;
    if (R.Kind == TZarnUnitKind::ukReciprocal) return Reciprocal(R, V);
    return FormulaFromStorage(Unit, V);
}

double TZarnTableConversion::Convert(double Value, int InUnit, int OutUnit) {
    // A custom unit converts in extended precision all the way, without storing a double on
    // the way; a custom unit and the unit it rests on (or two on one unit) without the
    // storage unit between them: 3 Gas Mark is 163 Celsius exactly.
    const TZarnCustomUnitRow* In = CustomUnit(InUnit);
    const TZarnCustomUnitRow* Out = CustomUnit(OutUnit);
    const int InBase = In ? In->Base : InUnit;
    const int OutBase = Out ? Out->Base : OutUnit;
    // The direct path needs both ends to rest on plain rows. A custom unit whose base is out of
    // range falls through to the set-then-get path below.
    if ((In || Out) && InBase >= 0 && InBase < NoPlainUnits() && OutBase >= 0 &&
        OutBase < NoPlainUnits()) {
        const Extended X = In ? In->Factor * Value + In->Offset : Extended{Value};
        // With In Factor 2, Offset 10 and Value 3, X is 16. If the out unit is that same base, 16
        // is the answer without going through storage.
        const Extended Y = InBase == OutBase ? X : FromStorage(OutBase, ToStorage(InBase, X));
        return AdjustResult(OutUnit, ToDouble(Out ? (Y - Out->Offset) / Out->Factor : Y));
    }
    // Both conversions run through the shared stored value, so it is saved first and put back
    // whether the conversion returns or throws.
    const double Saved = GetValue();
    double Result;
    try {
        SetUnitValue(Value, InUnit);
        Result = GetUnitValue(OutUnit);
    } catch (...) {
        SetValue(Saved);
        throw;
    }
    SetValue(Saved);
    return Result;
}

Extended TZarnTableConversion::Reciprocal(const TZarnUnitRow& R, Extended D) const {
    if (std::isnan(D) || std::fabs(D) < DivisorThreshold)
        throw EZarnMathError(MathText(GetLanguage(), TZarnResMath::emtDivideByZero));
    return R.Factor / (D * R.Inverse);
}

// A table whose rows include the formula kind must come from a subclass that overrides this and
// FormulaFromStorage; reaching the base version throws.
Extended TZarnTableConversion::FormulaToStorage(int, Extended) {
    throw std::logic_error("formula row without a formula");
}

Extended TZarnTableConversion::FormulaFromStorage(int, Extended) {
    throw std::logic_error("formula row without a formula");
}

// Hook applied to converted results; the base version returns them unchanged.
double TZarnTableConversion::AdjustResult(int, double Result) {
    return Result;
}

} // namespace zarn
