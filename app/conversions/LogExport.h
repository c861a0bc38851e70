#pragma once
// The conversion log in the forms other programs take: plain text (its lines), CSV for
// spreadsheets, a Markdown table for chats and wikis, an HTML table for documents.
#include "settings/KeptLog.h"

#include <QString>

#include <span>

class QMimeData;

// The order is that of the stored preferences.
enum class TLogFormat { lfPlainText, lfCsv, lfMarkdown, lfHtml };
inline constexpr int LogFormatCount = 4;

// "Plain Text", "CSV", "Markdown Table", "HTML Table".
QString LogFormatName(TLogFormat Format);
// The save dialog's filter ("CSV File (*.csv)") and the file name suffix ("csv").
QString LogFormatFilter(TLogFormat Format);
QString LogFormatSuffix(TLogFormat Format);
// A stored number as a format; plain text for one out of range.
TLogFormat LogFormatOf(int Stored);

// The lines in the format. Plain text: each line ended by CR LF. The tables: a header and a
// row per line with the time, value, from unit, result, to unit and comment; a conversion
// fills the first five (its scale, if any, is the comment), any other line only the time and
// the comment.
QString LogExportText(std::span<const zarn::TZarnLogLine> Lines, TLogFormat Format);
// For a file: the HTML table inside a whole document that names its character set.
QString LogHtmlDocument(std::span<const zarn::TZarnLogLine> Lines, const QString& Charset);
// For the clipboard: the text of the format; an HTML table also as HTML for programs that
// paste it as a table.
QMimeData* LogMimeData(std::span<const zarn::TZarnLogLine> Lines, TLogFormat Format);
