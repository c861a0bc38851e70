/*
 * Writes log text out. It gives a name and a charset label for each TLogEncoding, turns text into
 * bytes in that encoding, saves atomically through QSaveFile, prints lines onto a paged device,
 * and offers a save dialog with an extra encoding row. EncodeLogLines and SaveLogText both go
 * through EncodeLogText. LogEncodingCharset gives the lower-case label a document should declare
 * for those bytes.
 */
#include "conversions/LogOutput.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>
#include <QStringEncoder>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// What Qt's system converter writes: the ANSI code page on Windows, UTF-8 everywhere else.
QString SystemEncodingName() {
#ifdef Q_OS_WIN
    // GetACP gives the active ANSI code page: 1252 becomes "windows-1252".
    return QStringLiteral("windows-") + QString::number(GetACP());
#else
    return QStringLiteral("UTF-8");
#endif
}

} // namespace

QString LogEncodingName(TLogEncoding Encoding) {
    switch (Encoding) {
    case TLogEncoding::leUTF8:
        return QStringLiteral("UTF-8");
    case TLogEncoding::leUTF8BOM:
        return QStringLiteral("UTF-8 with BOM");
    case TLogEncoding::leUTF16LE:
        return QStringLiteral("UTF-16 LE (Unicode)");
    case TLogEncoding::leUTF16BE:
        return QStringLiteral("UTF-16 BE (Unicode big-endian)");
    case TLogEncoding::leSystem:
        return QStringLiteral("System encoding (") + SystemEncodingName() + QStringLiteral(")");
    }
    // A value outside the enum gets an empty name.
    return {};
}

QByteArray EncodeLogLines(const QStringList& Lines, TLogEncoding Encoding) {
    QString Text;
    for (const QString& Line : Lines)
        Text += Line + QStringLiteral("\r\n");
    return EncodeLogText(Text, Encoding);
}

QString LogEncodingCharset(TLogEncoding Encoding) {
    switch (Encoding) {
    case TLogEncoding::leUTF8:
    case TLogEncoding::leUTF8BOM:
        break;
    case TLogEncoding::leUTF16LE:
    case TLogEncoding::leUTF16BE:
        return QStringLiteral("utf-16");
    case TLogEncoding::leSystem:
        // When Qt gives no name, the UTF-8 label below is used.
        if (const char* Name = QStringConverter::nameForEncoding(QStringConverter::System))
            return QString::fromLatin1(Name).toLower();
        break;
    }
    return QStringLiteral("utf-8");
}

QByteArray EncodeLogText(const QString& Text, TLogEncoding Encoding) {
    QByteArray Out;
    switch (Encoding) {
    case TLogEncoding::leUTF8:
        return Text.toUtf8();
    case TLogEncoding::leUTF8BOM:
        // The UTF-8 byte order mark is placed in front of the text.
        return QByteArray("\xEF\xBB\xBF") + Text.toUtf8();
    case TLogEncoding::leUTF16LE:
    case TLogEncoding::leUTF16BE: {
        const bool Little = Encoding == TLogEncoding::leUTF16LE;
        // Two bytes are reserved per UTF-16 code unit, plus two for the byte order mark.
        Out.reserve(2 * Text.size() + 2);
        // Writes one 16-bit unit in the chosen byte order. U+00E9 becomes E9 00 in little-endian
        // and 00 E9 in big-endian.
        auto Put = [&Out, Little](char16_t U) {
            const char Lo = static_cast<char>(U & 0xFF);
            const char Hi = static_cast<char>(U >> 8);
            Out.append(Little ? Lo : Hi);
            Out.append(Little ? Hi : Lo);
        };
        // The mark comes out as FF FE in little-endian and FE FF in big-endian, so readers can
        // tell the order.
        Put(u'\xFEFF');
        // QChar iterates by UTF-16 code unit, so surrogate pairs are written as their two units.
        for (QChar C : Text)
            Put(C.unicode());
        return Out;
    }
    case TLogEncoding::leSystem: {
        QStringEncoder Encoder(QStringConverter::System);
        return Encoder.encode(Text);
    }
    }
    // Only a value outside the enum reaches this line, and it gives empty bytes.
    return Out;
}

