// The conversion log kept between sessions, and the log's Copy and Save in plain text, CSV,
// Markdown and HTML, each read back by a reader that is not ours.
#include "AppTestHelper.h"
#include "PythonCsv.h"
#include "conversions/LogPanel.h"
#include "main/MessageDialog.h"

#include "foundation/DateTexts.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>

using namespace zarn;

namespace {

// A fixed day plus the given time of day, so logged times are known: At(9, 5, 3) is the time
// string checked in the first test. A failed TryEncodeDate is reported and Day stays 0.
TZarnDateTime At(int Hour, int Minute, int Second) {
    TZarnDateTime Day = 0;
    EXPECT_TRUE(TryEncodeDate(2024, 5, 1, Day));
    return Day + EncodeTime(Hour, Minute, Second, 0);
}

// Each test gets a log panel on the fixture's data module; KeepLog is on by default, so each panel
// keeps its log in a file in the settings folder.
class KeptLogTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The tests below depend on this default; with it off nothing would be kept.
        ASSERT_TRUE(DM->Prefs().KeepLog) << "kept by default";
        Panel = MakePanel();
    }
    void TearDown() override {
        // The panel refers to *DM, so it is destroyed before the base fixture tears the data
        // module down.
        Panel.reset();
        AppFixture::TearDown();
    }
    std::unique_ptr<TLogPanel> MakePanel() {
        // The callback hands the panel the conversion to log; Abbrev picks the short unit names,
        // and Scale is read at each call, so setting the member changes the next logged line.
        auto P = std::make_unique<TLogPanel>(*DM, [this](bool Abbrev) {
            TConversionParts C{QStringLiteral("1,234.5"),
                               Abbrev ? QStringLiteral("ft") : QStringLiteral("Feet"),
                               QStringLiteral("376.2756"),
                               Abbrev ? QStringLiteral("m") : QStringLiteral("Metres"), Scale};
            return C;
        });
        // The clock is replaced so each logged line takes the Time member instead of the current
        // time.
        P->Clock = [this] { return Time; };
        return P;
    }
    // A new session: the data module and the log made anew from the files.
    void Restart() {
        // The old panel goes first: it writes what is pending and must not outlive the module it
        // refers to.
        Panel.reset();
        DM = std::make_unique<TGeneralDM>();
        // The new panel reads the kept file written by the old one.
        Panel = MakePanel();
    }
    QByteArray FileBytes() const {
        QFile F(Panel->KeptLogFile());
        // An empty array when the file is missing or cannot be opened.
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
    // Answers the next question with its first (true) or second button.
    static void Answer(bool First, QString* Body = nullptr) {
        // Must be called before the call that asks. The timer fires inside the question's modal
        // loop, checks it has a second button, copies the body if asked, then accepts for the
        // first button or rejects for the second.
        QTimer::singleShot(0, [First, Body] {
            auto* Msg = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
            ASSERT_NE(Msg, nullptr);
            ASSERT_NE(Msg->OtherBtn(), nullptr);
            if (Body) *Body = Msg->BodyLbl()->text();
            First ? Msg->accept() : Msg->reject();
        });
    }
    // Four entries: full names at one time, short names with a scale at another, a comment holding
    // a quote, comma, angle brackets, bar and backslash to test each format's escaping, and a line
    // of 51 dashes.
    void FillSample() {
        Time = At(9, 5, 3);
        Panel->LogConversion(false);
        Time = At(9, 6, 0);
        Scale = QStringLiteral("1:50");
        Panel->LogConversion(true);
        Panel->AddLogLine(QStringLiteral("Site \"B\", <north> | wall\\1"));
        Panel->AddLogLine(QString(51, QLatin1Char('-')));
    }

    TZarnDateTime Time = At(9, 5, 3);
    QString Scale;
    std::unique_ptr<TLogPanel> Panel;
};

} // namespace

