#include "main/MessageDialog.h"
#include "AppTestHelper.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

TEST(MessageDialog, CaptionHeaderAndCentredHtmlBody) {
    TestApp();
    struct {
        TMsgKind Kind;
        const char* Caption;
    } const Cases[] = {{TMsgKind::mkInformation, "Kalvinor Pro- Information"},
                       {TMsgKind::mkWarning, "Kalvinor Pro- Warning"}};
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

TEST(MessageDialog, EnterAcceptsAndEscapeRejects) {
    TestApp();
    struct {
        Qt::Key Key;
        int Result;
    } const Cases[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
    for (const auto& C : Cases) {
        TMsgForm Form(nullptr, TMsgKind::mkInformation, QStringLiteral("Information"),
                      QStringLiteral("Preferences have been saved!"));
        QTimer::singleShot(0, &Form, [&Form, &C] { QTest::keyClick(&Form, C.Key); });
        EXPECT_EQ(Form.exec(), C.Result);
    }
}
