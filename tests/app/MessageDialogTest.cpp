/*
 * Checks TMsgForm both directly and through ShowInformation, ShowWarning and ShowError. The direct
 * tests cover the caption for each kind, the bold header, the rich-text body centred in a
 * paragraph, the default Ok button, what Enter and Escape return, and the colours under several
 * styles. A circle calculator given a negative area supplies a fourth message, which must come out
 * headed as an error.
 */
#include "main/MessageDialog.h"
#include "AppTestHelper.h"
#include "main/Styles.h"
#include "tools/CircleCalcForm.h"

#include "controls/FloatEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST(MessageDialog, CaptionHeaderAndCentredHtmlBody) {
    // Sets up the test application before any widget is built.
    TestApp();
    struct {
        TMsgKind Kind;
        const char* Caption;
    } const Cases[] = {{TMsgKind::mkInformation, "Kalvinor Pro - Information"},
                       {TMsgKind::mkWarning, "Kalvinor Pro - Warning"},
                       {TMsgKind::mkError, "Kalvinor Pro - Error"}};
    for (const auto& C : Cases) {
        TMsgForm Form(nullptr, C.Kind, QStringLiteral("Warning"),
                      QStringLiteral("Cannot Hide the <b>SI</b> Unit"));
        EXPECT_EQ(Form.windowTitle(), QString::fromLatin1(C.Caption));
        EXPECT_EQ(Form.HeaderLbl()->text(), QStringLiteral("Warning"));
        EXPECT_TRUE(Form.HeaderLbl()->font().bold());
        EXPECT_EQ(Form.BodyLbl()->textFormat(), Qt::RichText);
        EXPECT_EQ(Form.BodyLbl()->text(),
                  QStringLiteral("<p align=\"center\">Cannot Hide the <b>SI</b> Unit</p>"));
        EXPECT_EQ(Form.OkBtn()->text(), QStringLiteral("Ok"));
        EXPECT_TRUE(Form.OkBtn()->isDefault());
    }
}

// A warning is headed Warning and an error Error, as their captions say; a failure of a tool
// window is the application's error message, not a warning headed otherwise.
using MessageDialogUse = AppFixture;

TEST_F(MessageDialogUse, CaptionAndHeaderAgree) {
    TMessageCatcher Messages;
    ShowInformation(nullptr, QStringLiteral("Information"), QStringLiteral("saved"));
    ShowWarning(nullptr, QStringLiteral("Warning"), QStringLiteral("Cannot Hide the SI Unit"));
    ShowError(nullptr, QStringLiteral("Length must not be Negative"));
    TCircleCalcForm Circle(*DM);
    Circle.Field(Circle.FieldIndex(QStringLiteral("Area")))->setText(QStringLiteral("-4"));
    // Leaving the Area field with -4 in it makes the calculator report an error, which is the
    // fourth message caught.
    Circle.FieldExit(Circle.FieldIndex(QStringLiteral("Area")));
    ASSERT_EQ(Messages.Shown.size(), 4u);
    for (const TShownMessage& M : Messages.Shown) {
        SCOPED_TRACE(M.Text.toStdString());
        EXPECT_EQ(M.Caption, QStringLiteral("Kalvinor Pro - ") + M.Header);
    }
    EXPECT_EQ(Messages.Shown[3].Header, QStringLiteral("Error"));
}

TEST(MessageDialog, EnterAcceptsAndEscapeRejects) {
    TestApp();
    struct {
        Qt::Key Key;
        int Result;
    } const Cases[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
    for (const auto& C : Cases) {
        TMsgForm Form(nullptr, TMsgKind::mkInformation, QStringLiteral("Information"),
                      QStringLiteral("Preferences have been saved!"));
        // exec blocks in its own event loop, so the key is queued with a zero timer and sent once
        // that loop runs.
        QTimer::singleShot(0, &Form, [&Form, &C] { QTest::keyClick(&Form, C.Key); });
        EXPECT_EQ(Form.exec(), C.Result);
    }
}

TEST(MessageDialog, FollowsTheStyle) {
    TestApp();
    for (int Style : {0, 11, 12}) {
        SCOPED_TRACE(Style);
        ApplyStyle(Style);
        const QPalette Want = StylePalette(Style);
        for (TMsgKind Kind : {TMsgKind::mkInformation, TMsgKind::mkWarning, TMsgKind::mkError}) {
            TMsgForm Form(nullptr, Kind, QStringLiteral("Warning"), QStringLiteral("Text"));
            const QImage Shot = Form.grab().toImage();
            // Samples a pixel three pixels in from the right edge, half way down, and expects the
            // style's window colour.
            EXPECT_EQ(Shot.pixelColor(Shot.width() - 3, Shot.height() / 2),
                      Want.color(QPalette::Window));
            EXPECT_EQ(Form.BodyLbl()->palette().color(QPalette::WindowText),
                      Want.color(QPalette::WindowText));
            EXPECT_EQ(Form.HeaderLbl()->palette().color(QPalette::WindowText),
                      Want.color(QPalette::WindowText));
        }
    }
    // Puts style 0 back so that later tests start from it.
    ApplyStyle(0);
}
