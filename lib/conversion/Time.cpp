/*
 * Builds the time family: sixty-three plain units stored in days, followed by the mixed units that
 * MixedUnitsOf gives for time. Every row's factor is its length in days, from seconds at 1/86400
 * to centuries of 36400 days, and Days is the row with factor 1. For example, setting 2 hours
 * stores 2/24, about 0.0833 days, and reading it in minutes gives 0.0833 × 1440 = 120. The
 * planetary and calendar rows are fixed mean lengths, so no conversion here depends on a date.
 */
#include "conversion/Time.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnTime;

// A factor 1/n x m keeps the exact reciprocal n / m, so the getter undoes it by multiplying.
constexpr TZarnUnitRow TimeRows[] = {
    Unit(ettSeconds, "Seconds", nullptr, "s", 1.0L / 86400, 86400.0L),
    Unit(ettMilliseconds, "Milliseconds", nullptr, "ms", 1.0L / 86400 * 0.001L, 86400.0L * 1000),
    Unit(ettMicroseconds, "Microseconds", nullptr, "µs", 1.0L / 86400 * 0.000001L,
         86400.0L * 1000000),
    Unit(ettNanoseconds, "Nanoseconds", nullptr, "ns", 1.0L / 86400 * 1e-9L, 86400.0L * 1e9L),
    Unit(ettPicoseconds, "Picoseconds", nullptr, "ps", 1.0L / 86400 * 1e-12L, 86400.0L * 1e12L),
    Unit(ettFemtoseconds, "Femtoseconds", nullptr, "fs", 1.0L / 86400 * 1e-15L, 86400.0L * 1e15L),
    Unit(ettKiloseconds, "Kiloseconds", nullptr, "ks", 1.0L / 86400 * 1000, 86400.0L / 1000),
    Unit(ettMegaseconds, "Megaseconds", nullptr, "Ms", 1.0L / 86400 * 1000000, 86400.0L / 1000000),
    Unit(ettGigaseconds, "Gigaseconds", nullptr, "Gs", 1.0L / 86400 * 1000000000,
         86400.0L / 1000000000),
    Unit(ettMinutes, "Minutes", nullptr, "min", 1.0L / 1440, 1440.0L),
    Unit(ettHours, "Hours", nullptr, "h", 1.0L / 24, 24.0L),
    Unit(ettDays, "Days", nullptr, "d", 1),
    Unit(ettDaysSidereal, "Days (Sidereal)", nullptr, "d", 86164.0907L / 86400),
    Unit(ettWeeks, "Weeks", nullptr, "w", 7),
    Unit(ettFortnights, "Fortnights", nullptr, "ftn", 14),
    Unit(ettMonths, "Months (Synodic)", nullptr, "m", 2551443.0L / 86400),
    Unit(ettMonths28, "Months (28 days)", nullptr, "m", 28),
    Unit(ettMonths30, "Months (30 days)", nullptr, "m", 30),
    Unit(ettMonthsSidereal, "Months (Sidereal)", nullptr, "m", 2360592.0L / 86400),
    Unit(ettYears, "Years (Tropical)", nullptr, "y", 365.242191L),
    Unit(ettYearsSidereal, "Years (Sidereal)", nullptr, "y", 365.25636L),
    Unit(ettYears360, "Years (360 days)", nullptr, "y", 360),
    Unit(ettYears365, "Years (365 days)", nullptr, "y", 365),
    Unit(ettYearsGregorian, "Years (Gregorian)", nullptr, "y", 365.2425L),
    Unit(ettYearsJulian, "Years (Julian)", nullptr, "y", 365.25L),
    Unit(ettDecades, "Decades (Tropical)", nullptr, "", 365.242191L * 10),
    Unit(ettDecadesSidereal, "Decades (Sidereal)", nullptr, "", 365.25636L * 10),
    Unit(ettDecades360, "Decades (3600 days)", nullptr, "", 3600),
    Unit(ettDecades365, "Decades (3650 days)", nullptr, "", 3650),
    Unit(ettDecadesGregorian, "Decades (Gregorian)", nullptr, "", 365.2425L * 10),
    Unit(ettDecadesJulian, "Decades (Julian)", nullptr, "", 365.25L * 10),
    Unit(ettCenturies, "Centuries (Tropical)", nullptr, "c", 365.242191L * 100),
    Unit(ettCenturiesSidereal, "Centuries (Sidereal)", nullptr, "c", 365.25636L * 100),
    Unit(ettCenturies360, "Centuries (36000 days)", nullptr, "c", 36000),
    Unit(ettCenturies365, "Centuries (36500 days)", nullptr, "c", 36500),
    Unit(ettCenturiesGregorian, "Centuries (Gregorian)", nullptr, "c", 365.2425L * 100),
    Unit(ettCenturiesJulian, "Centuries (Julian)", nullptr, "c", 365.25L * 100),
    Unit(ettMarsYears, "Years (Sidereal - Mars)", nullptr, "y", 686.98L),
    Unit(ettMarsDaysSolar, "Days (Solar - Mars)(Sols)", nullptr, "Sols", 1.02749125L),
    Unit(ettMarsDaysSidereal, "Days (Sidereal - Mars)", nullptr, "d", 88642.663L / 86400),
    Unit(ettVenusYears, "Years (Sidereal - Venus)", nullptr, "y", 224.70069L),
    Unit(ettVenusDaysSolar, "Days (Solar - Venus)", nullptr, "d", 116.75L),
    Unit(ettVenusDaysSidereal, "Days (Sidereal - Venus)", nullptr, "d", 243.02L),
    Unit(ettLunaDaysSolar, "Days (Solar - Luna)", nullptr, "", 29.53L),
    Unit(ettLunaDaysSidereal, "Days (Sidereal - Luna)", nullptr, "", 27.3217L),
    Unit(ettMercuryYears, "Years (Sidereal - Mercury)", nullptr, "y", 87.9691L),
    Unit(ettMercuryDaysSolar, "Days (Solar - Mercury)", nullptr, "d", 175.9382L),
    Unit(ettMercuryDaysSidereal, "Days (Sidereal - Mercury)", nullptr, "d", 58.646L),
    Unit(ettJupiterYears, "Years (Sidereal - Jupiter)", nullptr, "y", 4332.589L),
    Unit(ettJupiterDaysSolar, "Days (Solar - Jupiter)", nullptr, "d", 9.9259L / 24),
    Unit(ettJupiterDaysSidereal, "Days (Sidereal - Jupiter)", nullptr, "d", 9.925L / 24),
    Unit(ettSaturnYears, "Years (Sidereal - Saturn)", nullptr, "y", 10759.22L),
    Unit(ettSaturnDaysSolar, "Days (Solar - Saturn)", nullptr, "d", 0.444L),
    Unit(ettSaturnDaysSidereal, "Days (Sidereal - Saturn)", nullptr, "d", 0.444L),
    Unit(ettUranusYears, "Years (Sidereal - Uranus)", nullptr, "y", 30685.4L),
    Unit(ettUranusDaysSolar, "Days (Solar - Uranus)", nullptr, "d", 17.24L / 24),
    Unit(ettUranusDaysSidereal, "Days (Sidereal - Uranus)", nullptr, "d", 17.24L / 24),
    Unit(ettNeptuneYears, "Years (Sidereal - Neptune)", nullptr, "y", 60189),
    Unit(ettNeptuneDaysSolar, "Days (Solar - Neptune)", nullptr, "d", 0.67125L),
    Unit(ettNeptuneDaysSidereal, "Days (Sidereal - Neptune)", nullptr, "d", 0.67125L),
    Unit(ettYears364, "Years (364 days)", nullptr, "y", 364),
    Unit(ettDecades364, "Decades (3640 days)", nullptr, "", 3640),
    Unit(ettCenturies364, "Centuries (36400 days)", nullptr, "c", 36400),
};

// The getters cast the enum value straight to a row index, so the rows must stay in TZarnTime
// order; this check runs at compile time over the table. The 364-day year, decade and century rows
// sit at the end, after the planetary rows, not beside the other calendar rows. A unit inserted
// anywhere but at the end would move every later index and every mixed unit's index with it.
static_assert(RowsInOrder(TimeRows));
// 63 is the number of TZarnTime values, and the mixed units start right after the plain rows, so
// the first mixed unit has index 63. Many rows share an abbreviation ("d", "m", "y", "c"), and the
// decade and Luna rows have none, so an abbreviation alone does not pick out a unit.
static_assert(std::size(TimeRows) == 63);

} // namespace

// Unlike thermal conductivity and torque, time passes mixed units; these take the indices from
// NoPlainUnits() on. ReadMixed, WriteMixed and WriteMixedFraction accept only those indices and
// throw std::invalid_argument for a plain unit.
TZarnTimeConversion::TZarnTimeConversion()
    : TZarnTableConversion(TimeRows, MixedUnitsOf(TZarnMeasurement::ectTime)) {}

} // namespace zarn
