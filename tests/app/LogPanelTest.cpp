/*
 * Exercises the conversion log panel. SetUp builds a TLogPanel on the app's data module with a
 * stub that returns fixed metre-to-foot parts, either full or abbreviated, so every logged line is
 * known in advance. The tests drive the panel through keys, buttons and direct calls, then check
 * its lines, its selection, the clipboard, the bytes written for each encoding, the printed PDF
 * pages and the comment lines. Each modal dialog is answered by a zero-delay timer queued just
 * before the call that opens it, so the timer's lambda runs inside the dialog's own event loop.
 * The last test builds whole main windows to check that a hidden log stays hidden across a
 * restart.
 */
#include "conversions/LogPanel.h"
#include "AppTestHelper.h"
#include "conversions/ConversionsForm.h"
#include "main/MainForm.h"
#include "main/MessageDialog.h"

#include "platform/FormatRecord.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

using namespace zarn;

namespace {

class LogPanelTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The log as it lives for the run alone; the kept log has tests of its own.
        DM->Prefs().KeepLog = false;
        // The stub ignores the app's converter: Abbrev picks "m" and "ft" over "metre" and "foot",
        // so a logged line reads "1 metre = 3.2808 foot" until abbreviations are switched on.
        Panel = std::make_unique<TLogPanel>(*DM, [](bool Abbrev) {
            return Abbrev ? TConversionParts{QStringLiteral("1"),
                                             QStringLiteral("m"),
                                             QStringLiteral("3.2808"),
                                             QStringLiteral("ft"),
                                             {}}
                          : TConversionParts{QStringLiteral("1"),
                                             QStringLiteral("metre"),
                                             QStringLiteral("3.2808"),
                                             QStringLiteral("foot"),
                                             {}};
        });
    }
    // The panel is released before the base fixture's teardown, the reverse of the order in SetUp.
    void TearDown() override {
        Panel.reset();
        AppFixture::TearDown();
    }
    // A file that cannot be opened yields the text "<unreadable>". No expected byte string equals
    // it, so a failed read fails the comparison instead of passing as an empty match.
    QByteArray ReadAll(const QString& Name) {
        QFile F(Name);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray("<unreadable>");
    }
    std::unique_ptr<TLogPanel> Panel;
    // Each test gets its own temporary folder, removed along with the fixture; every save and
    // print writes there.
    QTemporaryDir Dir;
};

// Closes the next modal message and keeps its body text.
void CloseNextMessage(QString* Body) {
    // The zero-delay timer fires only once the caller is blocked in the modal message's event
    // loop. By then the message is the active modal widget. Body must outlive that call.
    QTimer::singleShot(0, [Body] {
        auto* Msg = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
        ASSERT_NE(Msg, nullptr);
        *Body = Msg->BodyLbl()->text();
        // Rejecting closes the message so the blocked save call can return.
        Msg->reject();
    });
}

} // namespace

TEST_F(LogPanelTest, LoggingTwiceAddsTwoIdenticalLinesAndSelectsTheSecond) {
    // F2 logs the current conversion just as the Log button does, so the two actions give two
    // identical lines.
    Panel->HandleKey(Qt::Key_F2, Qt::NoModifier);
    QTest::mouseClick(Panel->LogBtn, Qt::LeftButton);
    EXPECT_EQ(Panel->Lines(), QStringList({QStringLiteral("1 metre = 3.2808 foot"),
                                           QStringLiteral("1 metre = 3.2808 foot")}));
    // The newest line becomes the selection; rows count from zero, so the second line is row 1.
    EXPECT_EQ(Panel->SelectedLine(), 1);
    EXPECT_EQ(Panel->LogLB->currentRow(), 1);
    // Switching abbreviations on also appends a line in the short form, so it becomes the third
    // line, row 2, and is selected.
    Panel->LogPM->actions().at(1)->trigger(); // "Use Unit Abbrev"
    EXPECT_EQ(Panel->Lines().last(), QStringLiteral("1 m = 3.2808 ft"));
    EXPECT_EQ(Panel->SelectedLine(), 2);
}

