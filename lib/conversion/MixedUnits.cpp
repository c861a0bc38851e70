// The ten mixed units as data, and the readers and writers the families offer by name.
#include "conversion/MixedUnits.h"

#include "conversion/AngleSize.h"
#include "conversion/Distance.h"
#include "conversion/Mass.h"
#include "conversion/Time.h"

#include <initializer_list>
#include <stdexcept>

namespace zarn {

namespace {

using enum TZarnMeasurement;
using TWord = TZarnMixedWord;

// The five marker characters that name the parts of a mixed value; each table row gives one marker
// per component, and each word list below maps spelled-out unit words to these same characters.
constexpr char32_t Apostrophe = U'\'';
constexpr char32_t Quotation = U'"';
constexpr char32_t Degree = U'\u00B0';
constexpr char32_t Question = U'?';
constexpr char32_t Number = U'#';

// The fixed words, in the order they are replaced.
constexpr TWord DegreesMinutesWords[] = {
    {U" degs", Degree},     {U"degs", Degree},     {U" deg", Degree},     {U"deg", Degree},
    {U" mins", Apostrophe}, {U"mins", Apostrophe}, {U" min", Apostrophe}, {U"min", Apostrophe},
    {U" m", Apostrophe},    {U"m", Apostrophe},    {U" d", Degree},       {U"d", Degree},
};

// Within each list, a word comes before any shorter word it contains, and the spaced form comes
// before the bare one, so " degs" is taken whole before "deg" or "d" could match part of it and
// leave "egs" or "s" behind.
constexpr TWord DegreesMinutesSecondsWords[] = {
    {U" degs", Degree},     {U"degs", Degree},     {U" deg", Degree},     {U"deg", Degree},
    {U" mins", Apostrophe}, {U"mins", Apostrophe}, {U" min", Apostrophe}, {U"min", Apostrophe},
    {U" secs", Quotation},  {U"secs", Quotation},  {U" sec", Quotation},  {U"sec", Quotation},
    {U" d", Degree},        {U"d", Degree},        {U" m", Apostrophe},   {U"m", Apostrophe},
    {U" s", Quotation},     {U"s", Quotation},
};

// Hours share the degree sign with angle degrees, and minutes and seconds share the apostrophe and
// quotation mark, matching the markers of the hour rows in the table.
constexpr TWord HoursMinutesWords[] = {
    {U" hrs", Degree},      {U"hrs", Degree},      {U" hr", Degree},      {U"hr", Degree},
    {U" mins", Apostrophe}, {U"mins", Apostrophe}, {U" min", Apostrophe}, {U"min", Apostrophe},
    {U" m", Apostrophe},    {U"m", Apostrophe},    {U" h", Degree},       {U"h", Degree},
};

constexpr TWord HoursMinutesSecondsWords[] = {
    {U" hrs", Degree},      {U"hrs", Degree},      {U" hr", Degree},      {U"hr", Degree},
    {U" mins", Apostrophe}, {U"mins", Apostrophe}, {U" min", Apostrophe}, {U"min", Apostrophe},
    {U" secs", Quotation},  {U"secs", Quotation},  {U" sec", Quotation},  {U"sec", Quotation},
    {U" h", Degree},        {U"h", Degree},        {U" m", Apostrophe},   {U"m", Apostrophe},
    {U" s", Quotation},     {U"s", Quotation},
};

// Days map to the number sign; "days" and " days" come before " d", "d", " s" and "s", so neither
// its leading "d" nor its trailing "s" is taken alone.
constexpr TWord DaysHoursMinutesSecondsWords[] = {
    {U" days", Number},    {U"days", Number},    {U" hrs", Degree},      {U"hrs", Degree},
    {U" hr", Degree},      {U"hr", Degree},      {U" mins", Apostrophe}, {U"mins", Apostrophe},
    {U" min", Apostrophe}, {U"min", Apostrophe}, {U" secs", Quotation},  {U"secs", Quotation},
    {U" sec", Quotation},  {U"sec", Quotation},  {U" d", Number},        {U"d", Number},
    {U" h", Degree},       {U"h", Degree},       {U" m", Apostrophe},    {U"m", Apostrophe},
    {U" s", Quotation},    {U"s", Quotation},
};

// With no degree or hour part, a lone "m" here can only mean minutes.
constexpr TWord MinutesSecondsWords[] = {
    {U" mins", Apostrophe}, {U"mins", Apostrophe}, {U" min", Apostrophe}, {U"min", Apostrophe},
    {U" secs", Quotation},  {U"secs", Quotation},  {U" sec", Quotation},  {U"sec", Quotation},
    {U" m", Apostrophe},    {U"m", Apostrophe},    {U" s", Quotation},    {U"s", Quotation},
};

// Turns a unit enumerator into the plain int that a row's component list holds.
template <typename E> constexpr int Ord(E Value) {
    return static_cast<int>(Value);
}

// One row of the table. Lists of different lengths are a mistake the compiler reports.
constexpr TZarnMixedUnit Mixed(TZarnMeasurement Measurement, std::initializer_list<int> Components,
                               std::initializer_list<double> Ratios,
                               std::initializer_list<char32_t> Markers,
                               std::initializer_list<std::size_t> PassOrder,
                               std::span<const TWord> Words = {}) {
    // Ratios has one entry fewer than Components because each ratio links a part to the next
    // smaller one; in the feet-and-inches row, {12} says 12 inches make a foot. MaxMixedParts
    // bounds the fixed arrays inside the row.
    const std::size_t N = Components.size();
    if (N < 2 || N > MaxMixedParts || Ratios.size() + 1 != N || Markers.size() != N ||
        PassOrder.size() != N)
        throw std::logic_error("mixed unit lists of different lengths");
    // The four empty braces start the component, ratio, marker and pass-order arrays at zero; the
    // loops below fill the first N slots of each, and slots from N up to MaxMixedParts stay zero.
    TZarnMixedUnit U{Measurement, N, {}, {}, {}, {}, Words};
    std::size_t I = 0;
    for (int C : Components)
        U.Components[I++] = C;
    I = 0;
    for (double R : Ratios)
        U.Ratios[I++] = R;
    I = 0;
    for (char32_t M : Markers)
        U.Markers[I++] = M;
    I = 0;
    // Each pass-order entry must index one of the N components; because the table is constexpr, an
    // index that is too large throws during constant evaluation and stops the build.
    for (std::size_t P : PassOrder) {
        if (P >= N) throw std::logic_error("pass order outside the components");
        U.PassOrder[I++] = P;
    }
    return U;
}

using TDistance = TZarnDistance;
using TMass = TZarnMass;
using TAngle = TZarnAngleSize;
using TTime = TZarnTime;

// By measurement, then in the order of the family's mixed units (the composite enumerations).
// Feet and inches, pounds and ounces, stones and pounds mark the larger part with an apostrophe
// and the smaller with a quotation mark; angles and times read the smallest names first, so
// that "min" is taken before "m".
constexpr TZarnMixedUnit MixedUnits[] = {
    Mixed(ectDistance, {Ord(TDistance::edtFeet), Ord(TDistance::edtInches)}, {12},
          {Apostrophe, Quotation}, {0, 1}),
    Mixed(ectMass, {Ord(TMass::emtPounds), Ord(TMass::emtOunces)}, {16}, {Apostrophe, Quotation},
          {0, 1}),
    Mixed(ectMass, {Ord(TMass::emtStones), Ord(TMass::emtPounds)}, {14}, {Apostrophe, Quotation},
          {0, 1}),
    Mixed(ectMass, {Ord(TMass::emtStones), Ord(TMass::emtPounds), Ord(TMass::emtOunces)}, {14, 16},
          {Question, Apostrophe, Quotation}, {0, 1, 2}),
    Mixed(ectAngleSize, {Ord(TAngle::eatDegrees), Ord(TAngle::eatArcMinutes)}, {60},
          {Degree, Apostrophe}, {1, 0}, DegreesMinutesWords),
    Mixed(ectAngleSize,
          {Ord(TAngle::eatDegrees), Ord(TAngle::eatArcMinutes), Ord(TAngle::eatArcSeconds)},
          {60, 60}, {Degree, Apostrophe, Quotation}, {2, 1, 0}, DegreesMinutesSecondsWords),
    Mixed(ectTime, {Ord(TTime::ettHours), Ord(TTime::ettMinutes)}, {60}, {Degree, Apostrophe},
          {1, 0}, HoursMinutesWords),
    Mixed(ectTime, {Ord(TTime::ettHours), Ord(TTime::ettMinutes), Ord(TTime::ettSeconds)}, {60, 60},
          {Degree, Apostrophe, Quotation}, {2, 1, 0}, HoursMinutesSecondsWords),
    Mixed(
        ectTime,
        {Ord(TTime::ettDays), Ord(TTime::ettHours), Ord(TTime::ettMinutes), Ord(TTime::ettSeconds)},
        {24, 60, 60}, {Number, Degree, Apostrophe, Quotation}, {3, 2, 1, 0},
        DaysHoursMinutesSecondsWords),
    Mixed(ectTime, {Ord(TTime::ettMinutes), Ord(TTime::ettSeconds)}, {60}, {Apostrophe, Quotation},
          {1, 0}, MinutesSecondsWords),
};

// A measurement's rows are together and in the order of its composite enumeration.
constexpr bool GroupedByMeasurement() {
    // Only checks that measurements never go down from one row to the next, which keeps each
    // measurement's rows in one run; the order of rows within a measurement is not checked here.
    for (std::size_t I = 1; I < std::size(MixedUnits); ++I)
        if (MixedUnits[I].Measurement < MixedUnits[I - 1].Measurement) return false;
    return true;
}
// MixedUnitsOf returns a single contiguous run per measurement, so a row placed out of its group
// would make part of that measurement's units unreachable; this fails the build instead.
static_assert(GroupedByMeasurement());
// The family methods below reach ten rows by index, so adding or removing a row must change this
// count on purpose.
static_assert(std::size(MixedUnits) == 10);

// Wraps text in single quotes, so "5' 3x" becomes "'5' 3x'".
std::string Quoted(const std::string& S) {
    return "'" + S + "'";
}

// The message depends on the fault: mfNoNumber names only the whole text, the two reading faults
// name the part and the text, and the reason follows a colon only when it is not empty. For Part
// "3x", Text "5' 3x" and an empty Reason, the result is "cannot read '3x' in '5' 3x'".
std::string Message(TZarnMixedTextFault Fault, const std::string& Text, const std::string& Part,
                    const std::string& Reason) {
    switch (Fault) {
    case TZarnMixedTextFault::mfNoNumber:
        return "no number in " + Quoted(Text);
    case TZarnMixedTextFault::mfUnreadablePart:
    case TZarnMixedTextFault::mfBadFraction:
        return "cannot read " + Quoted(Part) + " in " + Quoted(Text) +
               (Reason.empty() ? "" : ": " + Reason);
    // Out of range breaks to the shared return below, as does any fault value that matches no
    // case.
    case TZarnMixedTextFault::mfOutOfRange:
        break;
    }
    return Quoted(Text) + " is out of range";
}

// Plain units fill the first NoPlainUnits() indices of the conversion, and mixed units follow in
// the order of the composite enumeration, so composite value k becomes NoPlainUnits() + k.
template <typename E> int MixedIndex(const TZarnTableConversion& C, E Composite) {
    return C.NoPlainUnits() + static_cast<int>(Composite);
}

} // namespace

// A linear scan finds the first row of the measurement, then moves past the end of its run. For
// mass, rows 1 to 3 match, so First is 1, Last is 4, and the span holds three rows. A measurement
// with no rows leaves First at the table's end and returns an empty span.
std::span<const TZarnMixedUnit> MixedUnitsOf(TZarnMeasurement Measurement) {
    std::size_t First = 0;
    while (First < std::size(MixedUnits) && MixedUnits[First].Measurement != Measurement)
        ++First;
    std::size_t Last = First;
    while (Last < std::size(MixedUnits) && MixedUnits[Last].Measurement == Measurement)
        ++Last;
    return std::span<const TZarnMixedUnit>(MixedUnits).subspan(First, Last - First);
}

// Fault, text and part are kept for callers to inspect, while the reason survives only inside the
// built message.
EZarnMixedTextError::EZarnMixedTextError(TZarnMixedTextFault Fault, const std::string& Text,
                                         const std::string& Part, const std::string& Reason)
    : EZarnError(Message(Fault, Text, Part, Reason)), FFault(Fault), FText(Text), FPart(Part) {}

// --- The readers and writers by name, over the table ---

void TZarnDistanceConversion::ParseFeetAndInches(const std::string& S, double& Feet,
                                                 double& Inches) {
    // Destinations are listed in the row's component order, largest part first, so ReadMixedParts
    // can store the part read for component i through Parts[i].
    double* const Parts[] = {&Feet, &Inches};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeDistance::edtFeetInches), S, Parts);
}

