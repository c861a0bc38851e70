#pragma once
// The conversion log kept between sessions: its lines with their time stamps and, for
// conversions, their parts, in a text file beside the settings file. At most MaxKeptLogLines
// lines are kept; older ones give way to a note at the top.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

enum class TZarnLogLineKind : std::uint8_t {
    llText,       // a comment, title, author, date or divider
    llConversion, // a logged conversion, with its parts
    llNote,       // the note that older lines were removed
};

struct TZarnLogLine {
    TZarnLogLineKind Kind = TZarnLogLineKind::llText;
    std::string Time; // when the line was added, "2024-05-01 09:05:03"
    std::string Text; // the line as the log shows it
    // Conversions: the parts of the line; Scale as "1:50", empty for 1:1.
    std::string Value, FromUnit, Result, ToUnit, Scale;

    bool operator==(const TZarnLogLine&) const = default;
};

inline constexpr std::size_t MaxKeptLogLines = 10000;

// The line that stands first once older lines were removed.
TZarnLogLine KeptLogNote(const std::string& Time);

// Removes the oldest lines beyond Max (at least 2), a note taking the first place and counting
// among them; a note already first stays. True when lines were removed.
bool BoundLogLines(std::vector<TZarnLogLine>& Lines, const std::string& Time,
                   std::size_t Max = MaxKeptLogLines);

// The file: a first line "Kalvinor log 1", then a line per log line with the fields kind,
// time, text, value, from unit, result, to unit and scale separated by tabs; backslash, tab,
// line feed and carriage return in a field written as \\, \t, \n and \r.
std::string KeptLogText(std::span<const TZarnLogLine> Lines);
// Reads such a text; a line that cannot be read is left out and counted in Unread. False when
// the text is no kept log (its first line is not the header); then Lines is empty.
bool ReadKeptLogText(std::string_view Text, std::vector<TZarnLogLine>& Lines, std::size_t& Unread);

// The kept log beside the settings file: <settings folder>/<prefix>-log.txt.
std::string KeptLogFileName(const std::string& SettingsFolder, const std::string& Prefix);

// Reads the file (none is an empty log). False with the reason when a file is there but could
// not be read whole (too large, not a kept log, unreadable lines); then what could be read is
// in Lines and the file as it was is copied to <file>.bak, so that the next save does not lose
// it. At most MaxKeptLogLines lines are taken, the newest.
bool LoadKeptLog(const std::string& FileName, std::vector<TZarnLogLine>& Lines,
                 std::string& Problem);
// Writes the lines through a temporary file and a rename: a save that fails or is killed
// leaves the previous file whole. False with the reason in Error.
[[nodiscard]] bool SaveKeptLog(const std::string& FileName, std::span<const TZarnLogLine> Lines,
                               std::string* Error = nullptr);

} // namespace zarn