TEST_F(LogPanelTest, DeleteRemovesTheSelectedLineOnlyAndLeavesNoSelection) {
    for (const char* L : {"a", "b", "c"})
        Panel->AddLogLine(QString::fromLatin1(L));
    Panel->LogLB->setCurrentRow(1);
    // Alt+F3 deletes only the selected "b" at row 1 and then clears the selection to -1, which is
    // why the next delete does nothing.
    EXPECT_TRUE(Panel->HandleKey(Qt::Key_F3, Qt::AltModifier));
    EXPECT_EQ(Panel->Lines(), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(Panel->SelectedLine(), -1);
    // No selection: nothing happens.
    QTest::mouseClick(Panel->DelLogLineBtn, Qt::LeftButton);
    EXPECT_EQ(Panel->Lines(), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    // F3 without Alt removes both remaining lines even though nothing is selected.
    EXPECT_TRUE(Panel->HandleKey(Qt::Key_F3, Qt::NoModifier));
    EXPECT_TRUE(Panel->Lines().isEmpty());
}

TEST_F(LogPanelTest, CopyEndsEveryLineWithCrLf) {
    QApplication::clipboard()->setText(QStringLiteral("old"));
    // Copying an empty log still replaces the clipboard: "old" becomes an empty string.
    Panel->CopyLog();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    Panel->AddLogLine(QStringLiteral("1 metre = 3.2808 foot"));
    // An empty line still gets its own CR LF, which gives the doubled pair in the expected text.
    Panel->AddLogLine(QString());
    Panel->AddLogLine(QStringLiteral("x"));
    EXPECT_TRUE(Panel->HandleKey(Qt::Key_F4, Qt::NoModifier));
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("1 metre = 3.2808 foot\r\n\r\nx\r\n"));
}

TEST_F(LogPanelTest, SaveWritesEachEncodingByteForByte) {
    const QStringList Lines = {QStringLiteral("a"), QStringLiteral("b")};
    Panel->AddLogLine(Lines[0]);
    Panel->AddLogLine(Lines[1]);
    struct TCase {
        TLogEncoding Encoding;
        QByteArray Bytes;
    };
    // The lines are ASCII only, so the system encoding yields the same bytes as plain UTF-8. The
    // UTF-16 literals contain zero bytes, so they pass an explicit length: 2 mark bytes plus 6
    // characters times 2 bytes gives 14.
    const TCase Cases[] = {
        {TLogEncoding::leUTF8, QByteArray("a\r\nb\r\n")},
        {TLogEncoding::leUTF8BOM, QByteArray("\xEF\xBB\xBF"
                                             "a\r\nb\r\n")},
        {TLogEncoding::leUTF16LE, QByteArray("\xFF\xFE"
                                             "a\0\r\0\n\0b\0\r\0\n\0",
                                             14)},
        {TLogEncoding::leUTF16BE, QByteArray("\xFE\xFF\0a\0\r\0\n\0b\0\r\0\n", 14)},
        {TLogEncoding::leSystem, QByteArray("a\r\nb\r\n")},
    };
    for (const TCase& C : Cases) {
        // The file name carries the encoding's number, so each of the five cases writes its own
        // file.
        const QString Name =
            Dir.filePath(QStringLiteral("log%1.txt").arg(static_cast<int>(C.Encoding)));
        ASSERT_TRUE(Panel->SaveLogTo(Name, C.Encoding)) << static_cast<int>(C.Encoding);
        EXPECT_EQ(ReadAll(Name), C.Bytes) << static_cast<int>(C.Encoding);
    }
    // Beyond ASCII the bytes agree with Qt's own encoders, and an existing file is replaced.
    Panel->ClearLog();
    // The degree and micro signs, plus a character beyond 16 bits, which takes a surrogate pair in
    // UTF-16.
    Panel->AddLogLine(QStringLiteral("25 \u00B0C = 77 \u00B0F \u00B5m \U0001D70B"));
    const QString Text = QStringLiteral("25 \u00B0C = 77 \u00B0F \u00B5m \U0001D70B\r\n");
    const std::pair<TLogEncoding, QStringConverter::Encoding> Pairs[] = {
        {TLogEncoding::leUTF8BOM, QStringConverter::Utf8},
        {TLogEncoding::leUTF16LE, QStringConverter::Utf16LE},
        {TLogEncoding::leUTF16BE, QStringConverter::Utf16BE},
    };
    // These names repeat three names from the first loop, so these saves replace files that
    // already exist.
    for (const auto& [Ours, Qts] : Pairs) {
        const QString Name = Dir.filePath(QStringLiteral("log%1.txt").arg(static_cast<int>(Ours)));
        ASSERT_TRUE(Panel->SaveLogTo(Name, Ours));
        // With WriteBom, Qt's encoder puts a byte order mark first, to match the encodings that
        // carry one.
        QStringEncoder Encoder(Qts, QStringConverter::Flag::WriteBom);
        EXPECT_EQ(ReadAll(Name), QByteArray(Encoder.encode(Text))) << static_cast<int>(Ours);
    }
    // Five distinct names were written and three of them rewritten, so exactly five files shows
    // that no leftover temporary file remains.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 5) << "no temporary files left";
}

TEST_F(LogPanelTest, FailedSaveShowsTheFileAndReasonAndKeepsTheOldFile) {
    const QString Folder = Dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(Folder));
    const QString Name = Folder + QStringLiteral("/log.txt");
    {
        QFile Old(Name);
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
        Old.write("old contents\r\n");
    }
    // The test folder stays enterable, while "locked" becomes read-and-enter only. The old file
    // can still be read, but nothing inside the folder can be created or replaced.
    ASSERT_EQ(chmod(Dir.path().toLocal8Bit().constData(), 0755), 0);
    ASSERT_EQ(chmod(Folder.toLocal8Bit().constData(), 0555), 0);
    // Permissions bind root only under another effective user.
    const uid_t Root = geteuid();
    const passwd* Nobody = getpwnam("nobody");
    // Running as root would bypass the permission bits, so the effective user becomes nobody for
    // the save alone.
    if (Root == 0) {
        ASSERT_NE(Nobody, nullptr);
        ASSERT_EQ(seteuid(Nobody->pw_uid), 0);
    }
    Panel->AddLogLine(QStringLiteral("new line"));
    QString Body;
    CloseNextMessage(&Body);
    const bool Saved = Panel->SaveLogTo(Name, TLogEncoding::leUTF8);
    // Root is restored before any further assertion. A failing ASSERT returns early and would
    // otherwise leave the process unprivileged.
    if (Root == 0) {
        ASSERT_EQ(seteuid(0), 0);
    }
    // Write access is given back so the temporary folder can be removed.
    chmod(Folder.toLocal8Bit().constData(), 0755);
    EXPECT_FALSE(Saved);
    EXPECT_TRUE(Body.contains(Name)) << Body.toStdString();
    // "ermission" matches the reason whether or not "Permission" begins with a capital letter.
    EXPECT_TRUE(Body.contains(QStringLiteral("ermission"))) << Body.toStdString();
    EXPECT_EQ(ReadAll(Name), QByteArray("old contents\r\n"));
    EXPECT_EQ(Panel->Lines(), QStringList{QStringLiteral("new line")});
    // Only log.txt remains in the folder, so the failed save left no partial file behind.
    EXPECT_EQ(QDir(Folder).entryList(QDir::Files).size(), 1);
}

