/*
 * Declares the time units, the mixed hour, minute and second units, and a class that reaches the
 * table setter and getter through typed enum values.
 */
#pragma once
// Units of time: stored in days; calendar and planetary periods use fixed mean lengths.
#include "conversion/TableConversion.h"

namespace zarn {

// Each ordinal is a row of TimeRows and so a unit index; ettDays (11) is the unit stored. New
// values go after ettCenturies364 (62), so that the existing indices and the mixed units' place
// after them hold.
enum class TZarnTime {
    ettSeconds,
    ettMilliseconds,
    ettMicroseconds,
    ettNanoseconds,
    ettPicoseconds,
    ettFemtoseconds,
    ettKiloseconds,
    ettMegaseconds,
    ettGigaseconds,
    ettMinutes,
    ettHours,
    ettDays,
    ettDaysSidereal,
    ettWeeks,
    ettFortnights,
    ettMonths,
    ettMonths28,
    ettMonths30,
    ettMonthsSidereal,
    ettYears,
    ettYearsSidereal,
    ettYears360,
    ettYears365,
    ettYearsGregorian,
    ettYearsJulian,
    ettDecades,
    ettDecadesSidereal,
    ettDecades360,
    ettDecades365,
    ettDecadesGregorian,
    ettDecadesJulian,
    ettCenturies,
    ettCenturiesSidereal,
    ettCenturies360,
    ettCenturies365,
    ettCenturiesGregorian,
    ettCenturiesJulian,
    ettMarsYears,
    ettMarsDaysSolar,
    ettMarsDaysSidereal,
    ettVenusYears,
    ettVenusDaysSolar,
    ettVenusDaysSidereal,
    ettLunaDaysSolar,
    ettLunaDaysSidereal,
    ettMercuryYears,
    ettMercuryDaysSolar,
    ettMercuryDaysSidereal,
    ettJupiterYears,
    ettJupiterDaysSolar,
    ettJupiterDaysSidereal,
    ettSaturnYears,
    ettSaturnDaysSolar,
    ettSaturnDaysSidereal,
    ettUranusYears,
    ettUranusDaysSolar,
    ettUranusDaysSidereal,
    ettNeptuneYears,
    ettNeptuneDaysSolar,
    ettNeptuneDaysSidereal,
    ettYears364,
    ettDecades364,
    ettCenturies364
};

// Mixed units; ordinal + the number of plain units is the unit index.
enum class TZarnCompositeTime {
    // With 63 plain units, ettHoursMinutes is unit 63, ettHoursMinutesSeconds 64,
    // ettDaysHoursMinutesSeconds 65 and ettMinutesSeconds 66. These sums are what ReadMixed or
    // WriteMixed take, not the bare ordinals.
    ettHoursMinutes,
    ettHoursMinutesSeconds,
    ettDaysHoursMinutesSeconds,
    ettMinutesSeconds
};

class TZarnTimeConversion : public TZarnTableConversion {
public:
    TZarnTimeConversion();
    // Value is taken in Unit and kept in days: SetTime(2, ettHours) followed by
    // GetTime(ettMinutes) gives 120.
    void SetTime(double Value, TZarnTime Unit) { SetUnitValue(Value, static_cast<int>(Unit)); }
    double GetTime(TZarnTime Unit) { return GetUnitValue(static_cast<int>(Unit)); }

    // Mixed-unit text (MixedUnits.cpp): readers never fail, writers use the formatter.
    void ParseHoursAndMinutes(const std::string& S, double& Hours, double& Minutes);
    void ParseHoursMinutesAndSeconds(const std::string& S, double& Hours, double& Minutes,
                                     double& Seconds);
    void ParseDaysHoursMinutesAndSeconds(const std::string& S, double& Days, double& Hours,
                                         double& Minutes, double& Seconds);
    void ParseMinutesAndSeconds(const std::string& S, double& Minutes, double& Seconds);
    std::string DoubleToHoursMinutesStr(double Value);
    std::string DoubleToHoursMinutesSecondsStr(double Value);
    std::string DoubleToDaysHoursMinutesSecondsStr(double Value);
    std::string DoubleToMinutesSecondsStr(double Value);
};

} // namespace zarn
