#pragma once
// Rows of cells in the forms other programs read: CSV (RFC 4180) for spreadsheets, a Markdown
// table for chats and wikis, an HTML table for documents.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

enum class TZarnTableFormat : std::uint8_t { tfCsv, tfMarkdown, tfHtml };

using TZarnTableRow = std::vector<std::string>;

// One CSV field: in double quotes, with its quotes doubled, when it holds a comma, a double
// quote, a carriage return or a line feed; else as it is.
std::string CsvField(std::string_view Cell);
// The fields joined by commas, ended by CR LF.
std::string CsvRecord(std::span<const std::string> Cells);

// The header row and the rows, every row cut or filled with empty cells to the header's width.
// CSV: one record per row. Markdown: "| a | b |" lines with a "| --- |" line under the header;
// "|", "\" and the characters that would start emphasis, code, links or mark-up are escaped
// with "\", line breaks become "<br>". HTML: a <table> with <thead> and <tbody>, "&", "<", ">"
// and quotes as entities, line breaks as <br>. Lines end with CR LF.
std::string TableText(TZarnTableFormat Format, const TZarnTableRow& Header,
                      std::span<const TZarnTableRow> Rows);

// Text as HTML character data: "&", "<", ">", '"' and "'" as entities.
std::string HtmlEscaped(std::string_view Text);

} // namespace zarn