TEST_F(LogPanelTest, SaveDialogOffersTheEncodingsAndWritesTheChosenFile) {
    Panel->AddLogLine(QStringLiteral("a"));
    DM->SaveDialog.InitialDir = Dir.path();
    QString Seen;
    QTimer::singleShot(0, [&Seen, this] {
        auto* D = qobject_cast<TLogSaveDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(D, nullptr);
        Seen = D->directory().absolutePath();
        // The combo lists every encoding, with the system encoding as the last item.
        ASSERT_EQ(D->EncodingCB()->count(), LogEncodingCount);
        // The system encoding by its name (Qt writes UTF-8 outside Windows).
        const QString System = D->EncodingCB()->itemText(LogEncodingCount - 1);
#ifdef Q_OS_WIN
        EXPECT_TRUE(System.startsWith(QStringLiteral("System encoding (windows-")));
#else
        EXPECT_EQ(System, QStringLiteral("System encoding (UTF-8)"));
#endif
        D->SetEncoding(TLogEncoding::leUTF16BE);
        // No extension is given; the read of chosen.txt below shows that the dialog appends
        // ".txt".
        D->selectFile(Dir.filePath(QStringLiteral("chosen"))); // ".txt" is added
        // Calling accept by name with a direct connection closes the dialog at once, as pressing
        // Save would.
        QMetaObject::invokeMethod(D, "accept", Qt::DirectConnection);
    });
    EXPECT_TRUE(Panel->HandleKey(Qt::Key_F5, Qt::NoModifier));
#ifndef Q_OS_WIN
    // Outside Windows the system encoding is UTF-8, so the accented letter takes its two-byte
    // UTF-8 form followed by CR LF.
    EXPECT_EQ(EncodeLogLines({QStringLiteral("\u00E9")}, TLogEncoding::leSystem),
              QByteArray("\xC3\xA9\r\n"));
#endif
    EXPECT_EQ(Seen, QDir(Dir.path()).absolutePath());
    // Eight bytes: the big-endian mark, then "a", CR and LF at two bytes each.
    EXPECT_EQ(ReadAll(Dir.filePath(QStringLiteral("chosen.txt"))),
              QByteArray("\xFE\xFF\0a\0\r\0\n", 8));
    // Cancel writes nothing.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    Panel->SaveLog();
    // The cancelled dialog wrote nothing, so chosen.txt is still the only file.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(LogPanelTest, PrintingToPdfHoldsTheLinesAndBreaksPages) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto PdfText = [](const QString& Pdf) {
        QProcess P;
        // The "-" argument makes pdftotext write its text to standard output.
        P.start(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
        P.waitForFinished(30000);
        return QString::fromUtf8(P.readAllStandardOutput());
    };
    auto MakePrinter = [this](QPrinter& Printer, const QString& Name) {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Dir.filePath(Name));
    };
    {
        QPrinter Printer(QPrinter::HighResolution);
        MakePrinter(Printer, QStringLiteral("empty.pdf"));
        // An empty log prints nothing: no pages and no PDF file.
        EXPECT_EQ(Panel->PrintTo(Printer), 0);
        EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("empty.pdf"))));
    }
    Panel->AddLogLine(QStringLiteral("1 metre = 3.2808 foot"));
    Panel->AddLogLine(QStringLiteral("Second line 42"));
    {
        QPrinter Printer(QPrinter::HighResolution);
        MakePrinter(Printer, QStringLiteral("two.pdf"));
        // Two short lines fit on one page.
        EXPECT_EQ(Panel->PrintTo(Printer), 1);
    }
    const QString Two = PdfText(Dir.filePath(QStringLiteral("two.pdf")));
    EXPECT_TRUE(Two.contains(QStringLiteral("1 metre = 3.2808 foot"))) << Two.toStdString();
    EXPECT_TRUE(Two.contains(QStringLiteral("Second line 42"))) << Two.toStdString();
    EXPECT_LT(Two.indexOf(QStringLiteral("1 metre")), Two.indexOf(QStringLiteral("Second")));
    for (int I = 3; I <= 300; ++I)
        Panel->AddLogLine(QStringLiteral("line %1").arg(I));
    int Pages = 0;
    {
        QPrinter Printer(QPrinter::HighResolution);
        MakePrinter(Printer, QStringLiteral("long.pdf"));
        Pages = Panel->PrintTo(Printer);
    }
    EXPECT_GT(Pages, 1);
    const QString Long = PdfText(Dir.filePath(QStringLiteral("long.pdf")));
    // pdftotext ends every page with a form feed, so counting them gives the number of pages
    // actually written.
    EXPECT_EQ(Long.count(QLatin1Char('\f')), Pages) << "one form feed per page";
    EXPECT_TRUE(Long.contains(QStringLiteral("line 300")));
}