// Each writer only picks the row index; the format of the result comes from WriteMixed and that
// row's ratios and markers.
std::string TZarnDistanceConversion::DoubleToFeetInchesStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeDistance::edtFeetInches), Value);
}

void TZarnMassConversion::ParsePoundsAndOunces(const std::string& S, double& Pounds,
                                               double& Ounces) {
    // Pounds then ounces, matching the order of the pounds-and-ounces row.
    double* const Parts[] = {&Pounds, &Ounces};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeMass::emtPoundsOunces), S, Parts);
}

void TZarnMassConversion::ParseStonesAndPounds(const std::string& S, double& Stones,
                                               double& Pounds) {
    // Stones then pounds, matching the order of the stones-and-pounds row.
    double* const Parts[] = {&Stones, &Pounds};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeMass::emtStonesPounds), S, Parts);
}

void TZarnMassConversion::ParseStonesPoundsAndOunces(const std::string& S, double& Stones,
                                                     double& Pounds, double& Ounces) {
    // Three destinations for the three-part row, whose stones part is marked with the question
    // mark.
    double* const Parts[] = {&Stones, &Pounds, &Ounces};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeMass::emtStonesPoundsOunces), S, Parts);
}

// Uses the same pounds-and-ounces row as ParsePoundsAndOunces, so reading and writing agree on the
// markers.
std::string TZarnMassConversion::DoubleToPoundsOuncesStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeMass::emtPoundsOunces), Value);
}

