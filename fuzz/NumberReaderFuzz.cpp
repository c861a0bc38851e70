// The lenient number reader and the float formatter's readers, under four regional records.
// Beyond "no crash": the readers of one text agree with each other (status, value, default),
// the double and the extended reading agree, "%" anywhere changes nothing, a text read under
// the neutral record reads the same with "." and "," swapped under the record that swaps them,
// and what the formatter writes of a value reads back as that value.
#include "FuzzSupport.h"

#include "formatting/FloatFormatter.h"
#include "formatting/NumberText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

using namespace zarn;
using zarn::fuzz::Quoted;

namespace {

const char* StatusName(TZarnReadStatus S) {
    switch (S) {
    case TZarnReadStatus::rsNumber:
        return "number";
    case TZarnReadStatus::rsNoNumber:
        return "no number";
    case TZarnReadStatus::rsOverflow:
        return "overflow";
    }
    return "?";
}

template <typename T> std::string Show(T Value) {
    char Buf[64];
    std::snprintf(Buf, sizeof Buf, "%.21Lg", static_cast<long double>(Value));
    return Buf;
}

// Equal, and -0 is not 0.
template <typename T> bool Same(T A, T B) {
    return A == B && std::signbit(A) == std::signbit(B);
}

// Every reader of one type tells the same story about Text.
template <typename T>
TZarnReadStatus CheckReaders(const TFormatSettings& FS, const std::string& Text, T& Value) {
    const TZarnReadStatus S = ReadFloatLenient(FS, Text, Value);
    const std::string What = Quoted(Text) + " read as " + StatusName(S) + " " + Show(Value);
    if (S == TZarnReadStatus::rsNumber) {
        FUZZ_CHECK(std::isfinite(Value), What);
    } else {
        FUZZ_CHECK(Value == 0, What);
    }
    T Other = -1;
    const bool Read = StrToFloatLenient(FS, Text, Other);
    FUZZ_CHECK(Read == (S == TZarnReadStatus::rsNumber), What);
    if (Read) FUZZ_CHECK(Same(Other, Value), What + ", StrToFloatLenient gave " + Show(Other));
    if constexpr (std::is_same_v<T, double>) {
        const double Plain = StrToFloatLenient(FS, Text);
        FUZZ_CHECK(Same(Plain, Read ? Value : 0.0), What + ", plain reader gave " + Show(Plain));
        const double Def = StrToFloatLenientDef(FS, Text, 42.5);
        FUZZ_CHECK(Same(Def, Read ? Value : 42.5),
                   What + ", reader with default gave " + Show(Def));
    } else {
        const Extended Plain = StrToExtendedLenient(FS, Text);
        FUZZ_CHECK(Same(Plain, Read ? Value : 0.0L), What + ", plain reader gave " + Show(Plain));
        const Extended Def = StrToExtendedLenientDef(FS, Text, 42.5L);
        FUZZ_CHECK(Same(Def, Read ? Value : 42.5L),
                   What + ", reader with default gave " + Show(Def));
    }
    // "%" is dropped wherever it stands; a text with one takes the reader's longer way.
    T WithPercent = -1;
    const TZarnReadStatus SP = ReadFloatLenient(FS, Text + "%", WithPercent);
    FUZZ_CHECK(SP == S && Same(WithPercent, Value),
               What + ", with \"%\" after it " + StatusName(SP) + " " + Show(WithPercent));
    return S;
}

// "." and "," swapped: the text the swapped record reads as the neutral one reads Text.
std::string Swapped(std::string Text) {
    for (char& C : Text)
        C = C == '.' ? ',' : C == ',' ? '.' : C;
    return Text;
}

// What the formatter writes of Value reads back as Value, to the decimals written.
void CheckFormatterRoundTrip(const TZarnFloatFormatter& F, double Value) {
    const std::string Text = F.DoubleToStr(Value);
    double Back = -1;
    const TZarnReadStatus S = F.ReadDouble(Text, Back);
    const std::string What = Show(Value) + " written as " + Quoted(Text) + " with " +
                             std::to_string(F.GetDecimalPlaces()) + " decimals read back as " +
                             StatusName(S) + " " + Show(Back);
    const double Half = 0.5 * std::pow(10.0, -F.GetDecimalPlaces());
    // Rounded to its decimals, a value near the largest double may be written as a number
    // beyond it ("1.8E+308"): that text is rightly an overflow.
    if (S == TZarnReadStatus::rsOverflow && std::fabs(Value) >= DBL_MAX / (1 + 10 * Half)) return;
    FUZZ_CHECK(S == TZarnReadStatus::rsNumber, What);
    const double Magnitude = std::max(std::fabs(Value), std::fabs(Back));
    // Fixed text is off by at most half its last decimal, exponent text by half of its last
    // digit's weight; no text holds more than 15 significant digits.
    const double Tolerance = Half * (1 + Magnitude) * (1 + 1e-9) + Magnitude * 1e-14 + 5e-250;
    FUZZ_CHECK(std::fabs(Back - Value) <= Tolerance, What);
    FUZZ_CHECK(Same(F.StrToDouble(Text), Back), What);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    fuzz::TFuzzInput In(Data, Size);
    const std::size_t RecordChoice = In.Choice(fuzz::FuzzRecordCount);
    const std::uint8_t Options = In.Byte();
    const int Places = In.Byte() % 16;
    const std::string Text = In.Rest();
    const TFormatSettings FS = fuzz::FuzzRecord(RecordChoice);

    double D = 0;
    const TZarnReadStatus SD = CheckReaders(FS, Text, D);
    Extended E = 0;
    const TZarnReadStatus SE = CheckReaders(FS, Text, E);
    const std::string Both = Quoted(Text) + " read as double " + StatusName(SD) + " " + Show(D) +
                             ", as extended " + StatusName(SE) + " " + Show(E);
    // The extended type holds every double: what the double reader reads, it reads too (a
    // number too small for a double counts as none there, and one beyond it as an overflow).
    if (SD == TZarnReadStatus::rsNumber) {
        FUZZ_CHECK(SE == TZarnReadStatus::rsNumber, Both);
        // Rounded once to double, or twice through the extended type: at most one step apart.
        const double Twice = static_cast<double>(E);
        FUZZ_CHECK(Same(Twice, D) || std::nextafter(Twice, D) == D, Both);
    }
    if (SE == TZarnReadStatus::rsOverflow) FUZZ_CHECK(SD == TZarnReadStatus::rsOverflow, Both);
    if (SE == TZarnReadStatus::rsNoNumber) FUZZ_CHECK(SD == TZarnReadStatus::rsNoNumber, Both);
    if (SE == TZarnReadStatus::rsNumber && SD != TZarnReadStatus::rsNumber) {
        const bool TooSmall = SD == TZarnReadStatus::rsNoNumber && std::fabs(E) < DBL_MIN;
        const bool TooLarge = SD == TZarnReadStatus::rsOverflow && std::fabs(E) > DBL_MAX / 2;
        FUZZ_CHECK(TooSmall || TooLarge, Both);
    }

    if (RecordChoice == 0) {
        // The record with "," for decimals and "." for groups reads the swapped text alike.
        const TFormatSettings Other = fuzz::FuzzRecord(1);
        double DS = -1;
        const TZarnReadStatus SS = ReadFloatLenient(Other, Swapped(Text), DS);
        FUZZ_CHECK(SS == SD && Same(DS, D), Both + "; swapped " + Quoted(Swapped(Text)) + " " +
                                                StatusName(SS) + " " + Show(DS));
    }

    // The formatter reads with its own record, and writes what it reads back.
    TZarnFloatFormatter F;
    F.SetCustomSettings(FS);
    F.SetDecimalPlaces(Places);
    F.SetTrimTrailingZeroes(Options & 1);
    F.SetLeadingZeroes(Options & 2);
    F.SetShowThousands(Options & 4);
    F.SetLakhFormatting(Options & 8);
    F.SetSciRange(Options & 16);
    F.SetBracketsForNegative(Options & 32);
    F.SetShowPlusSign(Options & 64);
    double FD = -1;
    const TZarnReadStatus SF = F.ReadDouble(Text, FD);
    FUZZ_CHECK(SF == SD && Same(FD, D), Both + "; formatter " + StatusName(SF) + " " + Show(FD));
    FUZZ_CHECK(Same(F.StrToDouble(Text), SD == TZarnReadStatus::rsNumber ? D : 0.0), Both);
    Extended FE = -1;
    const TZarnReadStatus SFE = F.ReadExtended(Text, FE);
    FUZZ_CHECK(SFE == SE && Same(FE, E), Both + "; formatter " + StatusName(SFE) + " " + Show(FE));
    FUZZ_CHECK(Same(F.StrToExtended(Text), SE == TZarnReadStatus::rsNumber ? E : 0.0L), Both);
    if (SD == TZarnReadStatus::rsNumber) CheckFormatterRoundTrip(F, D);

    std::int32_t I = 0;
    (void)StrToIntLenient(FS, Text, I);
    return 0;
}
