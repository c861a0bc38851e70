/*
 * Turns conversion log lines into text for export. Plain text joins each line's Text with CR LF.
 * CSV, Markdown and HTML build a six-column header and one row per line and pass them to
 * TableText. The name, filter and suffix functions give the labels for each format, and
 * LogFormatOf turns a stored number back into a format. LogHtmlDocument and LogMimeData wrap the
 * same output for a file and for the clipboard.
 */
#include "conversions/LogExport.h"

#include "main/GeneralDM.h"

#include "foundation/TableExport.h"

#include <QMimeData>

using namespace zarn;

namespace {

TZarnTableRow Header() {
    return {"Time", "Value", "From Unit", "Result", "To Unit", "Comment"};
}

std::vector<TZarnTableRow> Rows(std::span<const TZarnLogLine> Lines) {
    std::vector<TZarnTableRow> Out;
    Out.reserve(Lines.size());
    for (const TZarnLogLine& L : Lines) {
        // A conversion fills five cells. Any other line kind puts its Text in the comment cell.
        if (L.Kind == TZarnLogLineKind::llConversion)
            Out.push_back({L.Time, L.Value, L.FromUnit, L.Result, L.ToUnit,
                           L.Scale.empty() ? std::string() : "Scale " + L.Scale});
        else
            Out.push_back({L.Time, "", "", "", "", L.Text});
    }
    return Out;
}

QString Table(std::span<const TZarnLogLine> Lines, TZarnTableFormat Format) {
    return QStr(TableText(Format, Header(), Rows(Lines)));
}

} // namespace

QString LogFormatName(TLogFormat Format) {
    switch (Format) {
    // Plain text breaks out to the shared return after the switch, which also covers any value
    // outside the enum.
    case TLogFormat::lfPlainText:
        break;
    case TLogFormat::lfCsv:
        return QStringLiteral("CSV");
    case TLogFormat::lfMarkdown:
        return QStringLiteral("Markdown Table");
    case TLogFormat::lfHtml:
        return QStringLiteral("HTML Table");
    }
    return QStringLiteral("Plain Text");
}

QString LogFormatFilter(TLogFormat Format) {
    switch (Format) {
    case TLogFormat::lfPlainText:
        break;
    case TLogFormat::lfCsv:
        return QStringLiteral("CSV File (*.csv)");
    case TLogFormat::lfMarkdown:
        return QStringLiteral("Markdown File (*.md)");
    case TLogFormat::lfHtml:
        return QStringLiteral("HTML File (*.html *.htm)");
    }
    return QStringLiteral("Text File (*.txt)");
}

QString LogFormatSuffix(TLogFormat Format) {
    switch (Format) {
    case TLogFormat::lfPlainText:
        break;
    case TLogFormat::lfCsv:
        return QStringLiteral("csv");
    case TLogFormat::lfMarkdown:
        return QStringLiteral("md");
    case TLogFormat::lfHtml:
        return QStringLiteral("html");
    }
    return QStringLiteral("txt");
}

TLogFormat LogFormatOf(int Stored) {
    // For example, 2 gives lfMarkdown, while -1 or 4 give plain text.
    return Stored >= 0 && Stored < LogFormatCount ? static_cast<TLogFormat>(Stored)
                                                  : TLogFormat::lfPlainText;
}

QString LogExportText(std::span<const TZarnLogLine> Lines, TLogFormat Format) {
    switch (Format) {
    case TLogFormat::lfPlainText:
        break;
    case TLogFormat::lfCsv:
        return Table(Lines, TZarnTableFormat::tfCsv);
    case TLogFormat::lfMarkdown:
        return Table(Lines, TZarnTableFormat::tfMarkdown);
    case TLogFormat::lfHtml:
        return Table(Lines, TZarnTableFormat::tfHtml);
    }
    // Plain text uses only each line's Text. The separate conversion fields are not written.
    QString Text;
    for (const TZarnLogLine& L : Lines)
        Text += QStr(L.Text) + QStringLiteral("\r\n");
    return Text;
}

QString LogHtmlDocument(std::span<const TZarnLogLine> Lines, const QString& Charset) {
    return QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"") +
           Charset.toHtmlEscaped() +
           QStringLiteral("\">\r\n<title>Conversion Log</title>\r\n</head>\r\n<body>\r\n") +
           Table(Lines, TZarnTableFormat::tfHtml) + QStringLiteral("</body>\r\n</html>\r\n");
}

QMimeData* LogMimeData(std::span<const TZarnLogLine> Lines, TLogFormat Format) {
    // The object is returned without a parent, so the receiver must take ownership, as
    // QClipboard::setMimeData does.
    auto* Data = new QMimeData;
    const QString Text = LogExportText(Lines, Format);
    Data->setText(Text);
    // Only the HTML format is offered as HTML. The other formats are plain text only.
    if (Format == TLogFormat::lfHtml) Data->setHtml(Text);
    return Data;
}
