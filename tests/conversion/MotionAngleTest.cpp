// Velocity, acceleration, angle, angular velocity and acceleration, and solid angle tables:
// anchor conversions, the slope units of the angle family with their failures, and the
// angle family's mixed units.
#include "conversion/Acceleration.h"
#include "conversion/AngleSize.h"
#include "conversion/AngularAcceleration.h"
#include "conversion/AngularVelocity.h"
#include "conversion/SolidAngle.h"
#include "conversion/Velocity.h"
#include "foundation/Errors.h"
#include "foundation/MathStrings.h"

#include "AnchorCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zarn {
namespace {

// Each row gives a label, the value, the unit converted from, the unit to convert to, and the
// expected result. CheckCases runs the rows with the conversion class named in its template
// argument.
TEST(VelocityTable, AnchorConversions) {
    using enum TZarnVelocity;
    // Some rows are cross-checks. 100 km/h is 100 / 1.609344 mph, which is 62.137. The UK and US
    // knots are separate units with different values. One unit of the speed of sound is exactly
    // one Mach.
    const Case<TZarnVelocity> Cases[] = {
        {"UK knot in km/h", 1, evtKnotsUK, evtKilometresPerHr, 1.8537936},
        {"US knot in km/h", 1, evtKnotsUS, evtKilometresPerHr, 1.852},
        {"100 km/h in mph", 100, evtKilometresPerHr, evtMilesPerHr, 62.1371192237334},
        {"MPH in km/h", 1, evtMPH, evtKilometresPerHr, 1.609344},
        {"KPH in km/h", 1, evtKPH, evtKilometresPerHr, 1},
        {"m/s in km/h", 1, evtMetresPerSec, evtKilometresPerHr, 3.6},
        {"km/min in m/s", 1, evtKilometresPerMin, evtMetresPerSec, 16.6666666666667},
        {"ft/min in m/s", 1, evtFeetPerMin, evtMetresPerSec, 0.00508},
        {"ft/s in in/s", 1, evtFeetPerSec, evtInchesPerSec, 12},
        {"in/h in m/s", 1, evtInchesPerHr, evtMetresPerSec, 0.00000705555555555556},
        {"yd/h in m/s", 1, evtYardsPerHr, evtMetresPerSec, 0.000254},
        {"mm/h in m/s", 1, evtMillimetresPerHr, evtMetresPerSec, 2.77777777777778e-7},
        {"cm/s in mm/min", 1, evtCentimetresPerSec, evtMillimetresPerMin, 600},
        {"micron per microsecond in m/s", 1, evtMicronsPerMicrosecond, evtMetresPerSec, 1},
        {"micron per second in mm/s", 1000, evtMicronsPerSec, evtMillimetresPerSec, 1},
        {"Mach in km/h", 1, evtMach, evtKilometresPerHr, 1229},
        {"speed of sound in Mach", 1, evtSpeedOfSound, evtMach, 1},
        {"light in km/s", 1, evtSpeedOfLight, evtKilometresPerSec, 299792.458},
        {"escape velocity in km/s", 1, evtEscapeVelocity, evtKilometresPerSec, 11.186},
        {"mile per minute in mph", 1, evtMilesPerMin, evtMilesPerHr, 60},
        {"Neptune escape in m/s", 1, evtEscapeVelocityNeptune, evtMetresPerSec, 23500},
    };
    CheckCases<TZarnVelocityConversion>(Cases);
}

// g is 9.80665 m/s², and one Gal is 1 cm/s², so g is 980.665 Gal.
TEST(AccelerationTable, AnchorConversions) {
    using enum TZarnAcceleration;
    const Case<TZarnAcceleration> Cases[] = {
        {"g in m/s2", 1, eatGravity, eatMetresPerSec2, 9.80665},
        {"g in Gal", 1, eatGravity, eatGalileos, 980.665},
        {"Gal in mGal", 1, eatGalileos, eatMilligals, 1000},
        {"mGal in microgal", 1, eatMilligals, eatMicrogals, 1000},
        {"Gal in cm/s2", 1, eatGalileos, eatCentimetresPerSec2, 1},
        {"yd/s2 in ft/s2", 1, eatYardsPerSec2, eatFeetPerSec2, 3},
        {"ft/s2 in in/s2", 1, eatFeetPerSec2, eatInchesPerSec2, 12},
        {"m/s2 in mm/s2", 1, eatMetresPerSec2, eatMillimetresPerSec2, 1000},
        {"Jupiter in m/s2", 1, eatGravityJupiter, eatMetresPerSec2, 24.79},
        {"Venus in Uranus", 1, eatGravityVenus, eatGravityUranus, 1},
    };
    CheckCases<TZarnAccelerationConversion>(Cases);
}

// Several rows follow from the size of a circle. An angular mil is 360/6400 = 0.05625°, a binary
// degree is 1/256 of a circle, and a point is 1/32.
TEST(AngleTable, AnchorConversions) {
    using enum TZarnAngleSize;
    // The slope units are not linear. A grade is 100·tan of the angle and per mil is 1000·tan,
    // while the rise ratio is 1/tan. So ratio 2 is atan(0.5) = 26.565°, 30° gives 1/tan 30° =
    // 1.732, and grade 10 is tan 0.1, which is ratio 10. The sign carries through, so -100 % is
    // -45°.
    const Case<TZarnAngleSize> Cases[] = {
        {"degree in minutes", 1, eatDegrees, eatArcMinutes, 60},
        {"degree in seconds", 1, eatDegrees, eatArcSeconds, 3600},
        {"minute in seconds", 1, eatArcMinutes, eatArcSeconds, 60},
        {"circle in degrees", 1, eatCircles, eatDegrees, 360},
        {"turn in degrees", 1, eatTurns, eatDegrees, 360},
        {"semicircle in degrees", 1, eatSemicircles, eatDegrees, 180},
        {"quadrant in degrees", 1, eatQuadrants, eatDegrees, 90},
        {"angular mil in degrees", 1, eatAngularMils, eatDegrees, 0.05625},
        {"circle in angular mils", 1, eatCircles, eatAngularMils, 6400},
        {"centiturn in degrees", 1, eatCentiturns, eatDegrees, 3.6},
        {"milliturn in degrees", 1, eatMilliturns, eatDegrees, 0.36},
        {"turn in centiturns", 1, eatTurns, eatCentiturns, 100},
        {"turn in milliturns", 1, eatTurns, eatMilliturns, 1000},
        {"millidegrees in degrees", 1000, eatMillidegrees, eatDegrees, 1},
        {"degree in microdegrees", 1, eatDegrees, eatMicrodegrees, 1000000},
        {"grads in degrees", 100, eatGrads, eatDegrees, 90},
        {"binary degrees in degrees", 256, eatBinaryDegrees, eatDegrees, 360},
        {"brads in binary degrees", 1, eatBinaryRadians, eatBinaryDegrees, 1},
        {"points in degrees", 32, eatPointsAngle, eatDegrees, 360},
        {"radian in degrees", 1, eatRadians, eatDegrees, 57.2957795130823},
        {"radian in milliradians", 1, eatRadians, eatMilliradians, 1000},
        {"microradians in nanoradians", 1, eatMicroradians, eatNanoradians, 1000},
        // slopes
        {"45 degrees as a grade", 45, eatDegrees, eatGrade, 100},
        {"45 degrees per mil", 45, eatDegrees, eatGradePerMil, 1000},
        {"45 degrees as a rise ratio", 45, eatDegrees, eatRiseRatio, 1},
        {"rise ratio 2 in degrees", 2, eatRiseRatio, eatDegrees, 26.5650511770780},
        {"30 degrees as a rise ratio", 30, eatDegrees, eatRiseRatio, 1.73205080756888},
        {"grade 100 in degrees", 100, eatGrade, eatDegrees, 45},
        {"grade -100 in degrees", -100, eatGrade, eatDegrees, -45},
        {"rise ratio -1 in degrees", -1, eatRiseRatio, eatDegrees, -45},
        {"grade 50 per mil", 50, eatGrade, eatGradePerMil, 500},
        {"grade 10 as a rise ratio", 10, eatGrade, eatRiseRatio, 10},
    };
    // The slope rows pass through the same CheckCases as the linear ones.
    CheckCases<TZarnAngleSizeConversion>(Cases);
}

// A zero grade and a zero angle must convert to exactly 0.0, with no error from the tangent or its
// inverse.
TEST(AngleTable, GradeOfZeroIsFlat) {
    TZarnAngleSizeConversion A;
    EXPECT_EQ(A.Convert(0, static_cast<int>(TZarnAngleSize::eatGrade),
                        static_cast<int>(TZarnAngleSize::eatDegrees)),
              0.0);
    EXPECT_EQ(A.Convert(0, static_cast<int>(TZarnAngleSize::eatDegrees),
                        static_cast<int>(TZarnAngleSize::eatGradePerMil)),
              0.0);
}

// The fields are a label, the value, the unit it is given in, and the unit that must refuse it.
struct TFailCase {
    const char* What;
    double Value;
    TZarnAngleSize In;
    TZarnAngleSize Out;
};

// 2250 degrees is 25 right angles; stored as the nearest double its cosine is below the
// angle times 1e-17, so the guarded tangent refuses it.
TEST(AngleTable, TangentOfARightAngleMultipleRaisesDivisionByZero) {
    using enum TZarnAngleSize;
    // Every input is a right angle or an odd multiple of one: 90°, -90°, 270°, 2250°, and one
    // quadrant, which is 90°. Each is tried against every slope unit.
    const TFailCase Cases[] = {
        {"as a grade", 2250, eatDegrees, eatGrade},
        {"as a grade per mil", 2250, eatDegrees, eatGradePerMil},
        {"as a rise ratio", 2250, eatDegrees, eatRiseRatio},
        {"90 degrees as a grade", 90, eatDegrees, eatGrade},
        {"-90 degrees as a grade per mil", -90, eatDegrees, eatGradePerMil},
        {"270 degrees as a grade", 270, eatDegrees, eatGrade},
        {"a quadrant as a rise ratio", 1, eatQuadrants, eatRiseRatio},
    };
    // The stored value is set before the loop. Convert must leave it alone even when it throws.
    TZarnAngleSizeConversion A;
    A.SetValue(0.25);
    for (const auto& K : Cases) {
        try {
            A.Convert(K.Value, static_cast<int>(K.In), static_cast<int>(K.Out));
            ADD_FAILURE() << K.What << ": no error";
        } catch (const EZarnMathError& E) {
            // The message must match the literal text and also the text MathText gives for the
            // object's language.
            EXPECT_STREQ(E.what(), "Division by Zero") << K.What;
            EXPECT_EQ(E.what(), MathText(A.GetLanguage(), TZarnResMath::emtDivideByZero));
        }
        EXPECT_EQ(A.GetValue(), 0.25) << K.What;
    }
}

// The formulas themselves, at the exact extended right angle no double can hold.
class TAngleFormulas : public TZarnAngleSizeConversion {
public:
    // From exposes the protected formula that turns a stored value into Unit. The stored value is
    // in radians, as PiExt/4 giving a grade of 100 shows.
    Extended From(TZarnAngleSize Unit, Extended V) {
        return FormulaFromStorage(static_cast<int>(Unit), V);
    }
};

// ±PiExt/2 is exactly vertical in extended precision. The formulas themselves must refuse it, not
// only the guarded conversion path.
TEST(AngleTable, TangentAtExactRightAngleRaisesDivisionByZero) {
    using enum TZarnAngleSize;
    TAngleFormulas A;
    for (TZarnAngleSize U : {eatGrade, eatGradePerMil, eatRiseRatio}) {
        EXPECT_THROW(A.From(U, PiExt / 2), EZarnMathError);
        EXPECT_THROW(A.From(U, -PiExt / 2), EZarnMathError);
    }
    EXPECT_NEAR(static_cast<double>(A.From(eatGrade, PiExt / 4)), 100, 1e-12);
}

// 89.9999° is 0.0001° short of vertical, which is 1.745e-6 rad. Its tangent is about 572957.795,
// so the grade is about 57295779.5 %, and it must still convert.
TEST(AngleTable, SteepAnglesShortOfVerticalStillConvert) {
    using enum TZarnAngleSize;
    TZarnAngleSizeConversion A;
    // 89.9999 degrees: a grade of about 57295780 %.
    EXPECT_NEAR(A.Convert(89.9999, static_cast<int>(eatDegrees), static_cast<int>(eatGrade)) /
                    57295779.5,
                1.0, 1e-6);
}

// A rise ratio is 1/tan. A ratio of 0 and a flat angle both divide by zero, and here that is
// reported as an EZarnFloatError with a fault code, not as an EZarnMathError.
TEST(AngleTable, RiseRatioOfZeroRaisesFloatDivisionByZero) {
    using enum TZarnAngleSize;
    TZarnAngleSizeConversion A;
    A.SetAngleSize(10, eatDegrees);
    const double Stored = A.GetValue();
    // A rise ratio of 0 entered
    try {
        // The refused set must not touch the 10° stored just before it.
        A.SetAngleSize(0, eatRiseRatio);
        ADD_FAILURE() << "rise ratio 0 accepted";
    } catch (const EZarnFloatError& E) {
        EXPECT_EQ(E.Fault(), TZarnFloatFault::ffZeroDivide);
    }
    EXPECT_EQ(A.GetValue(), Stored);
    // A flat angle read back as a rise ratio
    A.SetAngleSize(0, eatDegrees);
    try {
        // The flat angle was accepted when set. Only reading it back as a rise ratio fails.
        A.GetAngleSize(eatRiseRatio);
        ADD_FAILURE() << "flat angle read as a rise ratio";
    } catch (const EZarnFloatError& E) {
        EXPECT_EQ(E.Fault(), TZarnFloatFault::ffZeroDivide);
    }
    // Grades of a flat angle are fine.
    EXPECT_EQ(A.GetAngleSize(eatGrade), 0.0);
}

// The 23 plain units take indices 0 to 22, and the two mixed units follow at 23 and 24.
TEST(AngleTable, MixedUnitsAreListedLastAndIgnoredBySetter) {
    using enum TZarnAngleSize;
    TZarnAngleSizeConversion A;
    EXPECT_EQ(A.NoUnits(), 25);
    EXPECT_EQ(A.NoPlainUnits(), 23);
    EXPECT_EQ(A.GetUnit(23), "Degrees / Minutes");
    EXPECT_EQ(A.GetUnit(24), "Degrees / Minutes / Seconds");
    EXPECT_EQ(A.GetAbbrev(23), "° / ''");
    EXPECT_EQ(A.GetAbbrev(24), "° / '' / \"");
    // UnitList(true) includes the mixed units, and each entry pairs a name with its index.
    const TZarnList Units = A.UnitList(true);
    ASSERT_EQ(Units.size(), 25u);
    EXPECT_EQ(Units.back(), (TZarnListEntry{"Degrees / Minutes / Seconds", 24}));

    A.SetAngleSize(30, eatDegrees);
    const double Stored = A.GetValue();
    // Setting a value with a mixed unit changes nothing. Reading with a mixed unit returns the
    // stored value unconverted.
    for (int Mixed : {23, 24}) {
        A.SetAngleSize(99, static_cast<TZarnAngleSize>(Mixed));
        EXPECT_EQ(A.GetValue(), Stored) << Mixed;
        EXPECT_EQ(A.GetAngleSize(static_cast<TZarnAngleSize>(Mixed)), Stored) << Mixed;
    }
}

// One revolution is 360°, or 2π rad. So 1 rpm is 6 °/s, and 60000 rpm is 1000 rev/s, which is 2π
// rad/ms.
TEST(AngularVelocityTable, AnchorConversions) {
    using enum TZarnAngularVelocity;
    const Case<TZarnAngularVelocity> Cases[] = {
        {"rpm in degrees per second", 1, eatRevPerMin, eatDegreesPerSec, 6},
        {"RPMs in rpm", 1, eatRPM, eatRevPerMin, 1},
        {"rps in rpm", 1, eatRevPerSec, eatRevPerMin, 60},
        {"rps in rad/s", 1, eatRevPerSec, eatRadiansPerSec, 6.28318530717959},
        {"rph in degrees per hour", 1, eatRevPerHr, eatDegreesPerHr, 360},
        {"degree per second in per minute", 1, eatDegreesPerSec, eatDegreesPerMin, 60},
        {"rad/min in rad/s", 60, eatRadiansPerMin, eatRadiansPerSec, 1},
        {"rad/h in rad/min", 60, eatRadiansPerHr, eatRadiansPerMin, 1},
        {"rad/s in degrees per second", 1, eatRadiansPerSec, eatDegreesPerSec, 57.2957795130823},
        // a millisecond and a microsecond are shorter than a second
        {"rad/ms in rad/s", 1, eatRadiansPerMillisecond, eatRadiansPerSec, 1000},
        {"rad/us in rad/s", 1, eatRadiansPerMicrosecond, eatRadiansPerSec, 1000000},
        {"rad/us in rad/ms", 1, eatRadiansPerMicrosecond, eatRadiansPerMillisecond, 1000},
        {"deg/ms in deg/s", 1, eatDegreesPerMillisecond, eatDegreesPerSec, 1000},
        {"deg/us in deg/s", 1, eatDegreesPerMicrosecond, eatDegreesPerSec, 1000000},
        {"deg/ms in rad/s", 1, eatDegreesPerMillisecond, eatRadiansPerSec, 17.4532925199433},
        {"deg/us in rad/s", 1, eatDegreesPerMicrosecond, eatRadiansPerSec, 17453.2925199433},
        {"rpm in rad/ms", 60000, eatRevPerMin, eatRadiansPerMillisecond, 6.28318530717959},
        {"rad/s in deg/ms", 1, eatRadiansPerSec, eatDegreesPerMillisecond, 0.0572957795130823},
    };
    CheckCases<TZarnAngularVelocityConversion>(Cases);
}

// 1 rpm/s is 6 °/s², and one revolution per s² is 60 rpm/s.
TEST(AngularAccelerationTable, AnchorConversions) {
    using enum TZarnAngularAcceleration;
    const Case<TZarnAngularAcceleration> Cases[] = {
        {"rps2 in degrees", 1, eatRevPerSec2, eatDegreesPerSec2, 360},
        {"rpm/s in degrees", 1, eatRPMPerSec, eatDegreesPerSec2, 6},
        {"rps2 in rpm/s", 1, eatRevPerSec2, eatRPMPerSec, 60},
        {"rad/s2 in degrees", 1, eatRadiansPerSec2, eatDegreesPerSec2, 57.2957795130823},
    };
    CheckCases<TZarnAngularAccelerationConversion>(Cases);
}

TEST(SolidAngleTable, AnchorConversions) {
    using enum TZarnSolidAngle;
    const Case<TZarnSolidAngle> Cases[] = {
        {"sphere in sr", 1, saSpheres, saSteradians, 12.5663706143592},
        {"spat in spheres", 1, saSpats, saSpheres, 1},
        {"sphere in hemispheres", 1, saSpheres, saHemispheres, 2},
        {"hemisphere in sr", 1, saHemispheres, saSteradians, 6.28318530717959},
        {"sr in square degrees", 1, saSteradians, saSquareDegrees, 3282.80635001174},
        {"sphere in square degrees", 1, saSpheres, saSquareDegrees, 41252.9612494193},
        {"sr in csr", 1, saSteradians, saCentisteradians, 100},
        {"csr in msr", 1, saCentisteradians, saMillisteradians, 10},
    };
    CheckCases<TZarnSolidAngleConversion>(Cases);
}

// These counts show how many units each table exposes through NoUnits.
TEST(MotionAngleTables, UnitCountsAndNames) {
    EXPECT_EQ(TZarnVelocityConversion().NoUnits(), 43);
    EXPECT_EQ(TZarnAccelerationConversion().NoUnits(), 19);
    EXPECT_EQ(TZarnAngularVelocityConversion().NoUnits(), 14);
    EXPECT_EQ(TZarnAngularAccelerationConversion().NoUnits(), 4);
    EXPECT_EQ(TZarnSolidAngleConversion().NoUnits(), 7);

    TZarnVelocityConversion V;
    EXPECT_EQ(V.GetUnit(0), "Metres per Second");
    EXPECT_EQ(V.GetAbbrev(10), "µ/µs");
    // Switching the language changes the names in place, for example "Metres" to "Meters".
    V.SetLanguage(TZarnLanguage::elEnglishUS);
    EXPECT_EQ(V.GetUnit(0), "Meters per Second");
    EXPECT_EQ(V.GetUnit(15), "Feet per Second");
    // Units without an abbreviation show their name when asked to.
    const TZarnList Abbrevs = V.AbbrevList(true, true);
    EXPECT_EQ(Abbrevs[28].Text, "Speed of Sound (Dry Air at Sea Level)");
    EXPECT_EQ(Abbrevs[27].Text, "c");
}

} // namespace
} // namespace zarn