TEST_F(KeptLogTest, TheLogWithItsTimesComesBackAfterARestart) {
    FillSample();
    // Each change marks the log pending; the file is written only after the changes pause.
    EXPECT_TRUE(Panel->KeptLogPending());
    // Written once the changes pause, to a temporary file that is then renamed.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Panel->KeptLogPending(); }, 5000));
    const std::vector<TZarnLogLine> Before = Panel->Entries();
    ASSERT_EQ(Before.size(), 4u);
    EXPECT_EQ(Before[0].Time, "2024-05-01 09:05:03");
    // The scale is added in parentheses to the line's text and also kept on its own.
    EXPECT_EQ(Before[1].Text, "1,234.5 ft = 376.2756 m (Scale 1:50)");
    EXPECT_EQ(Before[1].Scale, "1:50");
    // The file begins with the header line "Kalvinor log 1".
    EXPECT_TRUE(FileBytes().startsWith("Kalvinor log 1\n"));

    // Still pending when Restart runs, so only the old panel's destruction writes it.
    Panel->AddLogLine(QStringLiteral("written when the program ends"));
    Restart(); // the old panel writes what is pending as it goes
    ASSERT_EQ(Panel->Entries().size(), 5u);
    // The four earlier entries come back equal, times and scales included.
    EXPECT_TRUE(std::equal(Before.begin(), Before.end(), Panel->Entries().begin()));
    EXPECT_EQ(Panel->Lines().last(), QStringLiteral("written when the program ends"));
    EXPECT_EQ(Panel->LogLB->count(), 5);
    EXPECT_EQ(Panel->LogLB->item(1)->text(),
              QStringLiteral("1,234.5 ft = 376.2756 m (Scale 1:50)"));

    // Deleting a line is kept too.
    Panel->LogLB->setCurrentRow(0);
    // Deletes the current row, the first entry; after the restart the former second entry, with
    // its scale, is first.
    Panel->DeleteLine();
    Restart();
    EXPECT_EQ(Panel->Entries().size(), 4u);
    EXPECT_EQ(Panel->Entries()[0].Scale, "1:50");
}

TEST_F(KeptLogTest, ClearAsksBeforeItEmptiesAKeptLog) {
    FillSample();
    QString Body;
    Answer(false, &Body); // keep
    // F3 asks to clear; the second answer keeps all four entries, and the question gives the line
    // count.
    EXPECT_TRUE(Panel->HandleKey(Qt::Key_F3, Qt::NoModifier));
    EXPECT_TRUE(Body.contains(QStringLiteral("4 lines"))) << Body.toStdString();
    EXPECT_EQ(Panel->Entries().size(), 4u);
    Answer(true); // clear
    // ClearLog returns true once the log is emptied.
    EXPECT_TRUE(Panel->ClearLog());
    EXPECT_TRUE(Panel->Lines().isEmpty());
    Restart();
    EXPECT_TRUE(Panel->Lines().isEmpty());
    // An empty log asks nothing (no question is answered here: one would wait for ever).
    EXPECT_TRUE(Panel->ClearLog());
}

TEST_F(KeptLogTest, ALogNoLongerKeptLosesItsFileAndIsNotRestored) {
    FillSample();
    // WriteKeptLog writes at once, without waiting for the pause.
    ASSERT_TRUE(Panel->WriteKeptLog());
    ASSERT_TRUE(QFile::exists(Panel->KeptLogFile()));
    DM->Prefs().KeepLog = false;
    // With KeepLog off, UpdatePreferences removes the file, and later lines are no longer pending.
    Panel->UpdatePreferences();
    EXPECT_FALSE(QFile::exists(Panel->KeptLogFile()));
    Panel->AddLogLine(QStringLiteral("not kept"));
    EXPECT_FALSE(Panel->KeptLogPending());
    // Clearing a log that is not kept asks nothing.
    EXPECT_TRUE(Panel->ClearLog());
    Panel->AddLogLine(QStringLiteral("kept again"));
    DM->Prefs().KeepLog = true;
    Panel->UpdatePreferences();
    // Turning keeping on again writes at once, lines added while it was off included.
    EXPECT_TRUE(FileBytes().contains("kept again"));
}

TEST_F(KeptLogTest, AtMostTenThousandLinesTheOldestGiveWayToANote) {
    for (int I = 0; I < 10005; ++I)
        Panel->AddLogLine(QStringLiteral("line %1").arg(I));
    ASSERT_EQ(Panel->Entries().size(), MaxKeptLogLines);
    EXPECT_EQ(Panel->LogLB->count(), 10000);
    EXPECT_EQ(Panel->Entries().front().Kind, TZarnLogLineKind::llNote);
    EXPECT_EQ(Panel->LogLB->item(0)->text(), QStr(Panel->Entries().front().Text));
    EXPECT_EQ(Panel->LogLB->item(1)->text(), QStringLiteral("line 6"));
    EXPECT_EQ(Panel->LogLB->item(9999)->text(), QStringLiteral("line 10004"));
    // Lines() is exactly the text shown in the list widget.
    EXPECT_EQ(Panel->Lines(), [this] {
        QStringList Shown;
        for (int I = 0; I < Panel->LogLB->count(); ++I)
            Shown << Panel->LogLB->item(I)->text();
        return Shown;
    }());
    Restart();
    EXPECT_EQ(Panel->LogLB->count(), 10000);
    EXPECT_EQ(Panel->LogLB->item(1)->text(), QStringLiteral("line 6"));
}