std::string TZarnMassConversion::DoubleToStonesPoundsStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeMass::emtStonesPounds), Value);
}

std::string TZarnMassConversion::DoubleToStonesPoundsOuncesStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeMass::emtStonesPoundsOunces), Value);
}

void TZarnAngleSizeConversion::ParseDegreesAndMinutes(const std::string& S, double& Degrees,
                                                      double& Minutes) {
    // Degrees then minutes; this row also has a word list, so the reading text may spell the units
    // out.
    double* const Parts[] = {&Degrees, &Minutes};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeAngleSize::eatDegreesMinutes), S, Parts);
}

void TZarnAngleSizeConversion::ParseDegreesMinutesAndSeconds(const std::string& S, double& Degrees,
                                                             double& Minutes, double& Seconds) {
    // Three destinations in degree, minute, second order, although this row's pass order runs from
    // seconds up to degrees.
    double* const Parts[] = {&Degrees, &Minutes, &Seconds};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeAngleSize::eatDegreesMinutesSeconds), S, Parts);
}

// The degrees-and-minutes row uses the degree sign and apostrophe as markers.
std::string TZarnAngleSizeConversion::DoubleToDegreesMinutesStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeAngleSize::eatDegreesMinutes), Value);
}

std::string TZarnAngleSizeConversion::DoubleToDegreesMinutesSecondsStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeAngleSize::eatDegreesMinutesSeconds), Value);
}

