/*
 * Converts between text in mixed units (two to four parts, such as feet and inches or hours,
 * minutes and seconds) and one number in the first, largest part. Each measurement has its own
 * unit numbers, each paired with a parser and a formatter of the conversion object; other units
 * give no value. MixedThreshold returns the lowest of these numbers for each measurement, or -1
 * for measurements without them.
 */
#include "conversions/MixedText.h"

#include <cmath>

using namespace zarn;

int MixedThreshold(TZarnMeasurement Measurement) {
    switch (Measurement) {
    case TZarnMeasurement::ectDistance:
        return 122;
    case TZarnMeasurement::ectMass:
        return 76;
    case TZarnMeasurement::ectAngleSize:
        return 23;
    case TZarnMeasurement::ectTime:
        return 63;
    default:
        return -1;
    }
}

std::optional<double> ParseMixedText(TZarnUnitConversion& C, TZarnMeasurement Measurement, int Unit,
                                     const std::string& Text) {
    using M = TZarnMeasurement;
    double A = 0, B = 0, D = 0, E = 0;
    // The parts are summed in Extended so small parts lose less precision before the final cast.
    Extended Sum = 0;
    switch (Measurement) {
    case M::ectDistance:
        if (Unit != 122) return std::nullopt;
        C.ParseFeetAndInches(Text, A, B);
        // E.g. parts A = 5 and B = 6 give 5 + 6/12 = 5.5.
        Sum = Extended(A) + Extended(B) / 12;
        break;
    case M::ectMass:
        if (Unit == 76) {
            C.ParsePoundsAndOunces(Text, A, B);
            Sum = Extended(A) + Extended(B) / 16;
        } else if (Unit == 77) {
            C.ParseStonesAndPounds(Text, A, B);
            Sum = Extended(A) + Extended(B) / 14;
        } else if (Unit == 78) {
            C.ParseStonesPoundsAndOunces(Text, A, B, D);
            // The third part is divided by 224, as 14 pounds of 16 ounces make 224 ounces to the
            // first unit.
            Sum = Extended(A) + Extended(B) / 14 + Extended(D) / 224;
        } else {
            return std::nullopt;
        }
        break;
    case M::ectAngleSize:
        if (Unit == 23) {
            C.ParseDegreesAndMinutes(Text, A, B);
            Sum = Extended(A) + Extended(B) / 60;
        } else if (Unit == 24) {
            C.ParseDegreesMinutesAndSeconds(Text, A, B, D);
            Sum = Extended(A) + Extended(B) / 60 + Extended(D) / 3600;
        } else {
            return std::nullopt;
        }
        break;
    case M::ectTime:
        if (Unit == 63) {
            C.ParseHoursAndMinutes(Text, A, B);
            Sum = Extended(A) + Extended(B) / 60;
        } else if (Unit == 64) {
            C.ParseHoursMinutesAndSeconds(Text, A, B, D);
            Sum = Extended(A) + Extended(B) / 60 + Extended(D) / 3600;
        } else if (Unit == 65) {
            C.ParseDaysHoursMinutesAndSeconds(Text, A, B, D, E);
            // The parts scale to days: 24 hours, 1440 minutes and 86400 seconds.
            Sum = Extended(A) + Extended(B) / 24 + Extended(D) / 1440 + Extended(E) / 86400;
        } else if (Unit == 66) {
            C.ParseMinutesAndSeconds(Text, A, B);
            Sum = Extended(A) + Extended(B) / 60;
        } else {
            return std::nullopt;
        }
        break;
    default:
        return std::nullopt;
    }
    const double Result = static_cast<double>(Sum);
    // Parts near the limits of a double may sum beyond it; that text reads as nothing.
    return std::isfinite(Result) ? Result : 0.0;
}

std::optional<std::string> MixedValueToText(TZarnUnitConversion& C, TZarnMeasurement Measurement,
                                            int Unit, double Value) {
    using M = TZarnMeasurement;
    switch (Measurement) {
    case M::ectDistance:
        if (Unit == 122) return C.DoubleToFeetInchesStr(Value);
        // The break leaves every other distance unit to the nullopt at the end, as for the other
        // measurements.
        break;
    case M::ectMass:
        if (Unit == 76) return C.DoubleToPoundsOuncesStr(Value);
        if (Unit == 77) return C.DoubleToStonesPoundsStr(Value);
        if (Unit == 78) return C.DoubleToStonesPoundsOuncesStr(Value);
        break;
    case M::ectAngleSize:
        if (Unit == 23) return C.DoubleToDegreesMinutesStr(Value);
        if (Unit == 24) return C.DoubleToDegreesMinutesSecondsStr(Value);
        break;
    case M::ectTime:
        if (Unit == 63) return C.DoubleToHoursMinutesStr(Value);
        if (Unit == 64) return C.DoubleToHoursMinutesSecondsStr(Value);
        if (Unit == 65) return C.DoubleToDaysHoursMinutesSecondsStr(Value);
        if (Unit == 66) return C.DoubleToMinutesSecondsStr(Value);
        break;
    default:
        break;
    }
    return std::nullopt;
}
