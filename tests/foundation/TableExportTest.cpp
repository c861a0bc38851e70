// Tables written as CSV, Markdown and HTML, and read back: CSV by a reader written to RFC 4180
// here and by Python's csv module, Markdown by its cells between unescaped bars.
#include "foundation/TableExport.h"
#include "PythonCsv.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace zarn;

namespace {

using Table = std::vector<TZarnTableRow>;

// The six column names, written as the first record; Filled pads every expected row to this width.
const TZarnTableRow Header = {"time", "value", "from unit", "result", "to unit", "comment"};

// Cells that a careless writer breaks.
const Table Rows = {
    {"2024-05-01T09:05:03", "5' 6 3/8\"", "Feet / Inches", "1.6859", "Metres", ""},
    {"", "1,234.5", "Pounds, US", "559.97", "kg", "says \"hi\", twice"},
    {"", "", "", "", "", "line one\r\nline two\nthree"},
    {"", " lead", "a|b", "x\\y", "*not* _em_ `code`", "<b>&amp;</b> 'q'"},
    {"", "m\u00B2 \u00B0 \u00E9", "", "", "", ","},
    {"short"}, // filled with empty cells
};

// resize pads a shorter row with empty strings at the end, so {"short"} becomes "short" followed
// by five empty cells, which is the width the writers output for every row.
TZarnTableRow Filled(const TZarnTableRow& Row) {
    TZarnTableRow Out = Row;
    Out.resize(Header.size());
    return Out;
}

// RFC 4180: records end with CR LF; a quoted field holds anything, "" is one quote.
Table ParseCsv(const std::string& Text) {
    Table Out;
    TZarnTableRow Row;
    std::string Field;
    std::size_t I = 0;
    // A quote opens a quoted field only when it is the field's first character; a quote met later
    // in a field is rejected below as a bare quote.
    bool AtFieldStart = true;
    while (I < Text.size()) {
        const char C = Text[I];
        if (AtFieldStart && C == '"') {
            ++I;
            for (;;) {
                // Running out of text inside quotes means the writer left a quote open, and the
                // exception fails the test.
                if (I >= Text.size()) throw std::runtime_error("unclosed quote");
                if (Text[I] == '"') {
                    // A doubled quote stands for one quote, so the cell 5' 6 3/8" arrives as "5' 6
                    // 3/8""" and comes back with a single quote at its end.
                    if (I + 1 < Text.size() && Text[I + 1] == '"') {
                        Field += '"';
                        I += 2;
                        continue;
                    }
                    ++I;
                    break;
                }
                Field += Text[I++];
            }
            // After the closing quote the field is no longer at its start: later plain characters
            // join the same field, and a further quote throws as a bare quote.
            AtFieldStart = false;
            continue;
        }
        if (C == ',') {
            Row.push_back(Field);
            Field.clear();
            AtFieldStart = true;
            ++I;
        } else if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') {
            // Only CR LF ends a record; a lone CR or LF outside quotes throws below, so the cell
            // "line one\r\nline two\nthree" must arrive quoted.
            Row.push_back(Field);
            Out.push_back(Row);
            Row.clear();
            Field.clear();
            AtFieldStart = true;
            I += 2;
        } else if (C == '"' || C == '\r' || C == '\n') {
            throw std::runtime_error("bare quote or line break in an unquoted field");
        } else {
            Field += C;
            AtFieldStart = false;
            ++I;
        }
    }
    // A record left open at the end of the text would otherwise be dropped without notice, so
    // leftover cells or field text throw.
    if (!Row.empty() || !Field.empty()) throw std::runtime_error("last record without CR LF");
    return Out;
}

// The text is cut at each CR LF. The check that the last cut reaches the end fails the test on
// text after the final line break, but the lines found so far are still returned.
std::vector<std::string> SplitLines(const std::string& Text) {
    std::vector<std::string> Lines;
    std::size_t From = 0;
    for (std::size_t P; (P = Text.find("\r\n", From)) != std::string::npos; From = P + 2)
        Lines.push_back(Text.substr(From, P - From));
    EXPECT_EQ(From, Text.size()) << "every line ends with CR LF";
    return Lines;
}

