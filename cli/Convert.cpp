/*
 * Turns the texts of one conversion request (measurement, value, from unit and to unit) into an
 * output line, and runs such requests over the lines of a stream. A Conversion resolves names
 * through UnitLookup and caches measurements and unit pairs by their text. It reads the value as
 * mixed text or as an engine expression, multiplies it by the --scale factor, converts it through
 * the engine's TZarnUnitConversion, and renders plain, line or JSON output. NoteShared writes a
 * note once per measurement and text when a unit name also names other units. RunBatch splits
 * tab-separated lines, runs each one, and turns errors into error lines or CSV records.
 */
#include "Convert.h"

#include "CliErrors.h"
#include "Output.h"
#include "conversion/AllUnits.h"
#include "foundation/TableExport.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <string_view>

namespace zarn::cli {

namespace {

// Accepts only a text that from_chars reads whole as a finite number above zero. "2.5" passes,
// while "2.5x", "0", "-1" and "inf" fail, and so does a leading '+' or blank, which from_chars
// does not accept.
bool ReadPositive(std::string_view Text, double& Value) {
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Result.ec == std::errc() && Result.ptr == Text.data() + Text.size() && Value > 0 &&
           std::isfinite(Value);
}

bool IsSpace(char C) {
    return C == ' ' || C == '\t';
}

// Without the blanks around it.
std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && IsSpace(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && IsSpace(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

bool IsBlank(const std::string& Text) {
    return Trimmed(Text).empty();
}

} // namespace

std::pair<double, double> ParseScale(const std::string& Text) {
    // The text is split at its first colon. "1:50" gives {1, 50}, while "1:2:3" leaves "2:3" after
    // the colon, which ReadPositive refuses.
    const auto Colon = Text.find(':');
    double A = 0;
    double B = 0;
    if (Colon == std::string::npos || !ReadPositive(std::string_view(Text).substr(0, Colon), A) ||
        !ReadPositive(std::string_view(Text).substr(Colon + 1), B))
        throw UsageError("--scale needs A:B with two positive numbers, not '" + Text + "'");
    return {A, B};
}

Conversion::Conversion(Engine& TheEngine, ConvertOptions Options, std::ostream& Notes)
    : FEngine(TheEngine), FOptions(std::move(Options)), FNotes(Notes),
      FLookup(TheEngine.Converter()) {
    if (FOptions.Scale) {
        // B/A is computed in Extended and then narrowed, so "1:50" multiplies every input by 50.
        const Extended Factor =
            static_cast<Extended>(FOptions.Scale->second) / FOptions.Scale->first;
        FScaleFactor = static_cast<double>(Factor);
    }
    // A -m name is resolved once here and then used by every request whose measurement text is
    // empty.
    if (!FOptions.Measurement.empty())
        FDefaultMeasurement = FLookup.Measurement(FOptions.Measurement);
}

std::optional<TZarnMeasurement> Conversion::MeasurementOf(const std::string& Text) {
    // An empty text falls back to the -m measurement, which may itself be absent.
    if (Text.empty()) return FDefaultMeasurement;
    if (const auto It = FMeasurements.find(Text); It != FMeasurements.end()) return It->second;
    const TZarnMeasurement Found = FLookup.Measurement(Text);
    // The whole cache is emptied once it holds CacheLimit (4096) entries, which bounds memory for
    // a batch with many distinct names.
    if (FMeasurements.size() >= CacheLimit) FMeasurements.clear();
    FMeasurements.emplace(Text, Found);
    return Found;
}

const ResolvedPair& Conversion::Resolve(const std::string& MeasurementText, const std::string& From,
                                        const std::string& To) {
    const std::optional<TZarnMeasurement> M = MeasurementOf(MeasurementText);
    // The key: measurement code, the length of From, From and To (no separator can collide).
    FKey.assign(1, M ? static_cast<char>('A' + static_cast<int>(*M)) : '*');
    FKey.append(std::to_string(From.size())).append(1, ':').append(From).append(To);
    if (const auto It = FPairs.find(FKey); It != FPairs.end()) return It->second;
    ResolvedPair Pair = FLookup.Resolve(M, From, To);
    if (FPairs.size() >= CacheLimit) FPairs.clear();
    // The returned reference points into FPairs, so it is valid only until a later call clears the
    // cache.
    return FPairs.emplace(FKey, std::move(Pair)).first->second;
}

void Conversion::NoteShared(TZarnMeasurement Measurement, const std::string& Text,
                            const UnitMatch& Match) {
    // A text that names just one unit produces no note.
    if (Match.Others.empty()) return;
    // FNoted holds each measurement and text already noted, so a batch that repeats an ambiguous
    // name notes it only once.
    if (!FNoted.insert({static_cast<int>(Measurement), Text}).second) return;
    std::string Note = "note: '" + Text + "' is taken as " +
                       FLookup.Name(Measurement, Match.Index) + " (#" +
                       std::to_string(Match.Index) + "); it also names";
    bool First = true;
    for (int Other : Match.Others) {
        Note += First ? " " : ", ";
        First = false;
        Note += FLookup.Name(Measurement, Other) + " (#" + std::to_string(Other) + ")";
    }
    FNotes << Note << '\n';
}

std::string Conversion::UnitText(TZarnMeasurement Measurement, int Unit) {
    TZarnTableConversion& Family = FEngine.Converter().ConversionClass(Measurement);
    // With the abbreviation option on, a unit without an abbreviation still shows its full name.
    if (FOptions.Abbrev) {
        std::string Abbrev = Family.GetAbbrev(Unit);
        if (!Abbrev.empty()) return Abbrev;
    }
    return Family.GetUnit(Unit);
}

double Conversion::ReadValue(TZarnMeasurement Measurement, int From, const std::string& Value) {
    // A blank value is a usage error rather than a Failure, so it leads to exit code 2.
    if (IsBlank(Value)) throw UsageError("the value is empty");
    TZarnUnitConversion& Converter = FEngine.Converter();
    try {
        // Mixed units take their text apart through ReadMixed, and every other unit reads the
        // value as an expression through the engine.
        return Converter.IsMixedUnit(Measurement, From)
                   ? Converter.ReadMixed(Measurement, From, Value)
                   : FEngine.ReadValue(Value);
    } catch (const EZarnMixedTextError& E) {
        // "no number in '...'", "cannot read '1e309' in '1e309' 6\"'": not a value.
        throw Failure(E.what());
    }
}

std::string Conversion::RunAll(const std::string& Value, const std::string& From, bool& Failed) {
    // Only From is resolved here, within the -m measurement when one was given.
    const auto [M, Match] = FLookup.ResolveOne(FDefaultMeasurement, From);
    NoteShared(M, From, Match);
    const double Input = ReadValue(M, Match.Index, Value);
    TZarnAllUnits All(FEngine.Converter(), [this](double V) { return FEngine.NumberText(V); });
    TZarnTableConversion& Family = FEngine.Converter().ConversionClass(M);
    Failed = false;
    std::string Out = FOptions.Json ? "[" : "";
    for (const TZarnUnitValue& V : All.Convert(M, Match.Index, Input * FScaleFactor, true)) {
        // Once any unit fails, Failed stays true for the rest of the loop.
        Failed = Failed || V.Failed();
        const std::string Name = Family.GetUnit(V.Unit);
        const std::string Abbrev = Family.GetAbbrev(V.Unit);
        if (FOptions.Json) {
            // Out starts as "[" for JSON, so a size above 1 means an earlier object needs a
            // separating comma.
            if (Out.size() > 1) Out += ',';
            Out += "{" + UnitJsonMembers(Family, V.Unit);
            if (V.Failed())
                Out += ",\"error\":" + JsonString(V.Error) + "}";
            else
                Out +=
                    ",\"value\":" + JsonNumber(V.Value) + ",\"text\":" + JsonString(V.Text) + "}";
        } else {
            Out += Name + "\t" + Abbrev + "\t" + (V.Failed() ? "error: " + V.Error : V.Text) + "\n";
        }
    }
    if (FOptions.Json) Out += "]\n";
    return Out;
}

std::string Conversion::Run(const std::string& MeasurementText, const std::string& Value,
                            const std::string& From, const std::string& To) {
    const ResolvedPair& Pair = Resolve(MeasurementText, From, To);
    const TZarnMeasurement M = Pair.Measurement;
    NoteShared(M, From, Pair.From);
    NoteShared(M, To, Pair.To);
    TZarnUnitConversion& Converter = FEngine.Converter();
    const double Input = ReadValue(M, Pair.From.Index, Value);
    double Result = 0;
    try {
        // Every exception from DoConversion becomes a Failure, so the command exits with 1 rather
        // than 2.
        Result = Converter.DoConversion(M, Pair.From.Index, Pair.To.Index, Input * FScaleFactor);
    } catch (const std::exception& E) {
        throw Failure(E.what());
    }
    const std::string ResultText = FEngine.UnitValueText(M, Pair.To.Index, Result);
    // Plain output is only the result text, and the input text is formatted only when line or JSON
    // output needs it. Input is the value before scaling, so both forms echo the value as it was
    // typed.
    if (!FOptions.Line && !FOptions.Json) return ResultText;

    const std::string InputText = FEngine.UnitValueText(M, Pair.From.Index, Input);
    if (FOptions.Line) {
        std::string Line = InputText + " " + UnitText(M, Pair.From.Index) + " = " + ResultText +
                           " " + UnitText(M, Pair.To.Index);
        // The scale is shown only when it changes the value: "2:2" gives factor 1 and adds
        // nothing.
        if (FOptions.Scale && FScaleFactor != 1)
            Line += " (Scale " + ShortestText(FOptions.Scale->first) + ":" +
                    ShortestText(FOptions.Scale->second) + ")";
        return Line;
    }
    TZarnTableConversion& Family = Converter.ConversionClass(M);
    const auto UnitJson = [&](int Unit) { return "{" + UnitJsonMembers(Family, Unit) + "}"; };
    std::string Json =
        "{\"measurement\":{\"code\":" + std::to_string(static_cast<int>(M)) +
        ",\"name\":" + JsonString(Converter.GetMeasurementName(M, FEngine.Language())) +
        "},\"from\":" + UnitJson(Pair.From.Index) + ",\"to\":" + UnitJson(Pair.To.Index) +
        ",\"input\":{\"value\":" + JsonNumber(Input) + ",\"text\":" + JsonString(InputText) + "}";
    // Unlike the line form, JSON carries the scale whenever one was given, including a factor of
    // 1.
    if (FOptions.Scale)
        Json += ",\"scale\":[" + JsonNumber(FOptions.Scale->first) + "," +
                JsonNumber(FOptions.Scale->second) + "]";
    Json += ",\"result\":{\"value\":" + JsonNumber(Result) + ",\"text\":" + JsonString(ResultText) +
            "}}";
    return Json;
}

int Conversion::RunBatch(LineReader& In, std::ostream& Out) {
    int Exit = ExitOk;
    std::string Line;
    // The fields are cleared and reused for each line, so their storage is kept between lines.
    std::string Fields[4];
    // Output is collected and written before any read that may wait, so someone typing lines
    // sees each answer at once while a file goes out in large blocks.
    std::string Pending;
    const auto Emit = [&] {
        Out.write(Pending.data(), static_cast<std::streamsize>(Pending.size()));
        Out.flush();
        Pending.clear();
        CheckOutput(Out);
    };
    // A CSV record: the four inputs (those the line has), the result and the error.
    std::string Record[6];
    const auto Row = [&](const std::string& Result, const std::string& Error) {
        for (int I = 0; I < 4; ++I)
            Record[I] = Fields[I];
        Record[4] = Result;
        Record[5] = Error;
        Pending += CsvRecord(Record);
    };
    if (FOptions.Csv) {
        // The header record is written once and goes out with the first Emit, even when the input
        // turns out to be empty.
        Pending += CsvRecord(
            std::vector<std::string>{"measurement", "value", "from", "to", "result", "error"});
    }
    for (;;) {
        LineReader::Result Got = LineReader::Result::End;
        try {
            Got = In.Next(Line);
        } catch (const IoError&) {
            Emit();
            throw;
        }
        if (Got == LineReader::Result::End) break;
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        for (std::string& Field : Fields)
            Field.clear();
        try {
            if (Got == LineReader::Result::TooLong) throw UsageError(In.TooLongMessage());
            std::string_view Rest = Line;
            int Count = 0;
            // At most four fields are split off. The first three must end at a tab and the fourth
            // must not, so a line with three fields, or with a fifth one, stops with Count below
            // 4. Only the value field keeps its blanks; the other fields are trimmed.
            for (; Count < 4; ++Count) {
                const auto Tab = Rest.find('\t');
                const std::string_view Field = Rest.substr(0, Tab);
                Fields[Count].assign(Count == 1 ? Field : Trimmed(Field));
                if ((Count < 3) != (Tab != std::string_view::npos)) break;
                Rest.remove_prefix(Tab == std::string_view::npos ? Rest.size() : Tab + 1);
            }
            if (Count != 4)
                throw UsageError("malformed line: expected MEASUREMENT<TAB>VALUE<TAB>FROM<TAB>TO");
            const std::string Result = Run(Fields[0], Fields[1], Fields[2], Fields[3]);
            if (FOptions.Csv) {
                Row(Result, "");
            } else {
                Pending += Result;
                Pending += '\n';
            }
        } catch (const UsageError& E) {
            if (FOptions.Csv)
                Row("", E.what());
            else
                Pending.append("error: ").append(E.what()).append(1, '\n');
            // A usage error sets 2 outright, while a Failure only lifts ExitOk to 1, so a usage
            // error on any line decides the exit code.
            Exit = ExitUsage;
        } catch (const Failure& E) {
            if (FOptions.Csv)
                Row("", E.what());
            else
                Pending.append("error: ").append(E.what()).append(1, '\n');
            if (Exit == ExitOk) Exit = ExitFailure;
        }
        // Pending is written once it reaches 65536 bytes, or after every line when the input is
        // not buffered.
        if (Pending.size() >= 1 << 16 || !In.Buffered()) Emit();
    }
    // The final Emit writes whatever is left and checks the stream one last time.
    Emit();
    return Exit;
}

} // namespace zarn::cli
