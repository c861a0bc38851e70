#include "MainForm.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
int Argc = 1;
char Arg0[] = "test_app";
char* Argv[] = {Arg0, nullptr};
QApplication& App() {
    static QApplication Instance(Argc, Argv);
    return Instance;
}
} // namespace

TEST(MainForm, StartsWithCaptionAndSizes) {
    App();
    TMainForm Form;
    Form.show();
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Kalvinor Pro v10.2 - English (International)"));
    EXPECT_EQ(Form.minimumSize(), QSize(800, 500));
    EXPECT_EQ(Form.size(), QSize(1076, 574));
}
