/*
 * Declares the sixty area units and the area family, whose SetArea and GetArea forward the value
 * with the unit's ordinal as the index into the table of Area.cpp.
 */
#pragma once
// Area units; the stored value is in square metres.
#include "conversion/TableConversion.h"

namespace zarn {

// The order is the table order, because the cast ordinal picks the row. Some members name the same
// size under another name, such as eatSections and eatSqMiles, or eatSqMicrons and
// eatSqMicrometres, so converting between them leaves the number unchanged.
enum class TZarnArea {
    eatSqMetres,
    eatSqCentimetres,
    eatSqMillimetres,
    eatSqKilometres,
    eatHectares,
    eatAres,
    eatSqMicrons,
    eatSqFeet,
    eatSqInches,
    eatSqYards,
    eatSqMiles,
    eatSections,
    eatTownships,
    eatAcres,
    eatRoods,
    eatPerches,
    eatSqPerches,
    eatSqRods,
    eatSqPoles,
    eatSqChains,
    eatSqLinks,
    eatSqFurlongs,
    eatSqFathoms,
    eatCircularMils,
    eatSqMils,
    eatDunams,
    eatTsubo,
    eatTatami,
    eatPyong,
    eatPing,
    eatWah,
    eatNgan,
    eatRai,
    eatCentsArea,
    eatMCM,
    eatCentiares,
    eatDeciares,
    eatDecares,
    eatSqMicrometres,
    eatSqNanometres,
    eatSqPicometres,
    eatSqFemtometres,
    eatBarns,
    eatSqInchesUSSurvey,
    eatSqFeetUSSurvey,
    eatSqMilesUSSurvey,
    eatAcresUSSurvey,
    eatCanadianFootballFieldAreas,
    eatUSFootballFieldAreas,
    eatOlympicSoccerFieldAreas,
    eatHomesteads,
    eatPlanckAreas,
    eatPaperA3,
    eatPaperA4,
    eatPaperA5,
    eatPaperLegal,
    eatPaperLetter,
    eatPaperFoolscap,
    eatMuArea1930,
    eatQingArea1930,
};

class TZarnAreaConversion : public TZarnTableConversion {
public:
    TZarnAreaConversion();
    void SetArea(double Value, TZarnArea Unit) { SetUnitValue(Value, static_cast<int>(Unit)); }
    double GetArea(TZarnArea Unit) { return GetUnitValue(static_cast<int>(Unit)); }
};

} // namespace zarn