bool SaveLogText(const QString& Text, const QString& FileName, TLogEncoding Encoding,
                 QString& Error) {
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly)) {
        // Error is set only on failure and holds the file's own message.
        Error = File.errorString();
        return false;
    }
    const QByteArray Bytes = EncodeLogText(Text, Encoding);
    if (File.write(Bytes) != Bytes.size()) {
        Error = File.errorString();
        // Cancelling after a short write leaves any existing target file untouched.
        File.cancelWriting();
        return false;
    }
    // commit replaces the target only now, after all bytes were written.
    if (!File.commit()) {
        Error = File.errorString();
        return false;
    }
    return true;
}

int PrintLogLines(const QStringList& Lines, QPagedPaintDevice& Printer,
                  const TPrintLayout& Layout) {
    // With no lines, the printer is never begun and no page is counted.
    if (Lines.isEmpty()) return 0;
    QPainter Painter;
    if (!Painter.begin(&Printer)) return 0;
    QFont Font(Layout.FontName);
    Font.setPointSize(Layout.FontSize > 0 ? Layout.FontSize : 10);
    Painter.setFont(Font);
    // The metrics are taken at the printer's resolution, so line spacing is in the same device
    // units as Printer.height().
    const QFontMetrics Metrics(Painter.font(), &Printer);
    const int LineHeight = std::max(1, Metrics.lineSpacing());
    const int PageHeight = Printer.height();
    // Negative margins count as 0. With a height of 1000, margins of 50 and a line height of 20, a
    // line fits while Y <= 930, giving 45 lines per page.
    const int Bottom = PageHeight - std::max(0, Layout.MarginBottom);
    const int Top = std::max(0, Layout.MarginTop);
    int Pages = 1;
    int Y = Top;
    for (const QString& Line : Lines) {
        // At least one line per page, even with margins that leave no room.
        if (Y + LineHeight > Bottom && Y > Top) {
            Printer.newPage();
            ++Pages;
            Y = Top;
        }
        // Text is drawn at its baseline, one ascent below the top of the line.
        Painter.drawText(std::max(0, Layout.MarginLeft), Y + Metrics.ascent(), Line);
        Y += LineHeight;
    }
    Painter.end();
    return Pages;
}

TLogSaveDialog::TLogSaveDialog(QWidget* Parent, const QString& Filter, const QString& DefaultExt,
                               bool ConfirmOverwrite, const QString& InitialDir)
    : QFileDialog(Parent, QStringLiteral("Save Log"), InitialDir, Filter) {
    setObjectName(QStringLiteral("LogSaveDialog"));
    // The encoding row needs the dialog's own widgets.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(DefaultExt);
    // ConfirmOverwrite false turns the overwrite question off.
    setOption(QFileDialog::DontConfirmOverwrite, !ConfirmOverwrite);
    FEncodingCB = new QComboBox(this);
    FEncodingCB->setObjectName(QStringLiteral("EncodingCB"));
    FEncodingCB->setAccessibleName(QStringLiteral("Encoding"));
    for (int I = 0; I < LogEncodingCount; ++I)
        FEncodingCB->addItem(LogEncodingName(static_cast<TLogEncoding>(I)), I);
    if (auto* Grid = qobject_cast<QGridLayout*>(layout())) {
        const int Row = Grid->rowCount();
        auto* Label = new QLabel(QStringLiteral("&Encoding:"), this);
        Label->setBuddy(FEncodingCB);
        Grid->addWidget(Label, Row, 0);
        Grid->addWidget(FEncodingCB, Row, 1);
    } else {
        // A hidden combo keeps index 0, so Encoding() then gives leUTF8 unless SetEncoding was
        // called.
        FEncodingCB->hide();
    }
}

TLogEncoding TLogSaveDialog::Encoding() const {
    return static_cast<TLogEncoding>(FEncodingCB->currentData().toInt());
}

void TLogSaveDialog::SetEncoding(TLogEncoding Encoding) {
    // The index is the enum value because of the order in which the items were added.
    FEncodingCB->setCurrentIndex(static_cast<int>(Encoding));
}