TEST_F(KeptLogTest, AKeptLogThatCannotBeReadIsToldAndKept) {
    // The panel is removed so that the next panel reads the file written below.
    Panel.reset();
    // The kept log's path comes from the settings folder and the default author.
    QFile File(QStr(KeptLogFileName(StdStr(DM->SettingsFolder()), StdStr(DM->DefaultAuthor()))));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("not a log\n");
    File.close();
    QString Body;
    // Two nested zero-delay timers wait two passes of the event loop, since the message comes only
    // once the window is up.
    QTimer::singleShot(0, [&Body] {
        // The message comes once the window is up.
        QTimer::singleShot(0, [&Body] {
            auto* Msg = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
            ASSERT_NE(Msg, nullptr);
            Body = Msg->BodyLbl()->text();
            Msg->reject();
        });
    });
    // Reading the unreadable file starts here; the message is answered during the wait below.
    Panel = MakePanel();
    EXPECT_TRUE(QTest::qWaitFor([&Body] { return !Body.isEmpty(); }, 5000));
    EXPECT_TRUE(Body.contains(QStringLiteral("no kept conversion log"))) << Body.toStdString();
    // The unreadable file is kept as a ".bak" copy and the log starts empty.
    EXPECT_TRUE(QFile::exists(File.fileName() + QStringLiteral(".bak")));
    EXPECT_TRUE(Panel->Lines().isEmpty());
}

