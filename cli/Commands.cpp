/*
 * Carries out the eval, list and search commands on an Engine. EvalLine evaluates one expression
 * and renders it as text or as a JSON object. EvalBatch calls it for each line from a LineReader,
 * turns UsageError and Failure into "error:" lines and keeps the strongest exit code. List and
 * Search read names from the engine's converter and its unit families, build the whole output in
 * one string and write it once. When nothing matches, Search also writes the closest unit names to
 * a separate notes stream.
 */
#include "Commands.h"

#include "CliErrors.h"
#include "Output.h"
#include "UnitLookup.h"
#include "conversion/UnitSearch.h"

#include <ostream>

namespace zarn::cli {

std::string EvalLine(Engine& TheEngine, const std::string& Expression, bool Json) {
    // An empty text, or one of only blanks and tabs, is refused as a usage error before the engine
    // sees it.
    if (Expression.find_first_not_of(" \t") == std::string::npos)
        throw UsageError("the expression is empty");
    const double Value = TheEngine.Evaluate(Expression);
    const std::string Text = TheEngine.NumberText(Value);
    if (!Json) return Text;
    // The JSON object carries both the raw value, through JsonNumber, and the engine's formatted
    // text, and echoes the expression back as the input.
    return "{\"input\":{\"text\":" + JsonString(Expression) +
           "},\"result\":{\"value\":" + JsonNumber(Value) + ",\"text\":" + JsonString(Text) + "}}";
}

int EvalBatch(Engine& TheEngine, LineReader& In, std::ostream& Out) {
    int Exit = ExitOk;
    std::string Line;
    for (;;) {
        // Starts as End so that Got has a value even if Next throws.
        LineReader::Result Got = LineReader::Result::End;
        try {
            Got = In.Next(Line);
        } catch (const IoError&) {
            Out.flush();
            throw;
        }
        if (Got == LineReader::Result::End) break;
        // A CR left by CRLF line endings is dropped so that it does not become part of the
        // expression.
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        try {
            // A line that is too long is reported on its own output line, and the batch goes on
            // with the next line.
            if (Got == LineReader::Result::TooLong) throw UsageError(In.TooLongMessage());
            Out << EvalLine(TheEngine, Line, false) << '\n';
        } catch (const UsageError& E) {
            Out << "error: " << E.what() << '\n';
            // A usage error sets 2 outright, while a Failure only lifts ExitOk to 1. A batch with
            // both kinds of error therefore exits with 2, in either order.
            Exit = ExitUsage;
        } catch (const Failure& E) {
            Out << "error: " << E.what() << '\n';
            if (Exit == ExitOk) Exit = ExitFailure;
        }
        // Someone typing sees each answer before the next read waits.
        if (!In.Buffered()) Out.flush();
        // The stream is checked after every line, not only at the end.
        CheckOutput(Out);
    }
    // Buffered input is not flushed line by line, so this final flush is the one that sends it
    // out.
    Out.flush();
    CheckOutput(Out);
    return Exit;
}

void List(Engine& TheEngine, const std::string& Measurement, bool Json, std::ostream& Out) {
    TZarnUnitConversion& Converter = TheEngine.Converter();
    std::string Text = Json ? "[" : "";
    // An empty name lists every measurement by its code, from 0 up to MeasurementCount.
    if (Measurement.empty()) {
        for (int Code = 0; Code < MeasurementCount; ++Code) {
            const std::string Name =
                Converter.GetMeasurementName(static_cast<TZarnMeasurement>(Code));
            if (Json)
                Text += std::string(Code ? "," : "") + "{\"code\":" + std::to_string(Code) +
                        ",\"name\":" + JsonString(Name) + "}";
            else
                Text += std::to_string(Code) + "\t" + Name + "\n";
        }
    } else {
        UnitLookup Lookup(Converter);
        // The name is resolved through UnitLookup, and the family it gives lists its units by
        // index.
        TZarnTableConversion& Family = Converter.ConversionClass(Lookup.Measurement(Measurement));
        for (int Unit = 0; Unit < Family.NoUnits(); ++Unit) {
            const std::string Name = Family.GetUnit(Unit);
            const std::string Abbrev = Family.GetAbbrev(Unit);
            // The user's own units follow the built-in ones, marked.
            const bool Custom = Family.IsCustomUnit(Unit);
            if (Json)
                Text += std::string(Unit ? "," : "") + "{" + UnitJsonMembers(Family, Unit) + "}";
            else
                Text += std::to_string(Unit) + "\t" + Name + "\t" + Abbrev +
                        (Custom ? "\tcustom\n" : "\n");
        }
    }
    if (Json) Text += "]\n";
    Out << Text;
}

namespace {

// Maps each search rank to the word shown in the JSON "match" member. The empty string after the
// switch covers a value outside the enumerators.
const char* RankName(TZarnSearchRank Rank) {
    switch (Rank) {
    case TZarnSearchRank::srExact:
        return "exact";
    case TZarnSearchRank::srExactOtherCase:
        return "other-case";
    case TZarnSearchRank::srNameStart:
        return "name-start";
    case TZarnSearchRank::srWordStart:
        return "word-start";
    case TZarnSearchRank::srContains:
        return "contains";
    }
    return "";
}

} // namespace

int Search(Engine& TheEngine, const std::string& Text, bool Json, std::ostream& Out,
           std::ostream& Notes) {
    // The text is folded before the check, so a text that folds to nothing counts as empty.
    if (TZarnUnitSearch::Folded(Text).empty()) throw UsageError("the search text is empty");
    TZarnUnitConversion& Converter = TheEngine.Converter();
    TZarnUnitLookup Lookup(Converter);
    TZarnUnitSearch Finder(Lookup);
    const std::vector<TZarnUnitHit> Hits = Finder.Find(Text);
    std::string Lines = Json ? "[" : "";
    for (const TZarnUnitHit& H : Hits) {
        TZarnTableConversion& Family = Converter.ConversionClass(H.Measurement);
        const std::string Measurement = Converter.GetMeasurementName(H.Measurement);
        const std::string Name = Family.GetUnit(H.Unit);
        const std::string Abbrev = Family.GetAbbrev(H.Unit);
        if (Json) {
            // Lines holds only "[" until the first object is added, so a size above 1 means a
            // comma is needed first.
            if (Lines.size() > 1) Lines += ',';
            Lines +=
                "{\"measurement\":{\"code\":" + std::to_string(static_cast<int>(H.Measurement)) +
                ",\"name\":" + JsonString(Measurement) + "}," + UnitJsonMembers(Family, H.Unit) +
                ",\"match\":\"" + RankName(H.Rank) + "\"}";
        } else {
            Lines +=
                Measurement + "\t" + std::to_string(H.Unit) + "\t" + Name + "\t" + Abbrev + "\n";
        }
    }
    if (Json) Lines += "]\n";
    Out << Lines;
    // The empty result, or "[]" in JSON, has already been written to Out by this point. The
    // closest-names note goes to Notes only when the hit list is empty.
    if (!Hits.empty()) return ExitOk;
    std::string Closest;
    // The closest names are requested with a limit of 5 and joined with ", " into one note line.
    for (const std::string& Near : Lookup.ClosestUnitTexts(Text, std::nullopt, 5))
        Closest += (Closest.empty() ? "" : ", ") + Near;
    Notes << "kalvinor-cli: no unit matches '" << Text << "'; closest: " << Closest << '\n';
    return ExitFailure;
}

} // namespace zarn::cli
