/*
 * Fills a reused vector with one entry per listed unit of a measurement. Each entry holds the
 * converted value and its text, or the failure message when the conversion throws a
 * std::exception; other exceptions propagate.
 */
#include "conversion/AllUnits.h"

#include "formatting/Formatter.h"

#include <charconv>
#include <exception>

namespace zarn {

TZarnAllUnits::TZarnAllUnits(TZarnUnitConversion& Converter, TNumberText NumberText)
    : FConverter(Converter), FNumberText(std::move(NumberText)) {}

TZarnAllUnits::~TZarnAllUnits() = default;

std::string TZarnAllUnits::NumberText(double Value) const {
    if (FNumberText) return FNumberText(Value);
    if (const TZarnFormatter* Formatter = FConverter.GetFormatter())
        return Formatter->DoubleToStr(Value);
    // The fallback: std::to_chars with no format gives the shortest text that reads back to the
    // same double, and that fits in 32 characters.
    char Buffer[32];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return {Buffer, Result.ptr};
}

const std::vector<TZarnUnitValue>& TZarnAllUnits::Convert(TZarnMeasurement Measurement,
                                                          int FromUnit, double FromValue,
                                                          bool IncludeHidden) {
    const TZarnTableConversion& Family = FConverter.ConversionClass(Measurement);
    const int Count = Family.NoUnits();
    std::size_t Used = 0;
    // Used counts the filled entries. Entries left from an earlier, longer call are reused before
    // new ones are added, and the final resize drops the rest.
    for (int Unit = 0; Unit < Count; ++Unit) {
        if (!IncludeHidden && Family.GetHidden(Unit)) continue;
        if (Used == FValues.size()) FValues.emplace_back();
        TZarnUnitValue& V = FValues[Used++];
        V.Unit = Unit;
        // Cleared because a reused entry may still hold a failure from an earlier call.
        V.Error.clear();
        try {
            V.Value = FConverter.DoConversion(Measurement, FromUnit, Unit, FromValue);
            V.Text = FConverter.WritesOwnText(Measurement, Unit)
                         ? FConverter.WriteValue(Measurement, Unit, V.Value)
                         : NumberText(V.Value);
        } catch (const std::exception& E) {
            V.Value = 0;
            V.Text.clear();
            V.Error = E.what();
            // An exception with an empty message still marks the entry failed, because Failed
            // tests for a non-empty Error.
            if (V.Error.empty()) V.Error = "conversion failed";
        }
    }
    FValues.resize(Used);
    return FValues;
}

} // namespace zarn
