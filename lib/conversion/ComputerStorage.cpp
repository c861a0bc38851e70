/*
 * Builds the computer storage family from a table of bytes per unit, in runs: byte-sized units,
 * binary multiples by powers of two, decimal multiples by powers of ten, the bit units at an
 * eighth of the matching byte figure, and one audio-CD row at the end.
 */
#include "conversion/ComputerStorage.h"

#include <iterator>

namespace zarn {

namespace {

using enum TZarnComputerStorage;

// Examples: Megabits (10) is 1e6 × 0.125 = 125000 bytes, Tebibytes is 0x1p40 = 1099511627776
// bytes, and an audio minute works out at 10584000 bytes. The "(2)" rows carry the same factors as
// the kibi to exbi rows, and the "(2)" and "(10)" byte rows share the abbreviations KB to EB, so
// an abbreviation alone does not tell them apart.
constexpr TZarnUnitRow ComputerStorageRows[] = {
    Unit(ectBytes, "Bytes", nullptr, "B", 1),
    Unit(ectOctets, "Octets", nullptr, "", 1),
    Unit(ectBits, "Bits", nullptr, "", 0.125L),
    Unit(ectNibbles, "Nibbles", nullptr, "", 0.5L),
    Unit(ectBlocks, "Blocks", nullptr, "", 512),
    Unit(ectKiloBytes, "Kilobytes (2)", nullptr, "KB", 1024),
    Unit(ectMegaBytes, "Megabytes (2)", nullptr, "MB", 1048576),
    Unit(ectGigaBytes, "Gigabytes (2)", nullptr, "GB", 1073741824),
    Unit(ectTeraBytes, "Terabytes (2)", nullptr, "TB", 0x1p40L),
    Unit(ectPetaBytes, "Petabytes (2)", nullptr, "PB", 0x1p50L),
    Unit(ectExaBytes, "Exabytes (2)", nullptr, "EB", 0x1p60L),
    Unit(ectKibiBytes, "Kibibytes", nullptr, "KiB", 1024),
    Unit(ectMebiBytes, "Mebibytes", nullptr, "MiB", 1048576),
    Unit(ectGibiBytes, "Gibibytes", nullptr, "GiB", 1073741824),
    Unit(ectTebiBytes, "Tebibytes", nullptr, "TiB", 0x1p40L),
    Unit(ectPebiBytes, "Pebibytes", nullptr, "PiB", 0x1p50L),
    Unit(ectExbiBytes, "Exbibytes", nullptr, "EiB", 0x1p60L),
    Unit(ectKiloBytes10, "Kilobytes (10)", nullptr, "KB", 1000),
    Unit(ectMegaBytes10, "Megabytes (10)", nullptr, "MB", 1000000),
    Unit(ectGigaBytes10, "Gigabytes (10)", nullptr, "GB", 1000000000),
    Unit(ectTeraBytes10, "Terabytes (10)", nullptr, "TB", 1000000000000),
    Unit(ectPetaBytes10, "Petabytes (10)", nullptr, "PB", 1e15L),
    Unit(ectExaBytes10, "Exabytes (10)", nullptr, "EB", 1e18L),
    Unit(ectKilobits, "Kilobits (2)", nullptr, "", 1024.0L * 0.125L),
    Unit(ectMegabits, "Megabits (2)", nullptr, "", 1048576.0L * 0.125L),
    Unit(ectGigabits, "Gigabits (2)", nullptr, "", 1073741824.0L * 0.125L),
    Unit(ectTerabits, "Terabits (2)", nullptr, "", 0x1p40L * 0.125L),
    Unit(ectPetabits, "Petabits (2)", nullptr, "", 0x1p50L * 0.125L),
    Unit(ectExabits, "Exabits (2)", nullptr, "", 0x1p60L * 0.125L),
    Unit(ectKibibits, "Kibibits", nullptr, "", 1024.0L * 0.125L),
    Unit(ectMebibits, "Mebibits", nullptr, "", 1048576.0L * 0.125L),
    Unit(ectGibibits, "Gibibits", nullptr, "", 1073741824.0L * 0.125L),
    Unit(ectTebibits, "Tebibits", nullptr, "", 0x1p40L * 0.125L),
    Unit(ectPebibits, "Pebibits", nullptr, "", 0x1p50L * 0.125L),
    Unit(ectExbibits, "Exbibits", nullptr, "", 0x1p60L * 0.125L),
    Unit(ectKilobits10, "Kilobits (10)", nullptr, "", 1000.0L * 0.125L),
    Unit(ectMegabits10, "Megabits (10)", nullptr, "", 1000000.0L * 0.125L),
    Unit(ectGigabits10, "Gigabits (10)", nullptr, "", 1000000000.0L * 0.125L),
    Unit(ectTerabits10, "Terabits (10)", nullptr, "", 1000000000000.0L * 0.125L),
    Unit(ectPetabits10, "Petabits (10)", nullptr, "", 1e15L * 0.125L),
    Unit(ectExabits10, "Exabits (10)", nullptr, "", 1e18L * 0.125L),
    // One minute of CD audio: 44100 samples/s x 2 channels x 2 bytes x 60 s.
    Unit(ectAudioMinutes, "Minutes (Audio CD)", nullptr, "min", 44100.0L * 2 * 2 * 60),
};

static_assert(RowsInOrder(ComputerStorageRows));
// Forty-two rows for the forty-two enum members. The ordinal of each member is its row position,
// so both lists change together.
static_assert(std::size(ComputerStorageRows) == 42);

} // namespace

TZarnComputerStorageConversion::TZarnComputerStorageConversion()
    : TZarnTableConversion(ComputerStorageRows) {}

} // namespace zarn
