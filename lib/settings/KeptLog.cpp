/*
 * Writes and reads the kept log: a header line, then one line per log line with eight
 * tab-separated fields. Escapes ensure a field never holds a raw tab or line break. KeptLogText
 * escapes the fields, and ReadKeptLogText splits and unescapes them, leaving out and counting
 * lines it cannot read. LoadKeptLog adds the size limit, trims to the newest lines, and backs up a
 * damaged file before the next save writes over it. SaveKeptLog writes atomically. BoundLogLines
 * keeps a leading removal note in first place.
 */
#include "settings/KeptLog.h"

#include "settings/IniFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zarn {

namespace {

namespace fs = std::filesystem;

// The first line must equal this exactly, with only a trailing "\r" allowed, or the text is not
// read at all.
constexpr std::string_view Header = "Kalvinor log 1";
// A full log of long lines stays far below this; a larger file is no log of ours.
constexpr std::uintmax_t MaxFileSize = 64u * 1024 * 1024;
// The kind plus the seven string fields of TZarnLogLine.
constexpr int FieldCount = 8;

const char* KindName(TZarnLogLineKind Kind) {
    switch (Kind) {
    case TZarnLogLineKind::llConversion:
        return "conversion";
    case TZarnLogLineKind::llNote:
        return "note";
    case TZarnLogLineKind::llText:
        break;
    }
    return "text";
}

// The inverse of KindName. An unknown name makes the whole line unreadable.
bool KindOf(std::string_view Name, TZarnLogLineKind& Kind) {
    if (Name == "text")
        Kind = TZarnLogLineKind::llText;
    else if (Name == "conversion")
        Kind = TZarnLogLineKind::llConversion;
    else if (Name == "note")
        Kind = TZarnLogLineKind::llNote;
    else
        return false;
    return true;
}

// The backslash itself is escaped, so a literal backslash followed by "t" is written as three
// characters and never reads back as a tab.
void AppendEscaped(std::string& Out, std::string_view Field) {
    for (const char C : Field) {
        switch (C) {
        case '\\':
            Out += "\\\\";
            break;
        case '\t':
            Out += "\\t";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        default:
            Out += C;
        }
    }
}

bool Unescaped(std::string_view Field, std::string& Out) {
    Out.clear();
    for (std::size_t I = 0; I < Field.size(); ++I) {
        if (Field[I] != '\\') {
            Out += Field[I];
            continue;
        }
        // A backslash at the end of a field, or followed by a character outside the four escapes,
        // makes the field unreadable.
        if (++I == Field.size()) return false;
        switch (Field[I]) {
        case '\\':
            Out += '\\';
            break;
        case 't':
            Out += '\t';
            break;
        case 'n':
            Out += '\n';
            break;
        case 'r':
            Out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

bool ReadLine(std::string_view Line, TZarnLogLine& Out) {
    std::string_view Fields[FieldCount];
    int N = 0;
    for (std::size_t From = 0;;) {
        const std::size_t Tab = Line.find('\t', From);
        // This check runs before storing, so a ninth field rejects the line instead of overrunning
        // the array. Seven tabs give eight fields; an eighth tab fails on the ninth pass.
        if (N == FieldCount) return false;
        Fields[N++] = Line.substr(From, Tab == std::string_view::npos ? Tab : Tab - From);
        if (Tab == std::string_view::npos) break;
        From = Tab + 1;
    }
    if (N != FieldCount || !KindOf(Fields[0], Out.Kind)) return false;
    // The order must match the order in which KeptLogText writes the fields.
    std::string* const Targets[] = {&Out.Time,   &Out.Text,   &Out.Value, &Out.FromUnit,
                                    &Out.Result, &Out.ToUnit, &Out.Scale};
    for (int I = 1; I < FieldCount; ++I)
        if (!Unescaped(Fields[I], *Targets[I - 1])) return false;
    return true;
}

} // namespace

TZarnLogLine KeptLogNote(const std::string& Time) {
    TZarnLogLine Note;
    Note.Kind = TZarnLogLineKind::llNote;
    Note.Time = Time;
    Note.Text = "(Older lines were removed: the log keeps at most 10,000 lines.)";
    return Note;
}

bool BoundLogLines(std::vector<TZarnLogLine>& Lines, const std::string& Time, std::size_t Max) {
    // Max is raised to 2 so there is room for the note and at least one line.
    if (Max < 2) Max = 2;
    if (Lines.size() <= Max) return false;
    // The note of an earlier removal stays, with its time.
    TZarnLogLine Note =
        Lines.front().Kind == TZarnLogLineKind::llNote ? Lines.front() : KeptLogNote(Time);
    // The newest Max - 1 lines stay behind the note.
    const std::size_t Drop = Lines.size() - (Max - 1);
    // For example, 10,005 lines with Max 10,000 give Drop = 10,005 − 9,999 = 6. That leaves 9,999
    // lines, and the note makes 10,000. An old note at the front is dropped with the others and
    // then reinserted from its copy.
    Lines.erase(Lines.begin(), Lines.begin() + static_cast<std::ptrdiff_t>(Drop));
    Lines.insert(Lines.begin(), std::move(Note));
    return true;
}

std::string KeptLogText(std::span<const TZarnLogLine> Lines) {
    std::string Out(Header);
    Out += '\n';
    for (const TZarnLogLine& L : Lines) {
        Out += KindName(L.Kind);
        for (const std::string* Field :
             {&L.Time, &L.Text, &L.Value, &L.FromUnit, &L.Result, &L.ToUnit, &L.Scale}) {
            Out += '\t';
            AppendEscaped(Out, *Field);
        }
        Out += '\n';
    }
    return Out;
}

bool ReadKeptLogText(std::string_view Text, std::vector<TZarnLogLine>& Lines, std::size_t& Unread) {
    Lines.clear();
    Unread = 0;
    std::size_t End = Text.find('\n');
    std::string_view First = Text.substr(0, End);
    if (!First.empty() && First.back() == '\r') First.remove_suffix(1);
    if (First != Header) return false;
    // A text ending in "\n" stops here, so no empty line after the final newline is read.
    while (End != std::string_view::npos && End + 1 < Text.size()) {
        const std::size_t From = End + 1;
        End = Text.find('\n', From);
        std::string_view Line = Text.substr(From, End == std::string_view::npos ? End : End - From);
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        // Blank lines are skipped and not counted as unread.
        if (Line.empty()) continue;
        TZarnLogLine L;
        if (ReadLine(Line, L))
            Lines.push_back(std::move(L));
        else
            ++Unread;
    }
    return true;
}

std::string KeptLogFileName(const std::string& SettingsFolder, const std::string& Prefix) {
    return (fs::path(SettingsFolder) / (Prefix + "-log.txt")).string();
}

bool LoadKeptLog(const std::string& FileName, std::vector<TZarnLogLine>& Lines,
                 std::string& Problem) {
    Lines.clear();
    Problem.clear();
    std::error_code Ec;
    // An absent file is an empty log with no problem.
    if (!fs::exists(FileName, Ec)) return true;
    // Records the reason, copies the file to its backup name, and adds any copy error to the
    // reason. Lines read so far stay in Lines.
    const auto Keep = [&](const std::string& Why) {
        Problem = Why;
        // The copy of this file, not of one damaged before: the next save writes over it.
        std::string CopyError;
        if (!KeepBackupCopy(FileName, &CopyError)) Problem += "; " + CopyError;
        return false;
    };
    const std::uintmax_t Size = fs::file_size(FileName, Ec);
    if (Ec) return Keep(Ec.message());
    if (Size > MaxFileSize) return Keep("the file is larger than 64 MB");
    std::ifstream In(FileName, std::ios::binary);
    std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (In.bad()) return Keep("the file could not be read");
    std::size_t Unread = 0;
    if (!ReadKeptLogText(Text, Lines, Unread)) return Keep("the file is no kept conversion log");
    if (Lines.size() > MaxKeptLogLines) {
        // The note is stamped with the newest line's time, not the load time. Trimming alone is no
        // problem: with no unread lines, the load still returns true.
        const std::string Time = Lines.back().Time;
        BoundLogLines(Lines, Time);
    }
    // Unread lines are reported after trimming, so Lines already holds what will be used.
    if (Unread > 0)
        return Keep(std::to_string(Unread) + (Unread == 1 ? " line" : " lines") +
                    " could not be read");
    return true;
}

bool SaveKeptLog(const std::string& FileName, std::span<const TZarnLogLine> Lines,
                 std::string* Error) {
    // Exceptions from building the text or writing it become false, with their message in Error.
    try {
        return WriteFileAtomically(FileName, KeptLogText(Lines), Error);
    } catch (const std::exception& E) {
        if (Error) *Error = E.what();
        return false;
    }
}

} // namespace zarn
