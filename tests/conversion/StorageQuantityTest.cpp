// Computer storage, data rate and quantity tables: the binary, binary-prefixed and decimal
// series, the audio-CD minute, per-minute and per-hour rates, and counted quantities.
#include "conversion/ComputerStorage.h"
#include "conversion/DataRate.h"
#include "conversion/Quantity.h"

#include "AnchorCases.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarn {
namespace {

// Each row gives a label, an amount, the source unit, the target unit and the expected amount, and
// CheckCases runs the rows through the storage table. Worked figures: a decimal exabit is 1e18
// bits, and 1e18 / 8 = 1.25e17 bytes. A binary megabit is 2^20 / 8 = 131072 bytes. A pebibit is
// 2^50 / 8 = 2^47 bytes. A block is half a KiB, which is 512 bytes. A decimal GB in GiB is 1e9 /
// 2^30 ≈ 0.9313.
TEST(ComputerStorageTable, AnchorConversions) {
    using enum TZarnComputerStorage;
    const Case<TZarnComputerStorage> Cases[] = {
        {"KB(2) in B", 1, ectKiloBytes, ectBytes, 1024},
        {"KB(10) in B", 1, ectKiloBytes10, ectBytes, 1000},
        {"KiB in B", 1, ectKibiBytes, ectBytes, 1024},
        {"B in bits", 1, ectBytes, ectBits, 8},
        {"B in nibbles", 1, ectBytes, ectNibbles, 2},
        {"block in KiB", 1, ectBlocks, ectKibiBytes, 0.5},
        {"octet in B", 1, ectOctets, ectBytes, 1},
        {"GB(2) in MB(2)", 1, ectGigaBytes, ectMegaBytes, 1024},
        {"TiB in GiB", 1, ectTebiBytes, ectGibiBytes, 1024},
        {"PB(10) in TB(10)", 1, ectPetaBytes10, ectTeraBytes10, 1000},
        {"EB(10) in B", 1, ectExaBytes10, ectBytes, 1e18},
        {"Eb(10) in B", 1, ectExabits10, ectBytes, 1.25e17},
        {"Mb(2) in B", 1, ectMegabits, ectBytes, 131072},
        {"Pib in B", 1, ectPebibits, ectBytes, 140737488355328},
        {"Eb(2) in B", 1, ectExabits, ectBytes, 1.44115188075856e17},
        {"Gb(10) in Mb(10)", 1, ectGigabits10, ectMegabits10, 1000},
        {"EiB in Eib", 1, ectExbiBytes, ectExbibits, 8},
        {"Kb(2) in Kib", 1, ectKilobits, ectKibibits, 1},
        {"GB(10) in GiB", 1, ectGigaBytes10, ectGibiBytes, 0.931322574615479},
    };
    CheckCases<TZarnComputerStorageConversion>(Cases);
}

// These checks use exact equality because powers of two are exact in a double, so no rounding is
// allowed. A binary exabyte is 2^60 = 1152921504606846976 bytes, and an exbibit is 2^60 bits.
TEST(ComputerStorageTable, PowersOfTwoAreExact) {
    using enum TZarnComputerStorage;
    TZarnComputerStorageConversion S;
    EXPECT_EQ(S.Convert(1, static_cast<int>(ectExaBytes), static_cast<int>(ectBytes)),
              1152921504606846976.0);
    EXPECT_EQ(S.Convert(1, static_cast<int>(ectExbibits), static_cast<int>(ectBits)), 0x1p60);
    // 2^60 bytes divided by 2^50 bytes per PiB leaves exactly 1024.
    EXPECT_EQ(S.Convert(0x1p60, static_cast<int>(ectBytes), static_cast<int>(ectPebiBytes)),
              1024.0);
}

// A CD holds 44100 samples a second of two 16-bit channels: 176400 bytes a second.
TEST(ComputerStorageTable, AudioCdMinuteIsSixtySecondsOfSamples) {
    using enum TZarnComputerStorage;
    TZarnComputerStorageConversion S;
    // The byte count is 44100 samples × 2 channels × 2 bytes × 60 seconds. The next line pins that
    // product, so the constant itself cannot drift unnoticed.
    constexpr double BytesPerMinute = 44100.0 * 2 * 2 * 60;
    EXPECT_EQ(BytesPerMinute, 10584000.0);
    EXPECT_EQ(S.Convert(1, static_cast<int>(ectAudioMinutes), static_cast<int>(ectBytes)),
              BytesPerMinute);
    // 74 minutes × 10584000 bytes = 783216000 bytes, which is 783.216 decimal megabytes.
    // EXPECT_DOUBLE_EQ allows for the few ulps that the division may cost.
    EXPECT_DOUBLE_EQ(
        S.Convert(74, static_cast<int>(ectAudioMinutes), static_cast<int>(ectMegaBytes10)),
        783.216);
    // The audio minute shares the abbreviation "min" with the time minute.
    EXPECT_EQ(S.GetAbbrev(static_cast<int>(ectAudioMinutes)), "min");
}

// Every rate uses binary prefixes and is compared against bits per second. 1 Mbps is 2^20 =
// 1048576 bps, and 60 times that is 62914560 bits per minute. A per-minute rate divides by 60, so
// 1 Kbpm = 1024 / 60 ≈ 17.0667 bps. A per-hour rate divides by 3600, so 1 Kbph ≈ 0.28444 bps.
// Bytes multiply by 8, so 1 Bpm = 8 / 60 ≈ 0.1333 bps.
TEST(DataRateTable, AnchorConversions) {
    using enum TZarnDataRate;
    const Case<TZarnDataRate> Cases[] = {
        {"Mbps in bps", 1, edtMegabitsPS, edtBitsPS, 1048576},
        {"Mbps in bpm", 1, edtMegabitsPS, edtBitsPM, 62914560},
        {"Kbps in bps", 1, edtKilobitsPS, edtBitsPS, 1024},
        {"Bps in bps", 1, edtBytesPS, edtBitsPS, 8},
        {"baud in bps", 1, edtBaud, edtBitsPS, 1},
        {"TBps in bps", 1, edtTerabytesPS, edtBitsPS, 8796093022208},
        {"Kbpm in bps", 1, edtKilobitsPM, edtBitsPS, 17.0666666666667},
        {"GBpm in bps", 1, edtGigabytesPM, edtBitsPS, 143165576.533333},
        {"TBpm in bps", 1, edtTerabytesPM, edtBitsPS, 146601550370.133},
        {"Bpm in bps", 1, edtBytesPM, edtBitsPS, 0.133333333333333},
        {"Kbph in bps", 1, edtKilobitsPH, edtBitsPS, 0.284444444444444},
        {"KBph in bps", 1, edtKilobytesPH, edtBitsPS, 2.27555555555556},
        {"TBph in bps", 1, edtTerabytesPH, edtBitsPS, 2443359172.83556},
        {"Tbph in bps", 1, edtTerabitsPH, edtBitsPS, 305419896.604444},
        {"60 bpm in bps", 60, edtBitsPM, edtBitsPS, 1},
        {"bps in bph", 1, edtBitsPS, edtBitsPH, 3600},
        {"Mbpm in Mbph", 1, edtMegabitsPM, edtMegabitsPH, 60},
        {"GBph in Gbph", 1, edtGigabytesPH, edtGigabitsPH, 8},
        {"MBps in Mbpm", 1, edtMegabytesPS, edtMegabitsPM, 480},
    };
    // The last row mixes bytes with bits and seconds with minutes: 1 MBps × 8 × 60 = 480 Mbpm, and
    // the prefix cancels on both sides.
    CheckCases<TZarnDataRateConversion>(Cases);
}

// The counted quantities are plain multiples. A gross is 144 units, or 12 dozen. A great gross is
// 12 gross, and a crore is 100 lakh. A score of 20 is 10 pairs. A baker's dozen is 13 and a metric
// dozen is 10. The rows also make a great hundred equal to one small gross and a brace a pair, so
// 6 units are 3 braces.
TEST(QuantityTable, AnchorConversions) {
    using enum TZarnQuantity;
    const Case<TZarnQuantity> Cases[] = {
        {"gross in units", 1, eqtGross, eqtUnits, 144},
        {"gross in dozens", 1, eqtGross, eqtDozens, 12},
        {"crore in lakh", 1, eqtCrore, eqtLakh, 100},
        {"great gross in gross", 1, eqtGreatGross, eqtGross, 12},
        {"baker's dozen in units", 1, eqtDozensBakers, eqtUnits, 13},
        {"metric dozen in units", 1, eqtDozensMetric, eqtUnits, 10},
        {"score in pairs", 1, eqtScores, eqtPairs, 10},
        {"century in half centuries", 1, eqtCenturiesQty, eqtHalfCenturies, 2},
        {"great hundred in small gross", 1, eqtGreatHundreds, eqtSmallGross, 1},
        {"trillion in billions", 1, eqtTrillions, eqtBillions, 1000},
        {"quadrillion in millions", 1, eqtQuadrillions, eqtMillions, 1e9},
        {"myriad in hundreds", 1, eqtMyriads, eqtHundreds, 100},
        {"treble in triples", 1, eqtTrebles, eqtTriples, 1},
        {"6 units in braces", 6, eqtUnits, eqtBraces, 3},
        {"couple in doubles", 1, eqtCouples, eqtDoubles, 1},
        {"thousand in units", 1, eqtThousands, eqtUnits, 1000},
    };
    CheckCases<TZarnQuantityConversion>(Cases);
}

TEST(StorageQuantityTables, CountsAndSubstitutedAbbreviations) {
    TZarnComputerStorageConversion S;
    TZarnDataRateConversion D;
    TZarnQuantityConversion Q;
    // These counts fix the size of each enumeration, so adding or removing a unit changes them.
    EXPECT_EQ(S.NoUnits(), 42);
    EXPECT_EQ(D.NoUnits(), 31);
    EXPECT_EQ(Q.NoUnits(), 26);
    // The list is indexed by enumeration value. The Kibibits entry carries its full name here,
    // while the KiB entry keeps its abbreviation.
    const TZarnList Abbrevs = S.AbbrevList(true, true);
    EXPECT_EQ(Abbrevs[static_cast<std::size_t>(TZarnComputerStorage::ectKibibits)].Text,
              "Kibibits");
    EXPECT_EQ(Abbrevs[static_cast<std::size_t>(TZarnComputerStorage::ectKibiBytes)].Text, "KiB");
    // The full unit name carries its qualifier in parentheses.
    EXPECT_EQ(Q.GetUnit(static_cast<int>(TZarnQuantity::eqtDozensBakers)), "Dozens (Baker's)");
}

} // namespace
} // namespace zarn
