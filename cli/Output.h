#pragma once
// Number and JSON texts of the command line's output.
#include <string>
#include <string_view>

namespace zarn {
class TZarnTableConversion;
}

namespace zarn::cli {

// The shortest text that reads back as the same double: plain digits for exponents -5 to 16
// ("2.1336", "1000000"), else the exponent form ("1e+18"); "-0" is "0".
// DecimalSep replaces the ".".
std::string ShortestText(double Value, std::string_view DecimalSep = ".");

// A JSON string literal, quotes included; control characters escaped.
std::string JsonString(std::string_view Text);
// A JSON number: the shortest round-trip text with "." whatever the regional settings.
std::string JsonNumber(double Value);
// The JSON members of a unit, without braces: "index", "name", "abbreviation", and
// "custom":true for one of the user's own units.
std::string UnitJsonMembers(TZarnTableConversion& Family, int Unit);

} // namespace zarn::cli