void TZarnTimeConversion::ParseHoursAndMinutes(const std::string& S, double& Hours,
                                               double& Minutes) {
    // Hours then minutes, in the hours-and-minutes row's component order.
    double* const Parts[] = {&Hours, &Minutes};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeTime::ettHoursMinutes), S, Parts);
}

void TZarnTimeConversion::ParseHoursMinutesAndSeconds(const std::string& S, double& Hours,
                                                      double& Minutes, double& Seconds) {
    // Hours, minutes and seconds, in that row's component order.
    double* const Parts[] = {&Hours, &Minutes, &Seconds};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeTime::ettHoursMinutesSeconds), S, Parts);
}

void TZarnTimeConversion::ParseDaysHoursMinutesAndSeconds(const std::string& S, double& Days,
                                                          double& Hours, double& Minutes,
                                                          double& Seconds) {
    // The four-part row's ratios 24, 60 and 60 link days to hours, hours to minutes and minutes to
    // seconds.
    double* const Parts[] = {&Days, &Hours, &Minutes, &Seconds};
    ReadMixedParts(MixedIndex(*this, TZarnCompositeTime::ettDaysHoursMinutesSeconds), S, Parts);
}

void TZarnTimeConversion::ParseMinutesAndSeconds(const std::string& S, double& Minutes,
                                                 double& Seconds) {
    double* const Parts[] = {&Minutes, &Seconds};
    // Minutes then seconds; in this row's words, a bare "m" means minutes.
    ReadMixedParts(MixedIndex(*this, TZarnCompositeTime::ettMinutesSeconds), S, Parts);
}

// Same row as ParseHoursAndMinutes, so hours are written with the degree sign.
std::string TZarnTimeConversion::DoubleToHoursMinutesStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeTime::ettHoursMinutes), Value);
}

std::string TZarnTimeConversion::DoubleToHoursMinutesSecondsStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeTime::ettHoursMinutesSeconds), Value);
}

// Writes through the four-part row, whose day part carries the number sign.
std::string TZarnTimeConversion::DoubleToDaysHoursMinutesSecondsStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeTime::ettDaysHoursMinutesSeconds), Value);
}

// Same row as ParseMinutesAndSeconds, with no hour or day part.
std::string TZarnTimeConversion::DoubleToMinutesSecondsStr(double Value) {
    return WriteMixed(MixedIndex(*this, TZarnCompositeTime::ettMinutesSeconds), Value);
}

} // namespace zarn
