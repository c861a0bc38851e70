// Every mixed-unit reader: ReadMixed for the ten mixed units and the family readers by name
// (ParseFeetAndInches, ParseStonesPoundsAndOunces, ...), in either language, with or without
// the formatter and under the fuzzed regional records. Beyond "no crash": ReadMixed gives a
// finite value or its own error with the right fault; the reader by name never fails, gives
// normalised parts of one sign and, joined, the value ReadMixed read; and the text WriteMixed
// makes of that value reads back as it, to the decimals written (of the smallest part, or of
// the largest where that is in exponent form).
#include "FuzzSupport.h"

#include "conversion/UnitConversion.h"
#include "formatting/Formatter.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace zarn;
using zarn::fuzz::Quoted;

namespace {

struct TMixedRef {
    TZarnMeasurement Measurement;
    int Unit;
    const TZarnMixedUnit* Description;
};

// The ten mixed units, by measurement and index.
std::vector<TMixedRef> AllMixedUnits(const TZarnUnitConversion& Converter) {
    std::vector<TMixedRef> Out;
    for (int Code = 0; Code < MeasurementCount; ++Code) {
        const auto M = static_cast<TZarnMeasurement>(Code);
        const TZarnTableConversion& Family = Converter.ConversionClass(M);
        for (int Unit = Family.NoPlainUnits(); Unit < Family.NoUnits(); ++Unit)
            Out.push_back({M, Unit, Family.MixedUnit(Unit)});
    }
    return Out;
}

// The family's reader by name of one mixed unit, as an array of parts (unused ones stay 0).
using TPartsReader = std::function<void(TZarnUnitConversion&, const std::string&,
                                        std::array<double, MaxMixedParts>&)>;

TPartsReader NamedReader(const TMixedRef& U) {
    using P = std::array<double, MaxMixedParts>;
    using C = TZarnUnitConversion;
    using S = const std::string&;
    switch (U.Measurement) {
    case TZarnMeasurement::ectDistance:
        return [](C& V, S T, P& X) { V.ParseFeetAndInches(T, X[0], X[1]); };
    case TZarnMeasurement::ectMass:
        if (U.Description->Parts == 3)
            return [](C& V, S T, P& X) { V.ParseStonesPoundsAndOunces(T, X[0], X[1], X[2]); };
        if (U.Description->Components[0] == static_cast<int>(TZarnMass::emtPounds))
            return [](C& V, S T, P& X) { V.ParsePoundsAndOunces(T, X[0], X[1]); };
        return [](C& V, S T, P& X) { V.ParseStonesAndPounds(T, X[0], X[1]); };
    case TZarnMeasurement::ectAngleSize:
        if (U.Description->Parts == 3)
            return [](C& V, S T, P& X) { V.ParseDegreesMinutesAndSeconds(T, X[0], X[1], X[2]); };
        return [](C& V, S T, P& X) { V.ParseDegreesAndMinutes(T, X[0], X[1]); };
    case TZarnMeasurement::ectTime:
        if (U.Description->Parts == 4)
            return [](C& V, S T, P& X) {
                V.ParseDaysHoursMinutesAndSeconds(T, X[0], X[1], X[2], X[3]);
            };
        if (U.Description->Parts == 3)
            return [](C& V, S T, P& X) { V.ParseHoursMinutesAndSeconds(T, X[0], X[1], X[2]); };
        if (U.Description->Components[0] == static_cast<int>(TZarnTime::ettHours))
            return [](C& V, S T, P& X) { V.ParseHoursAndMinutes(T, X[0], X[1]); };
        return [](C& V, S T, P& X) { V.ParseMinutesAndSeconds(T, X[0], X[1]); };
    default:
        break;
    }
    return {};
}

struct TSetup {
    TZarnFormatter Formatter;
    TZarnUnitConversion WithFormatter;
    TZarnUnitConversion Plain;
    std::vector<TMixedRef> Units;
    std::vector<TPartsReader> Readers;

