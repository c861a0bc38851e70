#pragma once
// One conversion from texts to the output line, and the batch of them read from a stream.
#include "Engine.h"
#include "Io.h"
#include "UnitLookup.h"

#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace zarn::cli {

struct ConvertOptions {
    std::string Measurement; // -m; empty when not given
    bool Line = false;
    bool Abbrev = false;
    bool Json = false;
    bool Csv = false; // batch output as CSV rows: the inputs, the result, the error
    bool All = false; // every unit of the measurement
    std::optional<std::pair<double, double>> Scale; // A:B
};

// "A:B" with two positive numbers; else UsageError.
std::pair<double, double> ParseScale(const std::string& Text);

class Conversion {
public:
    Conversion(Engine& TheEngine, ConvertOptions Options, std::ostream& Notes);

    // The output line (without its newline). MeasurementText empty means -m or none.
    // Throws UsageError or Failure.
    std::string Run(const std::string& MeasurementText, const std::string& Value,
                    const std::string& From, const std::string& To);

    // Value in From converted into every unit of its measurement: "NAME\tABBREV\tVALUE" lines
    // (a failing unit "error: MESSAGE" as its value), or one JSON array. Failed tells whether
    // a unit failed. Throws UsageError or Failure.
    std::string RunAll(const std::string& Value, const std::string& From, bool& Failed);

    // Lines "MEASUREMENT\tVALUE\tFROM\tTO" in, one output line per input line; a failing
    // line gives "error: MESSAGE". With Csv, a header record and then one record per input
    // line: measurement, value, from, to, result, error (RFC 4180, CR LF). Returns the exit
    // code; throws IoError when the input cannot be read or Out not written.
    int RunBatch(LineReader& In, std::ostream& Out);

private:
    std::optional<TZarnMeasurement> MeasurementOf(const std::string& Text);
    const ResolvedPair& Resolve(const std::string& MeasurementText, const std::string& From,
                                const std::string& To);
    static constexpr std::size_t CacheLimit = 4096;
    void NoteShared(TZarnMeasurement Measurement, const std::string& Text, const UnitMatch& Match);
    std::string UnitText(TZarnMeasurement Measurement, int Unit);
    // The value of the text for From: mixed text or an expression. Throws UsageError or
    // Failure.
    double ReadValue(TZarnMeasurement Measurement, int From, const std::string& Value);

    Engine& FEngine;
    ConvertOptions FOptions;
    std::ostream& FNotes;
    UnitLookup FLookup;
    double FScaleFactor = 1;
    std::optional<TZarnMeasurement> FDefaultMeasurement;
    // A batch repeats its names: each measurement and unit pair is looked up once.
    std::unordered_map<std::string, TZarnMeasurement> FMeasurements;
    std::unordered_map<std::string, ResolvedPair> FPairs;
    std::string FKey;
    std::set<std::pair<int, std::string>> FNoted;
};

} // namespace zarn::cli
