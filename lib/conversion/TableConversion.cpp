#include "conversion/TableConversion.h"

#include "foundation/Errors.h"
#include "foundation/MathStrings.h"

#include <cmath>
#include <stdexcept>

namespace zarn {

namespace {

// Divisors smaller than this count as zero (the double zero threshold).
constexpr Extended DivisorThreshold = 5e-250L;

} // namespace

TZarnTableConversion::TZarnTableConversion(std::span<const TZarnUnitRow> Rows,
                                           std::span<const TZarnMixedUnit> Mixed)
    : FRows(Rows), FMixed(Mixed), FResources(std::make_unique<TZarnUnitResources>(Rows)) {
    for (int U = NoPlainUnits() - 1; U >= 0; --U)
        if (Row(U).Kind == TZarnUnitKind::ukFactor && Row(U).Factor == 1) FStorageUnit = U;
    SizeHidden(TZarnTableConversion::NoUnits());
}

TZarnTableConversion::~TZarnTableConversion() {
    // Listeners that test this object's identity must hear of its end while it is whole.
    NotifyDestroyed();
    FResources.reset();
}

int TZarnTableConversion::NoUnits() const {
    return NoPlainUnits() + NoMixedUnits();
}

const TZarnMixedUnit* TZarnTableConversion::MixedUnit(int Unit) const {
    const int I = Unit - NoPlainUnits();
    if (I < 0 || I >= NoMixedUnits()) return nullptr;
    return &FMixed[static_cast<std::size_t>(I)];
}

std::vector<int> TZarnTableConversion::Components(int MixedUnit) const {
    const TZarnMixedUnit* U = TZarnTableConversion::MixedUnit(MixedUnit);
    if (!U) return {};
    const std::span<const int> List = U->ComponentList();
    return {List.begin(), List.end()};
}

std::string TZarnTableConversion::GetUnit(int Unit) {
    std::string Text;
    if (const TZarnMixedUnit* Mixed = MixedUnit(Unit)) {
        // A mixed unit reads as its components, so their language and events apply.
        for (int Part : Mixed->ComponentList()) {
            if (!Text.empty()) Text += " / ";
            Text += GetUnit(Part);
        }
    } else {
        Text = FResources->GetName(GetLanguage(), Unit);
    }
    if (OnGetUnitName) OnGetUnitName(*this, Unit, Text);
    return Text;
}

std::string TZarnTableConversion::GetAbbrev(int Unit) {
    std::string Text;
    if (const TZarnMixedUnit* Mixed = MixedUnit(Unit)) {
        for (int Part : Mixed->ComponentList()) {
            if (!Text.empty()) Text += " / ";
            Text += GetAbbrev(Part);
        }
    } else {
        Text = FResources->GetAbbrev(GetLanguage(), Unit);
    }
    if (OnGetAbbrev) OnGetAbbrev(*this, Unit, Text);
    return Text;
}

TZarnList TZarnTableConversion::UnitList(bool ReturnAll) {
    TZarnList List;
    const int Count = NoUnits();
    List.reserve(static_cast<std::size_t>(Count));
    for (int I = 0; I < Count; ++I)
        if (ReturnAll || !GetHidden(I)) List.push_back({GetUnit(I), I});
    return List;
}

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

void TZarnTableConversion::SetUnitValue(double Value, int Unit) {
    if (Unit < 0 || Unit >= NoPlainUnits()) return;
    const TZarnUnitRow& R = Row(Unit);
    const Extended X = Value;
    Extended Stored;
    if (R.Kind == TZarnUnitKind::ukFactor)
        Stored = X * R.Factor;
    else if (R.Kind == TZarnUnitKind::ukReciprocal)
        Stored = Reciprocal(R, X);
    else
        Stored = FormulaToStorage(Unit, X);
    SetValue(ToDouble(Stored));
}

double TZarnTableConversion::GetUnitValue(int Unit) {
    if (Unit < 0 || Unit >= NoPlainUnits()) return GetValue();
    const TZarnUnitRow& R = Row(Unit);
    // The storage unit hands back the stored value untouched.
    if (R.Kind == TZarnUnitKind::ukFactor && R.Factor == 1 && (R.Inverse == 0 || R.Inverse == 1))
        return GetValue();
    const Extended V = GetValue();
    Extended Result;
    if (R.Kind == TZarnUnitKind::ukFactor)
        Result = R.Inverse != 0 ? V * R.Inverse : V / R.Factor;
    else if (R.Kind == TZarnUnitKind::ukReciprocal)
        Result = Reciprocal(R, V);
    else
        Result = FormulaFromStorage(Unit, V);
    return AdjustResult(Unit, ToDouble(Result));
}

double TZarnTableConversion::Convert(double Value, int InUnit, int OutUnit) {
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

Extended TZarnTableConversion::FormulaToStorage(int, Extended) {
    throw std::logic_error("formula row without a formula");
}

Extended TZarnTableConversion::FormulaFromStorage(int, Extended) {
    throw std::logic_error("formula row without a formula");
}

double TZarnTableConversion::AdjustResult(int, double Result) {
    return Result;
}

} // namespace zarn
