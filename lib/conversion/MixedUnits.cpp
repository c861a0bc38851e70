// The readers and writers of the ten mixed units: which components, in which order the names
// are replaced, the fixed words each reader knows, and the ratios between the components.
#include "conversion/AngleSize.h"
#include "conversion/Distance.h"
#include "conversion/Mass.h"
#include "conversion/Time.h"

namespace zarn {

namespace {

using TWord = TZarnMixedWord;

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

constexpr TWord DegreesMinutesSecondsWords[] = {
    {U" degs", Degree},     {U"degs", Degree},     {U" deg", Degree},     {U"deg", Degree},
    {U" mins", Apostrophe}, {U"mins", Apostrophe}, {U" min", Apostrophe}, {U"min", Apostrophe},
    {U" secs", Quotation},  {U"secs", Quotation},  {U" sec", Quotation},  {U"sec", Quotation},
    {U" d", Degree},        {U"d", Degree},        {U" m", Apostrophe},   {U"m", Apostrophe},
    {U" s", Quotation},     {U"s", Quotation},
};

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

constexpr TWord DaysHoursMinutesSecondsWords[] = {
    {U" days", Number},    {U"days", Number},    {U" hrs", Degree},      {U"hrs", Degree},
    {U" hr", Degree},      {U"hr", Degree},      {U" mins", Apostrophe}, {U"mins", Apostrophe},
    {U" min", Apostrophe}, {U"min", Apostrophe}, {U" secs", Quotation},  {U"secs", Quotation},
    {U" sec", Quotation},  {U"sec", Quotation},  {U" d", Number},        {U"d", Number},
    {U" h", Degree},       {U"h", Degree},       {U" m", Apostrophe},    {U"m", Apostrophe},
    {U" s", Quotation},    {U"s", Quotation},
};

constexpr TWord MinutesSecondsWords[] = {
    {U" mins", Apostrophe}, {U"mins", Apostrophe}, {U" min", Apostrophe}, {U"min", Apostrophe},
    {U" secs", Quotation},  {U"secs", Quotation},  {U" sec", Quotation},  {U"sec", Quotation},
    {U" m", Apostrophe},    {U"m", Apostrophe},    {U" s", Quotation},    {U"s", Quotation},
};

// Component order of the replacement passes, as positions into the component list.
constexpr int InOrder2[] = {0, 1};
constexpr int InOrder3[] = {0, 1, 2};
constexpr int Reversed2[] = {1, 0};
constexpr int Reversed3[] = {2, 1, 0};
constexpr int Reversed4[] = {3, 2, 1, 0};

// Apostrophe for the larger unit, quotation mark for the smaller.
constexpr char32_t TwoMarks[] = {Apostrophe, Quotation};
constexpr char32_t StonesPoundsOuncesMarks[] = {Question, Apostrophe, Quotation};
constexpr char32_t DegreesMinutesMarks[] = {Degree, Apostrophe};
constexpr char32_t DegreesMinutesSecondsMarks[] = {Degree, Apostrophe, Quotation};
constexpr char32_t DaysMarks[] = {Number, Degree, Apostrophe, Quotation};
constexpr char32_t MinutesSecondsMarks[] = {Apostrophe, Quotation};

constexpr double R12[] = {12};
constexpr double R14[] = {14};
constexpr double R16[] = {16};
constexpr double R14_16[] = {14, 16};
constexpr double R60[] = {60};
constexpr double R60_60[] = {60, 60};
constexpr double R24_60_60[] = {24, 60, 60};

template <typename E> int MixedIndex(const TZarnTableConversion& C, E Composite) {
    return C.NoPlainUnits() + static_cast<int>(Composite);
}

} // namespace

// --- Distance ---

void TZarnDistanceConversion::ParseFeetAndInches(const std::string& S, double& Feet,
                                                 double& Inches) {
    double* const Parts[] = {&Feet, &Inches};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeDistance::edtFeetInches), InOrder2, TwoMarks,
                  {}, R12, Parts);
}

std::string TZarnDistanceConversion::DoubleToFeetInchesStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeDistance::edtFeetInches), R12);
}

// --- Mass ---

void TZarnMassConversion::ParsePoundsAndOunces(const std::string& S, double& Pounds,
                                               double& Ounces) {
    double* const Parts[] = {&Pounds, &Ounces};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeMass::emtPoundsOunces), InOrder2, TwoMarks, {},
                  R16, Parts);
}

