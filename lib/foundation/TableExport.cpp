/*
 * Turns a header row and data rows into CSV, Markdown or HTML text. TableText takes the width from
 * the header and reads every cell through CellAt, so short rows get empty cells and long rows are
 * cut. Each format then escapes cells with its own helper: CsvField through CsvRecord,
 * MarkdownCell, or HtmlCell over HtmlEscaped. The two cell helpers split text with ForEachLine, so
 * a line break inside a cell becomes "<br>" and does not end the table line. Every output line
 * ends with the shared CR LF terminator.
 */
#include "foundation/TableExport.h"

namespace zarn {

namespace {

constexpr std::string_view Eol = "\r\n";

// A line break as CR LF, CR or LF.
template <typename F> void ForEachLine(std::string_view Text, F&& Line) {
    // Calls Line once for each segment that is followed by a break, passing true, then once more
    // for the tail, passing false; the tail may be empty. "a\r\nb" gives ("a", true) then ("b",
    // false), and "a\n" gives ("a", true) then ("", false).
    std::size_t From = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] != '\r' && Text[I] != '\n') continue;
        Line(Text.substr(From, I - From), true);
        // CR LF counts as one break, and a lone CR or LF counts as one too.
        if (Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
        From = I + 1;
    }
    Line(Text.substr(From), false);
}

std::string MarkdownCell(std::string_view Cell) {
    std::string Out;
    ForEachLine(Cell, [&Out](std::string_view Line, bool Break) {
        for (const char C : Line) {
            switch (C) {
            case '\\':
            case '|':
            case '*':
            case '_':
            case '`':
            case '[':
            case ']':
            case '<':
            case '>':
                Out += '\\';
                Out += C;
                break;
            case '\t':
                Out += ' ';
                break;
            default:
                Out += C;
            }
        }
        // "<br>" is appended after escaping, so its "<" is not turned into "\<" the way a "<" from
        // the cell is.
        if (Break) Out += "<br>";
    });
    return Out;
}

std::string HtmlCell(std::string_view Cell) {
    std::string Out;
    ForEachLine(Cell, [&Out](std::string_view Line, bool Break) {
        Out += HtmlEscaped(Line);
        if (Break) Out += "<br>";
    });
    return Out;
}

// Indices past the row's end return one shared static empty string, so no temporary is made for
// short rows.
const std::string& CellAt(const TZarnTableRow& Row, std::size_t I) {
    static const std::string Empty;
    return I < Row.size() ? Row[I] : Empty;
}

} // namespace

std::string CsvField(std::string_view Cell) {
    // Fields without a comma, quote, CR or LF come back unchanged. Any other field is wrapped in
    // quotes with each quote inside doubled, so a"b becomes "a""b".
    if (Cell.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(Cell);
    std::string Out = "\"";
    for (const char C : Cell) {
        if (C == '"') Out += '"';
        Out += C;
    }
    Out += '"';
    return Out;
}

std::string CsvRecord(std::span<const std::string> Cells) {
    std::string Out;
    for (std::size_t I = 0; I < Cells.size(); ++I) {
        if (I > 0) Out += ',';
        Out += CsvField(Cells[I]);
    }
    Out += Eol;
    return Out;
}

std::string HtmlEscaped(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (const char C : Text) {
        switch (C) {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        case '\'':
            Out += "&#39;";
            break;
        default:
            Out += C;
        }
    }
    return Out;
}

std::string TableText(TZarnTableFormat Format, const TZarnTableRow& Header,
                      std::span<const TZarnTableRow> Rows) {
    const std::size_t Width = Header.size();
    std::string Out;
    switch (Format) {
    case TZarnTableFormat::tfCsv: {
        Out += CsvRecord(Header);
        // One buffer of header width is reused for every row, so each CSV record has exactly as
        // many fields as the header.
        TZarnTableRow Cells(Width);
        for (const TZarnTableRow& Row : Rows) {
            for (std::size_t I = 0; I < Width; ++I)
                Cells[I] = CellAt(Row, I);
            Out += CsvRecord(Cells);
        }
        break;
    }
    case TZarnTableFormat::tfMarkdown: {
        const auto Line = [&](const TZarnTableRow& Row) {
            Out += '|';
            for (std::size_t I = 0; I < Width; ++I)
                Out += ' ' + MarkdownCell(CellAt(Row, I)) + " |";
            Out += Eol;
        };
        Line(Header);
        // The separator row has one " --- |" per header column, so two columns give "| --- | ---
        // |".
        Out += '|';
        for (std::size_t I = 0; I < Width; ++I)
            Out += " --- |";
        Out += Eol;
        for (const TZarnTableRow& Row : Rows)
            Line(Row);
        break;
    }
    case TZarnTableFormat::tfHtml: {
        const auto Line = [&](const TZarnTableRow& Row, std::string_view Tag) {
            Out += "<tr>";
            for (std::size_t I = 0; I < Width; ++I) {
                Out += '<';
                Out += Tag;
                Out += '>';
                Out += HtmlCell(CellAt(Row, I));
                Out += "</";
                Out += Tag;
                Out += '>';
            }
            Out += "</tr>";
            Out += Eol;
        };
        Out += "<table>";
        Out += Eol;
        Out += "<thead>";
        Out += Eol;
        // Header cells use th and data cells use td; both go through HtmlCell.
        Line(Header, "th");
        Out += "</thead>";
        Out += Eol;
        Out += "<tbody>";
        Out += Eol;
        for (const TZarnTableRow& Row : Rows)
            Line(Row, "td");
        Out += "</tbody>";
        Out += Eol;
        Out += "</table>";
        Out += Eol;
        break;
    }
    }
    return Out;
}

} // namespace zarn
