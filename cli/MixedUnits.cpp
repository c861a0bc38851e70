/*
 * Maps a mixed unit to the converter's parser or writer, chosen by its measurement and by its
 * place after the plain units. Units are numbered with the plain units first, so a mixed unit's
 * ordinal is Unit minus NoPlainUnits. ReadMixed adds the parsed parts into the largest component,
 * dividing each smaller part by how many of it make one of the largest. WriteMixed leaves the
 * reverse to the converter's text functions. Any measurement and ordinal pair not listed throws
 * Failure.
 */
#include "MixedUnits.h"

#include "CliErrors.h"

#include <algorithm>

namespace zarn::cli {

namespace {

using M = TZarnMeasurement;

// The mixed unit's ordinal among its measurement's mixed units.
int Ordinal(TZarnUnitConversion& Converter, TZarnMeasurement Measurement, int Unit) {
    // A plain unit gives a negative ordinal, which no case accepts, so it ends in NoReader.
    return Unit - Converter.ConversionClass(Measurement).NoPlainUnits();
}

[[noreturn]] void NoReader(TZarnMeasurement Measurement, int Unit) {
    // The message gives the unit and the measurement as numbers.
    throw Failure("no mixed-unit text for unit #" + std::to_string(Unit) + " of measurement " +
                  std::to_string(static_cast<int>(Measurement)));
}

} // namespace

bool IsMixed(TZarnUnitConversion& Converter, TZarnMeasurement Measurement, int Unit) {
    // Mixed units are numbered after all of the measurement's plain units.
    return Unit >= Converter.ConversionClass(Measurement).NoPlainUnits();
}

double ReadMixed(TZarnUnitConversion& Converter, TZarnMeasurement Measurement, int Unit,
                 const std::string& Text) {
    // The readers take text without a number as 0; printing that 0 would pass a failure off
    // as a result.
    if (std::none_of(Text.begin(), Text.end(),
                     [](unsigned char C) { return C >= '0' && C <= '9'; }))
        throw Failure("no number in '" + Text + "'");
    // A to D receive the parts from the largest to the smallest.
    double A = 0, B = 0, C = 0, D = 0;
    // Parts are joined in extended precision, as the application joins them.
    Extended Value = 0;
    const int Mixed = Ordinal(Converter, Measurement, Unit);
    switch (Measurement) {
    case M::ectDistance:
        if (Mixed != 0) NoReader(Measurement, Unit);
        Converter.ParseFeetAndInches(Text, A, B);
        // For example, "5' 6\"" gives A = 5 and B = 6, and 5 + 6/12 = 5.5 feet.
        Value = A + Extended(B) / 12;
        break;
    case M::ectMass:
        if (Mixed == 0) {
            Converter.ParsePoundsAndOunces(Text, A, B);
            // 16 ounces make a pound.
            Value = A + Extended(B) / 16;
        } else if (Mixed == 1) {
            Converter.ParseStonesAndPounds(Text, A, B);
            Value = A + Extended(B) / 14;
        } else if (Mixed == 2) {
            Converter.ParseStonesPoundsAndOunces(Text, A, B, C);
            // 224 = 14 × 16 ounces make a stone. For example, 1 st 7 lb 8 oz gives 1 + 0.5 +
            // 0.0357, about 1.5357.
            Value = A + Extended(B) / 14 + Extended(C) / 224;
        } else {
            NoReader(Measurement, Unit);
        }
        break;
    case M::ectAngleSize:
        if (Mixed == 0) {
            Converter.ParseDegreesAndMinutes(Text, A, B);
            Value = A + Extended(B) / 60;
        } else if (Mixed == 1) {
            Converter.ParseDegreesMinutesAndSeconds(Text, A, B, C);
            // 60 minutes make a degree and 3600 seconds make a degree.
            Value = A + Extended(B) / 60 + Extended(C) / 3600;
        } else {
            NoReader(Measurement, Unit);
        }
        break;
    case M::ectTime:
        if (Mixed == 0) {
            Converter.ParseHoursAndMinutes(Text, A, B);
            Value = A + Extended(B) / 60;
        } else if (Mixed == 1) {
            Converter.ParseHoursMinutesAndSeconds(Text, A, B, C);
            Value = A + Extended(B) / 60 + Extended(C) / 3600;
        } else if (Mixed == 2) {
            Converter.ParseDaysHoursMinutesAndSeconds(Text, A, B, C, D);
            // A day is 24 hours, 1440 minutes or 86400 seconds. For example, 1 d 12 h gives 1.5
            // days.
            Value = A + Extended(B) / 24 + Extended(C) / 1440 + Extended(D) / 86400;
        } else if (Mixed == 3) {
            Converter.ParseMinutesAndSeconds(Text, A, B);
            Value = A + Extended(B) / 60;
        } else {
            NoReader(Measurement, Unit);
        }
        break;
    default:
        NoReader(Measurement, Unit);
    }
    // The value is narrowed to double only after all parts are added.
    return static_cast<double>(Value);
}

std::string WriteMixed(TZarnUnitConversion& Converter, TZarnMeasurement Measurement, int Unit,
                       double Value) {
    const int Mixed = Ordinal(Converter, Measurement, Unit);
    switch (Measurement) {
    case M::ectDistance:
        if (Mixed == 0) return Converter.DoubleToFeetInchesStr(Value);
        break;
    case M::ectMass:
        if (Mixed == 0) return Converter.DoubleToPoundsOuncesStr(Value);
        if (Mixed == 1) return Converter.DoubleToStonesPoundsStr(Value);
        if (Mixed == 2) return Converter.DoubleToStonesPoundsOuncesStr(Value);
        break;
    case M::ectAngleSize:
        if (Mixed == 0) return Converter.DoubleToDegreesMinutesStr(Value);
        if (Mixed == 1) return Converter.DoubleToDegreesMinutesSecondsStr(Value);
        break;
    case M::ectTime:
        if (Mixed == 0) return Converter.DoubleToHoursMinutesStr(Value);
        if (Mixed == 1) return Converter.DoubleToHoursMinutesSecondsStr(Value);
        if (Mixed == 2) return Converter.DoubleToDaysHoursMinutesSecondsStr(Value);
        if (Mixed == 3) return Converter.DoubleToMinutesSecondsStr(Value);
        break;
    default:
        break;
    }
    // Every ordinal not handled breaks out to this throw, which is noreturn, so the function never
    // runs off its end.
    NoReader(Measurement, Unit);
}

} // namespace zarn::cli
