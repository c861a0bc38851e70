#pragma once
// A window holding the edits under test, linked to their own formatter, calculator and
// user-interface settings, with the neutral regional record ("." decimal, "," thousands).
#include "TestApp.h"

#include "calculator/Calculator.h"
#include "controls/FloatEdit.h"
#include "controls/IntEdit.h"
#include "controls/UICtrl.h"
#include "formatting/Formatter.h"
#include "platform/FormatRecord.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zarn::test {

class EditFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        SetSystemFormatSettings(NeutralFormatSettings());
        Formatter = std::make_unique<TZarnFormatter>();
        Calculator = std::make_unique<TZarnCalculator>();
        Calculator->SetFormatter(Formatter.get());
        UICtrl = std::make_unique<TZarnUICtrl>();
        Window = std::make_unique<QWidget>();
        Window->resize(320, 240);
        Other = new QLineEdit(Window.get());
        Other->setGeometry(10, 200, 100, 24);
    }
    void TearDown() override {
        Window.reset();
        UICtrl.reset();
        Calculator.reset();
        Formatter.reset();
        ResetSystemFormatSettings();
    }

    template <typename T> T* Make() {
        auto* Edit = new T(Window.get());
        Edit->SetFormatter(Formatter.get());
        Edit->SetUICtrl(UICtrl.get());
        Edit->setGeometry(10, 10 + 30 * Count++, 120, 24);
        Edit->OnError = [this](TZarnBaseEdit&, const std::string& Message) {
            Errors.push_back(Message);
        };
        return Edit;
    }
    TZarnCalcEdit* MakeCalc() {
        auto* Edit = Make<TZarnCalcEdit>();
        Edit->SetCalculator(Calculator.get());
        return Edit;
    }

    void Show() {
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
    // Focus in, replace the whole text by typing, focus out (the leaving actions run).
    void TypeAndLeave(QLineEdit* Edit, const QString& Text) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
        Other->setFocus();
    }
    // The same without focus changes: the leaving actions run through DoExit.
    static void Retype(TZarnBaseEdit* Edit, const QString& Text) {
        Edit->selectAll();
        TypeText(Edit, Text);
    }
    // keyClicks for any text: characters QTest has no key for arrive as bare key events.
    static void TypeText(QWidget* W, const QString& Text) {
        for (QChar C : Text) {
            if (C.unicode() < 128) {
                QTest::keyClicks(W, QString(C));
                continue;
            }
            QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
            QKeyEvent Release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(C));
            QApplication::sendEvent(W, &Press);
            QApplication::sendEvent(W, &Release);
        }
    }

    std::unique_ptr<TZarnFormatter> Formatter;
    std::unique_ptr<TZarnCalculator> Calculator;
    std::unique_ptr<TZarnUICtrl> UICtrl;
    std::unique_ptr<QWidget> Window;
    QLineEdit* Other = nullptr;
    std::vector<std::string> Errors;
    int Count = 0;
};

} // namespace zarn::test