    TSetup() {
        WithFormatter.SetFormatter(&Formatter);
        Units = AllMixedUnits(Plain);
        for (const TMixedRef& U : Units)
            Readers.push_back(NamedReader(U));
    }
};

std::string Show(double Value) {
    char Buf[40];
    std::snprintf(Buf, sizeof Buf, "%.17g", Value);
    return Buf;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static TSetup Setup;
    fuzz::TFuzzInput In(Data, Size);
    const std::size_t Which = In.Choice(Setup.Units.size());
    const std::uint8_t Options = In.Byte();
    const std::uint8_t Look = In.Byte();
    const std::string Text = In.Rest();

    const TMixedRef& U = Setup.Units[Which];
    const TZarnMixedUnit& D = *U.Description;
    // The regional record is the system's and the formatter's alike, as in the application.
    const TFormatSettings FS = fuzz::FuzzRecord(Options >> 2);
    SetSystemFormatSettings(FS);
    const bool UseFormatter = Options & 1;
    TZarnUnitConversion& Converter = UseFormatter ? Setup.WithFormatter : Setup.Plain;
    Converter.SetLanguage((Options & 2) ? TZarnLanguage::elEnglishUS : TZarnLanguage::elEnglishInt);
    int Places = 4;
    if (UseFormatter) {
        Setup.Formatter.GetFormatSettings()->SetFormatSettings(FS);
        TZarnFloatSection& F = *Setup.Formatter.GetFloatSettings();
        Places = Look % 16;
        F.SetDecimalPlaces(Places);
        F.SetTrimTrailingZeroes(Look & 16);
        F.SetLeadingZeroes(Look & 32);
        F.SetShowThousands(Look & 64);
    }
    FUZZ_CHECK(Converter.IsMixedUnit(U.Measurement, U.Unit), std::to_string(U.Unit));
    const std::string What = "unit " + std::to_string(U.Unit) + " of measurement " +
                             std::to_string(static_cast<int>(U.Measurement)) + ", options " +
                             std::to_string(Options) + "/" + std::to_string(Look) + ", text " +
                             Quoted(Text);

    bool Read = false;
    double Value = 0;
    try {
        Value = Converter.ReadMixed(U.Measurement, U.Unit, Text);
        Read = true;
        FUZZ_CHECK(std::isfinite(Value), What + " read as " + Show(Value));
    } catch (const EZarnMixedTextError& E) {
        const bool AnyDigit =
            std::any_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
        const std::string Told = What + ": " + E.what();
        FUZZ_CHECK((E.Fault() == TZarnMixedTextFault::mfNoNumber) == !AnyDigit, Told);
        FUZZ_CHECK(E.Text() == Text, Told);
        if (E.Fault() == TZarnMixedTextFault::mfUnreadablePart) {
            FUZZ_CHECK(std::any_of(E.Part().begin(), E.Part().end(),
                                   [](char C) { return C >= '0' && C <= '9'; }),
                       Told);
        } else {
            FUZZ_CHECK(E.Part().empty(), Told);
        }
    }

    // The reader by name never fails and normalises: whole numbers but in the last part, each
    // after the first below its ratio, all of one sign.
    std::array<double, MaxMixedParts> Parts{};
    Setup.Readers[Which](Converter, Text, Parts);
    std::string PartsText;
    for (std::size_t I = 0; I < D.Parts; ++I)
        PartsText += (I ? ", " : " parts ") + Show(Parts[I]);
    const std::string WithParts = What + PartsText;
    bool AnyNegative = false, AnyPositive = false;
    for (std::size_t I = 0; I < D.Parts; ++I) {
        FUZZ_CHECK(std::isfinite(Parts[I]), WithParts);
        if (I + 1 < D.Parts) FUZZ_CHECK(std::trunc(Parts[I]) == Parts[I], WithParts);
        if (I > 0) FUZZ_CHECK(std::fabs(Parts[I]) <= D.Ratios[I - 1], WithParts);
        AnyNegative = AnyNegative || Parts[I] < 0;
        AnyPositive = AnyPositive || Parts[I] > 0;
    }
    FUZZ_CHECK(!(AnyNegative && AnyPositive), WithParts);
    if (!Read) return 0;
    Extended Joined = Parts[0];
    Extended Divisor = 1;
    for (std::size_t I = 1; I < D.Parts; ++I) {
        Divisor *= D.Ratios[I - 1];
        Joined += Extended(Parts[I]) / Divisor;
    }
    FUZZ_CHECK(static_cast<double>(Joined) == Value, WithParts + "; ReadMixed gave " + Show(Value));

    // Written and read again: the last part carries the decimals, the first up to 15 digits.
    const std::string Written = Converter.WriteMixed(U.Measurement, U.Unit, Value);
    const std::string Again = What + " read as " + Show(Value) + ", written as " + Quoted(Written);
    const double Half = 0.5 * std::pow(10.0, -Places);
    double Back = 0;
    try {
        Back = Converter.ReadMixed(U.Measurement, U.Unit, Written);
    } catch (const EZarnMixedTextError& E) {
        // Rounded to its decimals, a value near the largest double may be written as a number
        // beyond it ("1.7977E+308ft"): that text is rightly out of range.
        if (E.Fault() == TZarnMixedTextFault::mfOutOfRange &&
            std::fabs(Value) >= DBL_MAX / (1 + 10 * Half))
            return 0;
        FUZZ_CHECK(false, Again + ": " + E.what());
    }
    double Smallest = 1;
    for (std::size_t I = 0; I + 1 < D.Parts; ++I)
        Smallest *= D.Ratios[I];
    const double Magnitude = std::max(std::fabs(Value), std::fabs(Back));
    // A largest part of 16 digits or more is in exponent form with the decimals.
    const double Exponent = Magnitude >= 1e15 ? Half * Magnitude : 0;
    const double Tolerance = (Half / Smallest + Exponent) * (1 + 1e-9) + Magnitude * 1e-14 + 5e-250;
    FUZZ_CHECK(std::fabs(Back - Value) <= Tolerance, Again + ", read back as " + Show(Back));
    return 0;
}