void TZarnMassConversion::ParseStonesAndPounds(const std::string& S, double& Stones,
                                               double& Pounds) {
    double* const Parts[] = {&Stones, &Pounds};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeMass::emtStonesPounds), InOrder2, TwoMarks, {},
                  R14, Parts);
}

void TZarnMassConversion::ParseStonesPoundsAndOunces(const std::string& S, double& Stones,
                                                     double& Pounds, double& Ounces) {
    double* const Parts[] = {&Stones, &Pounds, &Ounces};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeMass::emtStonesPoundsOunces), InOrder3,
                  StonesPoundsOuncesMarks, {}, R14_16, Parts);
}

std::string TZarnMassConversion::DoubleToPoundsOuncesStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeMass::emtPoundsOunces), R16);
}

std::string TZarnMassConversion::DoubleToStonesPoundsStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeMass::emtStonesPounds), R14);
}

std::string TZarnMassConversion::DoubleToStonesPoundsOuncesStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeMass::emtStonesPoundsOunces),
                          R14_16);
}

// --- Angle ---

void TZarnAngleSizeConversion::ParseDegreesAndMinutes(const std::string& S, double& Degrees,
                                                      double& Minutes) {
    double* const Parts[] = {&Degrees, &Minutes};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeAngleSize::eatDegreesMinutes), Reversed2,
                  DegreesMinutesMarks, DegreesMinutesWords, R60, Parts);
}

void TZarnAngleSizeConversion::ParseDegreesMinutesAndSeconds(const std::string& S, double& Degrees,
                                                             double& Minutes, double& Seconds) {
    double* const Parts[] = {&Degrees, &Minutes, &Seconds};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeAngleSize::eatDegreesMinutesSeconds),
                  Reversed3, DegreesMinutesSecondsMarks, DegreesMinutesSecondsWords, R60_60, Parts);
}

std::string TZarnAngleSizeConversion::DoubleToDegreesMinutesStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeAngleSize::eatDegreesMinutes),
                          R60);
}

std::string TZarnAngleSizeConversion::DoubleToDegreesMinutesSecondsStr(double Value) {
    return WriteMixedText(
        Value, MixedIndex(*this, TZarnCompositeAngleSize::eatDegreesMinutesSeconds), R60_60);
}

// --- Time ---

void TZarnTimeConversion::ParseHoursAndMinutes(const std::string& S, double& Hours,
                                               double& Minutes) {
    double* const Parts[] = {&Hours, &Minutes};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeTime::ettHoursMinutes), Reversed2,
                  DegreesMinutesMarks, HoursMinutesWords, R60, Parts);
}

void TZarnTimeConversion::ParseHoursMinutesAndSeconds(const std::string& S, double& Hours,
                                                      double& Minutes, double& Seconds) {
    double* const Parts[] = {&Hours, &Minutes, &Seconds};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeTime::ettHoursMinutesSeconds), Reversed3,
                  DegreesMinutesSecondsMarks, HoursMinutesSecondsWords, R60_60, Parts);
}

void TZarnTimeConversion::ParseDaysHoursMinutesAndSeconds(const std::string& S, double& Days,
                                                          double& Hours, double& Minutes,
                                                          double& Seconds) {
    double* const Parts[] = {&Days, &Hours, &Minutes, &Seconds};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeTime::ettDaysHoursMinutesSeconds), Reversed4,
                  DaysMarks, DaysHoursMinutesSecondsWords, R24_60_60, Parts);
}

void TZarnTimeConversion::ParseMinutesAndSeconds(const std::string& S, double& Minutes,
                                                 double& Seconds) {
    double* const Parts[] = {&Minutes, &Seconds};
    ReadMixedText(S, MixedIndex(*this, TZarnCompositeTime::ettMinutesSeconds), Reversed2,
                  MinutesSecondsMarks, MinutesSecondsWords, R60, Parts);
}

std::string TZarnTimeConversion::DoubleToHoursMinutesStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeTime::ettHoursMinutes), R60);
}

std::string TZarnTimeConversion::DoubleToHoursMinutesSecondsStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeTime::ettHoursMinutesSeconds),
                          R60_60);
}

std::string TZarnTimeConversion::DoubleToDaysHoursMinutesSecondsStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeTime::ettDaysHoursMinutesSeconds),
                          R24_60_60);
}

std::string TZarnTimeConversion::DoubleToMinutesSecondsStr(double Value) {
    return WriteMixedText(Value, MixedIndex(*this, TZarnCompositeTime::ettMinutesSeconds), R60);
}

} // namespace zarn
