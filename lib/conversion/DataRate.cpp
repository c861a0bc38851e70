/*
 * Builds the data-rate converter from one constant table. Each row ties an enumerator to its name,
 * its abbreviation and the number of bits per second that one of the unit makes. The constructor
 * hands the table to TZarnTableConversion. Two compile-time asserts check the table with
 * RowsInOrder and pin its length, so an enumerator added without a row, or a row without an
 * enumerator, fails the build.
 */
#include "conversion/DataRate.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnDataRate;

// Prefixes here are binary: kilo is 1024, mega 1048576, giga 1073741824, and tera is the hex float
// 0x1p40L, which is 2^40. Byte rows multiply by 8, so 1 KBps is 1024 × 8 = 8192 bps. Per-minute
// and per-hour rows divide by 60 or 3600 and also pass a sixth value equal to the reciprocal of
// the fifth, e.g. 1/60 and 60 for bpm. Baud has factor 1 like bps, and it has no abbreviation.
constexpr TZarnUnitRow DataRateRows[] = {
    Unit(edtBitsPS, "Bits per Second", nullptr, "bps", 1),
    Unit(edtKilobitsPS, "Kilobits per Second", nullptr, "Kbps", 1024),
    Unit(edtMegabitsPS, "Megabits per Second", nullptr, "Mbps", 1048576),
    Unit(edtGigabitsPS, "Gigabits per Second", nullptr, "Gbps", 1073741824),
    Unit(edtTerabitsPS, "Terabits per Second", nullptr, "Tbps", 0x1p40L),
    Unit(edtBytesPS, "Bytes per Second", nullptr, "Bps", 8),
    Unit(edtKilobytesPS, "Kilobytes per Second", nullptr, "KBps", 1024.0L * 8),
    Unit(edtMegabytesPS, "Megabytes per Second", nullptr, "MBps", 1048576.0L * 8),
    Unit(edtGigabytesPS, "Gigabytes per Second", nullptr, "GBps", 1073741824.0L * 8),
    Unit(edtTerabytesPS, "Terabytes per Second", nullptr, "TBps", 0x1p40L * 8),
    Unit(edtBaud, "Baud", nullptr, "", 1),
    Unit(edtBitsPM, "Bits per Minute", nullptr, "bpm", 1.0L / 60, 60.0L),
    Unit(edtKilobitsPM, "Kilobits per Minute", nullptr, "Kbpm", 1024.0L * (1.0L / 60),
         60.0L / 1024),
    Unit(edtMegabitsPM, "Megabits per Minute", nullptr, "Mbpm", 1048576.0L * (1.0L / 60),
         60.0L / 1048576),
    Unit(edtGigabitsPM, "Gigabits per Minute", nullptr, "Gbpm", 1073741824.0L * (1.0L / 60),
         60.0L / 1073741824),
    Unit(edtTerabitsPM, "Terabits per Minute", nullptr, "Tbpm", 0x1p40L * (1.0L / 60),
         60.0L / 0x1p40L),
    Unit(edtBytesPM, "Bytes per Minute", nullptr, "Bpm", 1.0L / 60 * 8, 60.0L / 8),
    Unit(edtKilobytesPM, "Kilobytes per Minute", nullptr, "KBpm", 1024.0L * (1.0L / 60) * 8,
         60.0L / 1024 / 8),
    Unit(edtMegabytesPM, "Megabytes per Minute", nullptr, "MBpm", 1048576.0L * (1.0L / 60) * 8,
         60.0L / 1048576 / 8),
    Unit(edtGigabytesPM, "Gigabytes per Minute", nullptr, "GBpm", 1073741824.0L * (1.0L / 60) * 8,
         60.0L / 1073741824 / 8),
    Unit(edtTerabytesPM, "Terabytes per Minute", nullptr, "TBpm", 0x1p40L * (1.0L / 60) * 8,
         60.0L / 0x1p40L / 8),
    Unit(edtBitsPH, "Bits per Hour", nullptr, "bph", 1.0L / 3600, 3600.0L),
    Unit(edtKilobitsPH, "Kilobits per Hour", nullptr, "Kbph", 1024.0L * (1.0L / 3600),
         3600.0L / 1024),
    Unit(edtMegabitsPH, "Megabits per Hour", nullptr, "Mbph", 1048576.0L * (1.0L / 3600),
         3600.0L / 1048576),
    Unit(edtGigabitsPH, "Gigabits per Hour", nullptr, "Gbph", 1073741824.0L * (1.0L / 3600),
         3600.0L / 1073741824),
    Unit(edtTerabitsPH, "Terabits per Hour", nullptr, "Tbph", 0x1p40L * (1.0L / 3600),
         3600.0L / 0x1p40L),
    Unit(edtBytesPH, "Bytes per Hour", nullptr, "Bph", 1.0L / 3600 * 8, 3600.0L / 8),
    Unit(edtKilobytesPH, "Kilobytes per Hour", nullptr, "KBph", 1024.0L * (1.0L / 3600) * 8,
         3600.0L / 1024 / 8),
    Unit(edtMegabytesPH, "Megabytes per Hour", nullptr, "MBph", 1048576.0L * (1.0L / 3600) * 8,
         3600.0L / 1048576 / 8),
    Unit(edtGigabytesPH, "Gigabytes per Hour", nullptr, "GBph", 1073741824.0L * (1.0L / 3600) * 8,
         3600.0L / 1073741824 / 8),
    Unit(edtTerabytesPH, "Terabytes per Hour", nullptr, "TBph", 0x1p40L * (1.0L / 3600) * 8,
         3600.0L / 0x1p40L / 8),
};

static_assert(RowsInOrder(DataRateRows));
// Thirty-one rows, one per TZarnDataRate enumerator; raise this count with each new unit.
static_assert(std::size(DataRateRows) == 31);

} // namespace

// Passes the static table to the base and does nothing else.
TZarnDataRateConversion::TZarnDataRateConversion() : TZarnTableConversion(DataRateRows) {}

} // namespace zarn
