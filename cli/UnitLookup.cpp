/*
 * Wraps the library's unit lookup and turns each failed status into a UsageError. The message
 * lists the measurements that fit, or the closest names. Measurement resolves a measurement text,
 * Resolve resolves a FROM and TO pair, and ResolveOne finds one unit. When no measurement is
 * given, ResolveOne tries every measurement and rejects a text found in more than one. UnknownUnit
 * is the shared noreturn error path.
 */
#include "UnitLookup.h"

#include "CliErrors.h"

namespace zarn::cli {

namespace {

// Items are joined with ", ", and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& Items) {
    std::string Out;
    for (const auto& Item : Items) {
        if (!Out.empty()) Out += ", ";
        Out += Item;
    }
    return Out;
}

// Blanks and tabs are trimmed at both ends, and an all-blank text gives empty. This is used only
// in messages, while the lookup gets the text as given.
std::string Trimmed(const std::string& Text) {
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string::npos) return {};
    const auto Last = Text.find_last_not_of(" \t");
    return Text.substr(First, Last - First + 1);
}

} // namespace

TZarnMeasurement UnitLookup::Measurement(const std::string& Text) const {
    const TZarnMeasurementLookup Found = FLookup.FindMeasurement(Text);
    const auto Names = [&](const std::vector<TZarnMeasurement>& Measurements) {
        std::vector<std::string> Out;
        for (TZarnMeasurement M : Measurements)
            Out.push_back(FLookup.MeasurementName(M));
        return Joined(Out);
    };
    switch (Found.Status) {
    case TZarnLookupStatus::lsFound:
        return Found.Measurement;
    case TZarnLookupStatus::lsOutOfRange:
        // The top code is MeasurementCount minus one.
        throw UsageError("measurement code " + Trimmed(Text) + " is outside 0-" +
                         std::to_string(MeasurementCount - 1));
    case TZarnLookupStatus::lsAmbiguous:
        throw UsageError("measurement '" + Trimmed(Text) + "' is ambiguous: " + Names(Found.Fits));
    case TZarnLookupStatus::lsUnknown:
        break;
    }
    // lsUnknown breaks out of the switch to this throw.
    throw UsageError("unknown measurement '" + Trimmed(Text) +
                     "'; closest: " + Names(FLookup.ClosestMeasurements(Text)));
}

ResolvedPair UnitLookup::Resolve(std::optional<TZarnMeasurement> Measurement,
                                 const std::string& From, const std::string& To) const {
    ResolvedPair Pair = FLookup.FindPair(Measurement, From, To);
    switch (Pair.Status) {
    case TZarnPairStatus::psFound:
        return Pair;
    case TZarnPairStatus::psUnknownFrom:
        // UnknownUnit is noreturn, so these cases never fall through into the next one.
        UnknownUnit(Measurement, From);
    case TZarnPairStatus::psUnknownTo:
        UnknownUnit(Measurement, To);
    case TZarnPairStatus::psNoCommonMeasurement:
        throw UsageError("no measurement has both '" + From + "' and '" + To + "'");
    case TZarnPairStatus::psAmbiguous:
        break;
    }
    // Only psAmbiguous reaches here, and its Fits are listed by name.
    std::vector<std::string> Named;
    for (TZarnMeasurement M : Pair.Fits)
        Named.push_back(FLookup.MeasurementName(M));
    throw UsageError("'" + From + "' and '" + To +
                     "' fit several measurements; choose one with -m: " + Joined(Named));
}

std::pair<TZarnMeasurement, UnitMatch>
UnitLookup::ResolveOne(std::optional<TZarnMeasurement> Measurement, const std::string& Text) const {
    if (Measurement) {
        // With a measurement given, only that measurement is tried.
        if (auto Match = FLookup.FindUnit(*Measurement, Text)) return {*Measurement, *Match};
        UnknownUnit(Measurement, Text);
    }
    std::optional<std::pair<TZarnMeasurement, UnitMatch>> Found;
    std::vector<std::string> Fits;
    // Every code is tried, and all hits are named while only the first is kept. A text found in
    // two measurements is therefore an error, rather than the first one winning.
    for (int Code = 0; Code < MeasurementCount; ++Code) {
        const auto M = static_cast<TZarnMeasurement>(Code);
        auto Match = FLookup.FindUnit(M, Text);
        if (!Match) continue;
        if (!Found) Found.emplace(M, std::move(*Match));
        Fits.push_back(FLookup.MeasurementName(M));
    }
    // With no hit anywhere, the closest names are sought across all measurements.
    if (!Found) UnknownUnit(std::nullopt, Text);
    if (Fits.size() > 1)
        throw UsageError(
            "'" + Text +
            "' names units of several measurements; choose one with -m: " + Joined(Fits));
    return *Found;
}

void UnitLookup::UnknownUnit(std::optional<TZarnMeasurement> Measurement,
                             const std::string& Text) const {
    // The measurement is named only when one was given.
    const std::string Where = Measurement ? " in " + FLookup.MeasurementName(*Measurement) : "";
    throw UsageError("unknown unit '" + Text + "'" + Where +
                     "; closest: " + Joined(FLookup.ClosestUnitTexts(Text, Measurement)));
}

} // namespace zarn::cli
