#pragma once
// Angle units, stored in radians. Grades and rise ratios are slopes, converted through the
// arc tangent and the guarded tangent.
#include "conversion/TableConversion.h"

namespace zarn {

enum class TZarnAngleSize {
    eatRadians,
    eatMilliradians,
    eatMicroradians,
    eatNanoradians,
    eatDegrees,
    eatGrads,
    eatArcMinutes,
    eatArcSeconds,
    eatMillidegrees,
    eatMicrodegrees,
    eatBinaryDegrees,
    eatBinaryRadians,
    eatPointsAngle,
    eatGrade,
    eatGradePerMil,
    eatRiseRatio,
    eatCircles,
    eatSemicircles,
    eatQuadrants,
    eatAngularMils,
    eatTurns,
    eatCentiturns,
    eatMilliturns
};

// Mixed units; ordinal + the number of plain units is the unit index.
enum class TZarnCompositeAngleSize { eatDegreesMinutes, eatDegreesMinutesSeconds };

class TZarnAngleSizeConversion : public TZarnTableConversion {
public:
    TZarnAngleSizeConversion();
    void SetAngleSize(double Value, TZarnAngleSize Unit) {
        SetUnitValue(Value, static_cast<int>(Unit));
    }
    double GetAngleSize(TZarnAngleSize Unit) { return GetUnitValue(static_cast<int>(Unit)); }

    // Mixed-unit text (MixedUnits.cpp): readers never fail, writers use the formatter.
    void ParseDegreesAndMinutes(const std::string& S, double& Degrees, double& Minutes);
    void ParseDegreesMinutesAndSeconds(const std::string& S, double& Degrees, double& Minutes,
                                       double& Seconds);
    std::string DoubleToDegreesMinutesStr(double Value);
    std::string DoubleToDegreesMinutesSecondsStr(double Value);

protected:
    Extended FormulaToStorage(int Unit, Extended X) override;
    Extended FormulaFromStorage(int Unit, Extended V) override;

private:
    Extended Tangent(Extended V) const;
};

} // namespace zarn
