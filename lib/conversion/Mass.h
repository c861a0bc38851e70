/*
 * Declares the mass units, the three mixed units that follow them, and a converter. On top of the
 * table base class, the converter adds plain set and get wrappers and text readers and writers for
 * pounds, stones and ounces.
 */
#pragma once
// Mass units, stored in kilograms; three mixed units (pounds and ounces, stones and
// pounds, stones, pounds and ounces) follow the plain ones.
#include "conversion/TableConversion.h"

namespace zarn {

// Ordinals run from 0 to 75 and are the indices of MassRows, so the order here and there must
// agree.
enum class TZarnMass {
    emtKilograms,
    emtGrams,
    emtMilligrams,
    emtMicrograms,
    emtNanograms,
    emtPicograms,
    emtFemtograms,
    emtTonnes,
    emtKilotonnes,
    emtMegatonnes,
    emtGigatonnes,
    emtPounds,
    emtOunces,
    emtKilopounds,
    emtKips,
    emtStones,
    emtQuarters,
    emtShortQuarters,
    emtTons,
    emtShortTons,
    emtHundredWeights,
    emtShortHundredWeights,
    emtDrams,
    emtTroyPounds,
    emtTroyOunces,
    emtPennyweights,
    emtGrains,
    emtMetricGrains,
    emtCarats,
    emtMassPoints,
    emtScruples,
    emtRomanOunces,
    emtRomanPounds,
    emtLibras,
    emtLibrasMetric,
    emtSlugs,
    emtZentners,
    emtPfund,
    emtLivre,
    emtTolas,
    emtTaelsChina,
    emtTaelsJap,
    emtMomme,
    emtZolotnik,
    emtBerkovets,
    emtPood,
    emtFunt,
    emtLot,
    emtDolya,
    emtQuintals,
    emtQuintalsMetric,
    emtCentners,
    emtCentnersMetric,
    emtCentnersShortMetric,
    emtEarthMasses,
    emtGolfBallMasses,
    emtPingPongBallMasses,
    emtProtonMassUnits,
    emtElectronMassUnits,
    emtNeutronMassUnits,
    emtAtomicMassUnits,
    emtPlanckMasses,
    emtLunaMasses,
    emtSolarMasses,
    emtMarsMasses,
    emtVenusMasses,
    emtDanMass1930,
    emtJinMass1930,
    emtLiangMass1930,
    emtMercuryMasses,
    emtJupiterMasses,
    emtSaturnMasses,
    emtUranusMasses,
    emtNeptuneMasses,
    emtOuncesMetric25,
    emtOuncesMetric30
};

// Ordinal + the number of plain units is the unit index.
enum class TZarnCompositeMass { emtPoundsOunces, emtStonesPounds, emtStonesPoundsOunces };

// SetMass and GetMass cast the enumerator to int and forward it. The text methods take no unit
// argument; their mixed unit is named in the method name.
class TZarnMassConversion : public TZarnTableConversion {
public:
    TZarnMassConversion();
    void SetMass(double Value, TZarnMass Unit) { SetUnitValue(Value, static_cast<int>(Unit)); }
    double GetMass(TZarnMass Unit) { return GetUnitValue(static_cast<int>(Unit)); }

    // Mixed-unit text (MixedUnits.cpp): readers never fail, writers use the formatter.
    void ParsePoundsAndOunces(const std::string& S, double& Pounds, double& Ounces);
    // Fills Stones and Pounds from S through the references, largest part first.
    void ParseStonesAndPounds(const std::string& S, double& Stones, double& Pounds);
    // Three outputs, in stones, pounds and ounces order, matching emtStonesPoundsOunces.
    void ParseStonesPoundsAndOunces(const std::string& S, double& Stones, double& Pounds,
                                    double& Ounces);
    // The three writers mirror the three readers, one for each mixed mass unit, in
    // TZarnCompositeMass order.
    std::string DoubleToPoundsOuncesStr(double Value);
    std::string DoubleToStonesPoundsStr(double Value);
    std::string DoubleToStonesPoundsOuncesStr(double Value);
};

} // namespace zarn