TEST_F(KeptLogTest, CopyInEveryFormatReadsBack) {
    FillSample();
    // The Copy menu's actions in order; their index is the format number, CSV being 1 as
    // LogCopyFormat shows.
    const QStringList Menu = [this] {
        QStringList Names;
        for (QAction* A : Panel->CopyLogPM->actions())
            Names << A->text();
        return Names;
    }();
    EXPECT_EQ(Menu, QStringList({QStringLiteral("Plain Text"), QStringLiteral("CSV"),
                                 QStringLiteral("Markdown Table"), QStringLiteral("HTML Table")}));
    QClipboard* Clip = QApplication::clipboard();

    // Plain text: the lines, as before.
    Panel->CopyLogPM->actions().at(0)->trigger();
    // Plain text joins the lines with CR LF and ends with one.
    EXPECT_EQ(Clip->text(), Panel->Lines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    // CSV, read by Python's csv module.
    Panel->CopyLogPM->actions().at(1)->trigger();
    // A header row plus the four entries; plain conversions leave the Comment column empty.
    const auto Rows = testcsv::ReadCsvWithPython(Clip->text().toStdString());
    ASSERT_EQ(Rows.size(), 5u);
    EXPECT_EQ(Rows[0], (std::vector<std::string>{"Time", "Value", "From Unit", "Result", "To Unit",
                                                 "Comment"}));
    EXPECT_EQ(Rows[1], (std::vector<std::string>{"2024-05-01 09:05:03", "1,234.5", "Feet",
                                                 "376.2756", "Metres", ""}));
    EXPECT_EQ(Rows[2], (std::vector<std::string>{"2024-05-01 09:06:00", "1,234.5", "ft", "376.2756",
                                                 "m", "Scale 1:50"}));
    EXPECT_EQ(Rows[3][5], "Site \"B\", <north> | wall\\1");
    EXPECT_EQ(Rows[4][5], std::string(51, '-'));
    // The last choice is what Copy and F4 use.
    EXPECT_EQ(DM->Prefs().LogCopyFormat, 1);
    Clip->clear();
    EXPECT_TRUE(Panel->HandleKey(Qt::Key_F4, Qt::NoModifier));
    EXPECT_TRUE(Clip->text().startsWith(QStringLiteral("Time,Value,")));

    // Markdown: every line a row of six cells between unescaped bars.
    Panel->CopyLogAs(TLogFormat::lfMarkdown);
    // Header, separator row and four entries make six lines.
    const QStringList Md = Clip->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(Md.size(), 6);
    for (const QString& Line : Md) {
        int Bars = 0;
        // A backslash skips the character after it, so only unescaped bars count; six cells need
        // seven bars.
        for (qsizetype I = 0; I < Line.size(); ++I)
            if (Line.at(I) == QLatin1Char('\\'))
                ++I;
            else if (Line.at(I) == QLatin1Char('|'))
                ++Bars;
        EXPECT_EQ(Bars, 7) << Line.toStdString();
    }
    // The angle brackets, bar and backslash are each escaped with a backslash; the quote and comma
    // stay as they are.
    EXPECT_TRUE(Md[4].contains(QStringLiteral("Site \"B\", \\<north\\> \\| wall\\\\1")))
        << Md[4].toStdString();

    // HTML: the clipboard holds it as HTML; a document made of it has the table.
    Panel->CopyLogAs(TLogFormat::lfHtml);
    const QMimeData* Data = Clip->mimeData();
    ASSERT_TRUE(Data->hasHtml());
    QTextDocument Doc;
    Doc.setHtml(Data->html());
    QTextCursor Cursor(&Doc);
    // The table starts in the second block, so the cursor moves one block before asking for it.
    Cursor.movePosition(QTextCursor::NextBlock);
    QTextTable* Table = Cursor.currentTable();
    ASSERT_NE(Table, nullptr);
    EXPECT_EQ(Table->rows(), 5);
    EXPECT_EQ(Table->columns(), 6);
    // A cell's text is read by selecting from its first to its last cursor position.
    const auto Cell = [Table](int R, int C) {
        const QTextTableCell At = Table->cellAt(R, C);
        QTextCursor From = At.firstCursorPosition();
        From.setPosition(At.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return From.selectedText();
    };
    EXPECT_EQ(Cell(0, 2), QStringLiteral("From Unit"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("1,234.5"));
    EXPECT_EQ(Cell(2, 5), QStringLiteral("Scale 1:50"));
    // The document undoes the HTML escaping, so the comment reads back exactly.
    EXPECT_EQ(Cell(3, 5), QStringLiteral("Site \"B\", <north> | wall\\1"));
}

TEST_F(KeptLogTest, SaveWritesTheFormatOfTheChosenFileType) {
    FillSample();
    QTemporaryDir Dir;
    // Each format by SaveLogTo; the HTML file is a whole document in the chosen encoding.
    const QString Html = Dir.filePath(QStringLiteral("log.html"));
    ASSERT_TRUE(Panel->SaveLogTo(Html, TLogEncoding::leUTF16LE, TLogFormat::lfHtml));
    QFile F(Html);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const QByteArray Bytes = F.readAll();
    // A UTF-16LE file starts with the FF FE byte order mark; the remaining bytes are decoded as
    // UTF-16, half as many units as bytes.
    ASSERT_TRUE(Bytes.startsWith("\xFF\xFE"));
    const QString Text = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(Bytes.constData() + 2), (Bytes.size() - 2) / 2);
    // The document names its own encoding in a meta tag.
    EXPECT_TRUE(Text.contains(QStringLiteral("<meta charset=\"utf-16\">")));
    QTextDocument Doc;
    Doc.setHtml(Text);
    EXPECT_EQ(Doc.metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Conversion Log"));
    QTextCursor Cursor(&Doc);
    Cursor.movePosition(QTextCursor::NextBlock);
    ASSERT_NE(Cursor.currentTable(), nullptr);
    EXPECT_EQ(Cursor.currentTable()->rows(), 5);

    const QString Csv = Dir.filePath(QStringLiteral("log.csv"));
    ASSERT_TRUE(Panel->SaveLogTo(Csv, TLogEncoding::leUTF8, TLogFormat::lfCsv));
    QFile C(Csv);
    ASSERT_TRUE(C.open(QIODevice::ReadOnly));
    const auto Rows = testcsv::ReadCsvWithPython(C.readAll().toStdString());
    ASSERT_EQ(Rows.size(), 5u);
    EXPECT_EQ(Rows[2][5], "Scale 1:50");

    // The dialog offers the four file types, starts at the last one and remembers the next.
    DM->Prefs().LogSaveFormat = static_cast<int>(TLogFormat::lfMarkdown);
    DM->SaveDialog.InitialDir = Dir.path();
    QString Offered;
    QStringList Filters;
    // Picks CSV, emits filterSelected itself because selectNameFilter does not, gives a name with
    // no extension, and accepts directly.
    QTimer::singleShot(0, [&] {
        auto* D = qobject_cast<TLogSaveDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        Filters = D->nameFilters();
        Offered = D->selectedNameFilter();
        D->selectNameFilter(LogFormatFilter(TLogFormat::lfCsv));
        Q_EMIT D->filterSelected(LogFormatFilter(TLogFormat::lfCsv));
        D->selectFile(Dir.filePath(QStringLiteral("chosen"))); // ".csv" is added
        QMetaObject::invokeMethod(D, "accept", Qt::DirectConnection);
    });
    Panel->SaveLog();
    EXPECT_EQ(Filters.size(), 4);
    EXPECT_EQ(Offered, LogFormatFilter(TLogFormat::lfMarkdown));
    // The chosen filter becomes the new stored format, and ".csv" was added to the name.
    EXPECT_EQ(DM->Prefs().LogSaveFormat, static_cast<int>(TLogFormat::lfCsv));
    QFile Chosen(Dir.filePath(QStringLiteral("chosen.csv")));
    ASSERT_TRUE(Chosen.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Chosen.readAll().startsWith("Time,Value,From Unit,"));
}
