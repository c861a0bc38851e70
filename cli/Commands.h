#pragma once
// The eval, list and search commands.
#include "Engine.h"
#include "Io.h"

#include <iosfwd>
#include <string>

namespace zarn::cli {

// The result line of one expression (JSON object with Json). Throws UsageError or Failure.
std::string EvalLine(Engine& TheEngine, const std::string& Expression, bool Json);

// One expression per line in, one result line out; "error: MESSAGE" for a failing line.
// Returns the exit code; throws IoError when the input cannot be read or Out not written.
int EvalBatch(Engine& TheEngine, LineReader& In, std::ostream& Out);

// The 40 measurements, or the units of the one Measurement names (empty: all measurements).
void List(Engine& TheEngine, const std::string& Measurement, bool Json, std::ostream& Out);

// The units of every measurement that Text finds, best first: "MEASUREMENT\tINDEX\tNAME\tABBREV"
// lines or one JSON array. Returns the exit code: ExitFailure when nothing is found (the
// closest names go to Notes); throws UsageError for an empty text.
int Search(Engine& TheEngine, const std::string& Text, bool Json, std::ostream& Out,
           std::ostream& Notes);

} // namespace zarn::cli