// The cells of a Markdown table line: split at bars that are not escaped, unescaped.
TZarnTableRow MarkdownCells(const std::string& Line) {
    TZarnTableRow Cells;
    // A failed check is reported, and the line is still split.
    EXPECT_TRUE(Line.starts_with("| ") && Line.ends_with(" |")) << Line;
    std::string Cell;
    // Starting at index 1 skips the opening bar, so each later bar closes one cell: "| a | b |"
    // collects " a " and " b ", which are trimmed to "a" and "b".
    for (std::size_t I = 1; I < Line.size(); ++I) {
        // A backslash takes the next character as it is, so "\|" stays inside the cell and "\*"
        // reads back as "*".
        if (Line[I] == '\\' && I + 1 < Line.size()) {
            Cell += Line[++I];
        } else if (Line[I] == '|') {
            // Dropping the first and last character removes the single blank the writer puts on
            // either side of a cell.
            Cells.push_back(Cell.substr(1, Cell.size() - 2)); // the blank on either side
            Cell.clear();
        } else {
            Cell += Line[I];
        }
    }
    return Cells;
}

} // namespace

// The output holds the header record and then one record per row, each padded to six cells.
TEST(TableExport, CsvReadsBackCellForCell) {
    const std::string Csv = TableText(TZarnTableFormat::tfCsv, Header, Rows);
    const Table Back = ParseCsv(Csv);
    ASSERT_EQ(Back.size(), Rows.size() + 1);
    EXPECT_EQ(Back[0], Header);
    for (std::size_t R = 0; R < Rows.size(); ++R)
        EXPECT_EQ(Back[R + 1], Filled(Rows[R])) << "row " << R;
    EXPECT_EQ(CsvField("plain text"), "plain text");
    EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
    // The apostrophe needs no quoting; the one double quote is doubled and the whole field is put
    // in quotes.
    EXPECT_EQ(CsvField("5' 6\""), "\"5' 6\"\"\"");
}

// Python's csv module is an independent reader, so it checks that the local parser and the writer
// do not share a mistake.
TEST(TableExport, CsvReadsBackInPythonsCsvModule) {
    const std::string Csv = TableText(TZarnTableFormat::tfCsv, Header, Rows);
    Table Expected{Header};
    for (const auto& R : Rows)
        Expected.push_back(Filled(R));
    EXPECT_EQ(testcsv::ReadCsvWithPython(Csv), Expected);
}

// The expected Markdown is a header line, a separator of six "---" cells, and one line per row.
TEST(TableExport, MarkdownHasTheColumnsAndTheCells) {
    const std::string Md = TableText(TZarnTableFormat::tfMarkdown, Header, Rows);
    const std::vector<std::string> Lines = SplitLines(Md);
    ASSERT_EQ(Lines.size(), Rows.size() + 2);
    EXPECT_EQ(MarkdownCells(Lines[0]), Header);
    EXPECT_EQ(Lines[1], "| --- | --- | --- | --- | --- | --- |");
    for (std::size_t R = 0; R < Rows.size(); ++R) {
        TZarnTableRow Expected = Filled(Rows[R]);
        // "\r\n" is replaced before "\n", so the CR LF in row 2 becomes a single <br> and not a
        // stray CR followed by <br>.
        for (std::string& Cell : Expected) // line breaks become <br>
            for (const std::string Break : {"\r\n", "\n"})
                for (std::size_t P; (P = Cell.find(Break)) != std::string::npos;)
                    Cell.replace(P, Break.size(), "<br>");
        const TZarnTableRow Cells = MarkdownCells(Lines[R + 2]);
        // Counting the cells first reports an unescaped bar in a cell plainly, as one cell too
        // many.
        EXPECT_EQ(Cells.size(), Header.size()) << Lines[R + 2];
        EXPECT_EQ(Cells, Expected) << Lines[R + 2];
    }
    // These searches look at the raw output, where the escapes are still in place.
    EXPECT_NE(Md.find("a\\|b"), std::string::npos);
    EXPECT_NE(Md.find("\\*not\\* \\_em\\_ \\`code\\`"), std::string::npos);
}

// In HTML, markup characters in cells are escaped, line breaks become <br>, and lines end with CR
// LF.
TEST(TableExport, HtmlEscapesEveryCell) {
    const std::string Html = TableText(TZarnTableFormat::tfHtml, Header, Rows);
    EXPECT_TRUE(Html.starts_with("<table>\r\n<thead>\r\n<tr><th>time</th>"));
    // The "&amp;" already in the cell is escaped again to "&amp;amp;", so a browser shows the text
    // exactly as written.
    EXPECT_NE(Html.find("<td>&lt;b&gt;&amp;amp;&lt;/b&gt; &#39;q&#39;</td>"), std::string::npos);
    EXPECT_NE(Html.find("<td>line one<br>line two<br>three</td>"), std::string::npos);
    EXPECT_NE(Html.find("<td>5&#39; 6 3/8&quot;</td>"), std::string::npos);
    // HtmlEscaped turns each of the five characters < > & " ' into an entity.
    EXPECT_EQ(HtmlEscaped("a<b>&\"'"), "a&lt;b&gt;&amp;&quot;&#39;");
}