TEST_F(LogPanelTest, CommentLinesFollowTheSettings) {
    TZarnDateTime Day = 0;
    ASSERT_TRUE(TryEncodeDate(2024, 3, 7, Day));
    const TZarnDateTime At = Day + EncodeTime(9, 5, 3, 0);
    // The expected stamps are built from the system's date text and time separator, so the cases
    // hold under any locale.
    const QString Date = QStr(DateText(Day, false, false));
    const QString Sep = QStr(SystemFormatSettings().TimeSeparator);
    const QString Dashes(51, QLatin1Char('-'));
    struct TCase {
        TPaperComments C;
        QStringList Lines;
    };
    constexpr TTimeStampType None = TTimeStampType::tsNone;
    constexpr TTimeStampType DateOnly = TTimeStampType::tsDate;
    constexpr TTimeStampType Full = TTimeStampType::tsDateTime;
    // Traced through the cases: the fields are use-title, title, use-author, author, stamp type
    // and divider. Lines come out in that order. An enabled empty title still gives an empty line.
    // The hour is not padded (" 9") while minutes and seconds are. With everything off there are
    // no lines.
    const TCase Cases[] = {
        {{false, QStringLiteral("t"), false, QStringLiteral("me"), None, true}, {Dashes}},
        {{true, QString(), false, QStringLiteral("me"), None, false}, {QString()}},
        {{false, {}, false, {}, Full, false},
         {Date + QStringLiteral(" 9") + Sep + QStringLiteral("05") + Sep + QStringLiteral("03")}},
        {{false, {}, false, {}, DateOnly, false}, {Date}},
        {{true, QStringLiteral("Trip"), true, QStringLiteral("Ann"), DateOnly, true},
         {QStringLiteral("Trip"), QStringLiteral("Ann"), Date, Dashes}},
        {{false, QStringLiteral("t"), false, QStringLiteral("me"), None, false}, {}},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(CommentLines(C.C, At), C.Lines) << C.Lines.join(QLatin1Char('|')).toStdString();
    // This confirms that QString(51, '-') is 51 dashes.
    EXPECT_EQ(Dashes, QStringLiteral("---------------------------------------------------"));
}

TEST_F(LogPanelTest, CommentDialogAddsLinesOnDoneAndKeepsItsSettingsForTheRun) {
    // A new panel starts with the app's default author.
    EXPECT_EQ(Panel->Comments().Author, DM->DefaultAuthor());
    TZarnDateTime Day = 0;
    ASSERT_TRUE(TryEncodeDate(2025, 12, 31, Day));
    // A fixed clock makes the time stamp predictable.
    Panel->Clock = [Day] { return Day + EncodeTime(23, 59, 58, 0); };
    // Esc adds nothing and keeps the settings.
    QTimer::singleShot(0, [] {
        auto* F = qobject_cast<TCommentForm*>(QApplication::activeModalWidget());
        ASSERT_NE(F, nullptr);
        F->TitleCB->setChecked(true);
        // Escape cancels, so the title box ticked here is not stored.
        QTest::keyClick(F->Title, Qt::Key_Escape);
    });
    EXPECT_TRUE(Panel->HandleKey(Qt::Key_F7, Qt::NoModifier));
    EXPECT_TRUE(Panel->Lines().isEmpty());
    EXPECT_FALSE(Panel->Comments().UseTitle);
    // Alt+L clears to the divider only; a title typed and then Enter inside the field is Done.
    QTimer::singleShot(0, [] {
        auto* F = qobject_cast<TCommentForm*>(QApplication::activeModalWidget());
        ASSERT_NE(F, nullptr);
        // The title field stays disabled until its box is ticked.
        EXPECT_FALSE(F->Title->isEnabled());
        EXPECT_EQ(F->Author->text(), F->Comments().Author);
        QTest::keyClick(F->Author, Qt::Key_L, Qt::AltModifier);
        EXPECT_TRUE(F->DividerCB->isChecked());
        EXPECT_TRUE(F->Author->text().isEmpty());
        F->TitleCB->setChecked(true);
        EXPECT_TRUE(F->Title->isEnabled());
        QTest::keyClicks(F->Title, QStringLiteral("Trip"));
        // The expected second line carries both date and time, which shows that button id 2 is the
        // date-and-time stamp.
        F->TimeStampGroup->button(2)->setChecked(true);
        // Return inside the title field acts as Done.
        QTest::keyClick(F->Title, Qt::Key_Return);
    });
    Panel->AddComments();
    const QString Sep = QStr(SystemFormatSettings().TimeSeparator);
    EXPECT_EQ(Panel->Lines(),
              QStringList({QStringLiteral("Trip"),
                           QStr(DateText(Day, false, false)) + QStringLiteral(" 23") + Sep +
                               QStringLiteral("59") + Sep + QStringLiteral("58"),
                           QString(51, QLatin1Char('-'))}));
    // The divider, the last of the three added lines, is selected.
    EXPECT_EQ(Panel->SelectedLine(), 2);
    // The accepted values open the next dialog.
    QTimer::singleShot(0, [] {
        auto* F = qobject_cast<TCommentForm*>(QApplication::activeModalWidget());
        ASSERT_NE(F, nullptr);
        EXPECT_TRUE(F->TitleCB->isChecked());
        EXPECT_EQ(F->Title->text(), QStringLiteral("Trip"));
        EXPECT_EQ(F->TimeStampGroup->checkedId(), 2);
        // Rejecting adds nothing, so the log still holds three lines.
        F->reject();
    });
    Panel->AddComments();
    EXPECT_EQ(Panel->Lines().size(), 3);
}

TEST_F(LogPanelTest, HideLogCollapsesToTheToolbarAndSurvivesARestart) {
    {
        // The first window lives in its own block, so it is destroyed before the data module is
        // replaced.
        TMainForm Form(*DM);
        Form.show();
        Form.Startup();
        TLogPanel* Log = Form.Conversions()->Ui.LogPanel;
        ASSERT_NE(Log, nullptr);
        EXPECT_TRUE(Log->isVisible());
        EXPECT_EQ(Log->height(), TLogPanel::OpenHeight);
        // F8 reaches the log through the conversions window.
        EXPECT_TRUE(Form.Conversions()->HandleKey(Qt::Key_F8, Qt::NoModifier));
        EXPECT_TRUE(DM->Prefs().HideLog);
        Form.close();
    }
    // A fresh data module and window stand for a restart. The HideLog it reports must have been
    // kept from the first window.
    DM = std::make_unique<TGeneralDM>();
    TMainForm Form(*DM);
    Form.show();
    Form.Startup();
    TLogPanel* Log = Form.Conversions()->Ui.LogPanel;
    EXPECT_TRUE(DM->Prefs().HideLog);
    EXPECT_EQ(Log->HideLogBtn->text(), QStringLiteral("Show Log"));
    for (QToolButton* B : {Log->LogBtn, Log->ClearLogBtn, Log->DelLogLineBtn, Log->CopyLogBtn,
                           Log->SaveLogBtn, Log->PrintLogBtn, Log->CommentsLogBtn})
        EXPECT_FALSE(B->isVisible()) << B->text().toStdString();
    EXPECT_FALSE(Log->LogLB->isVisible());
    // Collapsed to its toolbar, the panel is lower than when open.
    EXPECT_LT(Log->height(), TLogPanel::OpenHeight);
    QTest::mouseClick(Log->HideLogBtn, Qt::LeftButton);
    EXPECT_FALSE(DM->Prefs().HideLog);
    EXPECT_TRUE(Log->LogBtn->isVisible());
    EXPECT_EQ(Log->HideLogBtn->text(), QStringLiteral("Hide Log"));
    EXPECT_EQ(Log->height(), TLogPanel::OpenHeight);
    // The keys reach the log through the main window, even inside the From field, and the log
    // takes the conversion as the window builds it.
    QApplication::setActiveWindow(&Form);
    Form.Conversions()->Ui.FromValue->setFocus();
    QTest::keyClick(Form.Conversions()->Ui.FromValue, Qt::Key_F2);
    // F2 pressed in the From field logs once and moves focus to the Log button. The second F2,
    // sent to whatever has focus, logs again, which gives two lines.
    EXPECT_TRUE(Log->LogBtn->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_EQ(Log->Lines(), QStringList(2, Form.Conversions()->ConversionText(false)));
    // Alt+F3 deletes the selected second line and leaves one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(Log->Lines().size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    // F4 copies that single line followed by CR LF.
    EXPECT_EQ(QApplication::clipboard()->text(),
              Form.Conversions()->ConversionText(false) + QStringLiteral("\r\n"));
    // F8 hides the log again and records it in the preferences.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    EXPECT_TRUE(DM->Prefs().HideLog);
}
