/*
 * Builds the velocity conversion from a compile-time table with one row per TZarnVelocity value,
 * each row giving an international name, a US name, an abbreviation and the unit's size in metres
 * per second. The constructor hands the table to TZarnTableConversion, which does the converting.
 * The accessors cast the enum value to int to pick a row, so the rows must follow enumerator
 * order. The two static_asserts check the table when it is compiled.
 */
#include "conversion/Velocity.h"

#include <iterator>

namespace zarn {
namespace {

using enum TZarnVelocity;
using namespace def;

// The fifth argument is metres per second for one unit, so 36 km/h times 1000/3600 gives 10 m/s.
// Where a sixth argument is given, it is the inverse of the fifth, for example 60 for 1/60. Rows
// pass nullptr as the US name when the unit has no separate US spelling.
constexpr TZarnUnitRow VelocityRows[] = {
    Unit(evtMetresPerSec, "Metres per Second", "Meters per Second", "m/s", 1),
    Unit(evtMetresPerMin, "Metres per Minute", "Meters per Minute", "m/min", 1.0L / 60, 60),
    Unit(evtMetresPerHr, "Metres per Hour", "Meters per Hour", "m/h", 1.0L / 3600, 3600),
    Unit(evtCentimetresPerSec, "Centimetres per Second", "Centimeters per Second", "cm/s", 0.01L),
    Unit(evtCentimetresPerMin, "Centimetres per Minute", "Centimeters per Minute", "cm/min",
         0.01L / 60, 60.0L / 0.01L),
    Unit(evtCentimetresPerHr, "Centimetres per Hour", "Centimeters per Hour", "cm/h", 0.01L / 3600,
         3600.0L / 0.01L),
    Unit(evtMillimetresPerSec, "Millimetres per Second", "Millimeters per Second", "mm/s", 0.001L),
    Unit(evtMillimetresPerMin, "Millimetres per Minute", "Millimeters per Minute", "mm/min",
         0.001L / 60, 60.0L / 0.001L),
    Unit(evtMillimetresPerHr, "Millimetres per Hour", "Millimeters per Hour", "mm/h", 0.001L / 3600,
         3600.0L / 0.001L),
    Unit(evtMicronsPerSec, "Microns per Second", nullptr, "µ/s", 0.000001L),
    Unit(evtMicronsPerMicrosecond, "Microns per Microsecond", nullptr, "µ/µs", 1),
    Unit(evtKilometresPerSec, "Kilometres per Second", "Kilometers per Second", "km/s", 1000),
    Unit(evtKilometresPerMin, "Kilometres per Minute", "Kilometers per Minute", "km/min",
         1000.0L / 60, 60.0L / 1000),
    Unit(evtKilometresPerHr, "Kilometres per Hour", "Kilometers per Hour", "km/h", 1000.0L / 3600,
         3600.0L / 1000),
    Unit(evtKPH, "KPH", nullptr, "kph", 1000.0L / 3600, 3600.0L / 1000),
    Unit(evtFeetPerSec, "Feet per Second", nullptr, "fps", Foot),
    Unit(evtFeetPerMin, "Feet per Minute", nullptr, "fpm", Foot / 60, 60.0L / Foot),
    Unit(evtFeetPerHr, "Feet per Hour", nullptr, "fph", Foot / 3600, 3600.0L / Foot),
    Unit(evtInchesPerSec, "Inches per Second", nullptr, "in/s", Inch),
    Unit(evtInchesPerMin, "Inches per Minute", nullptr, "in/m", Inch / 60, 60.0L / Inch),
    Unit(evtInchesPerHr, "Inches per Hour", nullptr, "in/h", Inch / 3600, 3600.0L / Inch),
    Unit(evtMilesPerSec, "Miles per Second", nullptr, "mps", Mile),
    Unit(evtMilesPerMin, "Miles per Minute", nullptr, "mpm", Mile / 60, 60.0L / Mile),
    Unit(evtMilesPerHr, "Miles per Hour", nullptr, "mph", Mile / 3600, 3600.0L / Mile),
    Unit(evtMPH, "MPH", nullptr, "mph", Mile / 3600, 3600.0L / Mile),
    Unit(evtKnotsUK, "Knots (UK)", nullptr, "kn", NauticalMileUK / 3600, 3600.0L / NauticalMileUK),
    Unit(evtKnotsUS, "Knots (US)", nullptr, "kn", 1852.0L / 3600, 3600.0L / 1852),
    Unit(evtSpeedOfLight, "Speed of Light", nullptr, "c", 299792458),
    Unit(evtSpeedOfSound, "Speed of Sound (Dry Air at Sea Level)", nullptr, "", 6145.0L / 18),
    Unit(evtMach, "Mach", nullptr, "", 6145.0L / 18),
    Unit(evtYardsPerSec, "Yards per Second", nullptr, "y/s", Yard),
    Unit(evtYardsPerMin, "Yards per Minute", nullptr, "yd/min", Yard / 60, 60.0L / Yard),
    Unit(evtYardsPerHr, "Yards per Hour", nullptr, "yd/hr", Yard / 3600, 3600.0L / Yard),
    Unit(evtEscapeVelocity, "Escape Velocity", nullptr, "Ve", 11186),
    Unit(evtEscapeVelocityLuna, "Escape Velocity (Luna)", nullptr, "", 2380),
    Unit(evtEscapeVelocitySun, "Escape Velocity (Sun)", nullptr, "", 617600),
    Unit(evtEscapeVelocityMars, "Escape Velocity (Mars)", nullptr, "", 5030),
    Unit(evtEscapeVelocityVenus, "Escape Velocity (Venus)", nullptr, "", 10360),
    Unit(evtEscapeVelocityMercury, "Escape Velocity (Mercury)", nullptr, "", 4300),
    Unit(evtEscapeVelocityJupiter, "Escape Velocity (Jupiter)", nullptr, "", 59500),
    Unit(evtEscapeVelocitySaturn, "Escape Velocity (Saturn)", nullptr, "", 35500),
    Unit(evtEscapeVelocityUranus, "Escape Velocity (Uranus)", nullptr, "", 21300),
    Unit(evtEscapeVelocityNeptune, "Escape Velocity (Neptune)", nullptr, "", 23500),
};
// The build fails unless RowsInOrder accepts this table, so a bad table can never reach the
// constructor.
static_assert(RowsInOrder(VelocityRows));
// Ties the table length to the 43 enumerators of TZarnVelocity. Adding a unit means a new
// enumerator, a row in the matching position and a new count here.
static_assert(std::size(VelocityRows) == 43);

} // namespace

// Hands the whole row table to the base; the table is namespace-scope constexpr data that lives
// for the whole program. KPH and km/h, MPH and miles per hour, and Mach and speed of sound have
// equal factors, so converting between the two units of each pair leaves the value unchanged.
TZarnVelocityConversion::TZarnVelocityConversion() : TZarnTableConversion(VelocityRows) {}

} // namespace zarn
