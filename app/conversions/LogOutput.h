#pragma once
// Writing the conversion log out: to a text file in a chosen encoding, or to a printer.
#include <QFileDialog>
#include <QStringList>

class QComboBox;
class QPagedPaintDevice;

enum class TLogEncoding { leUTF8, leUTF8BOM, leUTF16LE, leUTF16BE, leSystem };

// The caption the save dialog shows for an encoding, in the order offered.
QString LogEncodingName(TLogEncoding Encoding);
inline constexpr int LogEncodingCount = 5;

// The bytes of the file: every line ended by CR LF, with the encoding's byte-order mark.
QByteArray EncodeLogLines(const QStringList& Lines, TLogEncoding Encoding);
// The same for a whole text, as it is.
QByteArray EncodeLogText(const QString& Text, TLogEncoding Encoding);
// The name an HTML document gives the encoding ("utf-8", "utf-16").
QString LogEncodingCharset(TLogEncoding Encoding);

// Writes through a temporary file that replaces FileName only once complete, so a failed save
// leaves an existing file whole. On failure returns false with the reason in Error.
bool SaveLogText(const QString& Text, const QString& FileName, TLogEncoding Encoding,
                 QString& Error);

struct TPrintLayout {
    QString FontName;
    int FontSize = 10;
    int MarginTop = 50; // printer pixels
    int MarginBottom = 50;
    int MarginLeft = 50;
};
// Prints the lines in order, starting a new page when the next line would cross the bottom
// margin. An empty log prints nothing. Returns the number of pages printed.
int PrintLogLines(const QStringList& Lines, QPagedPaintDevice& Printer, const TPrintLayout& Layout);

// The save dialog of the log: text files, ".txt" by default, asks before overwriting, with an
// encoding choice below the file name.
class TLogSaveDialog : public QFileDialog {
    Q_OBJECT
public:
    TLogSaveDialog(QWidget* Parent, const QString& Filter, const QString& DefaultExt,
                   bool ConfirmOverwrite, const QString& InitialDir);
    TLogEncoding Encoding() const;
    void SetEncoding(TLogEncoding Encoding);
    QComboBox* EncodingCB() const { return FEncodingCB; }

private:
    QComboBox* FEncodingCB = nullptr;
};
