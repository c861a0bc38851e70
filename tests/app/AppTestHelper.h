#pragma once
// Shared by the widget tests: one QApplication for the whole program, and a fixture that
// points the settings file into a fresh temporary folder before the data module is made.
#include "conversions/ConversionsForm.h"
#include "conversions/UnitGrid.h"
#include "help/Help.h"
#include "main/GeneralDM.h"
#include "main/MainForm.h"
#include "main/MessageDialog.h"
#include "main/Modules.h"
#include "services/Services.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

inline QApplication& TestApp() {
    static int Argc = 1;
    static char Arg0[] = "test_app";
    static char* Argv[] = {Arg0, nullptr};
    // Never destroyed: tearing QApplication down in the exit handlers, after Qt's own
    // statics are gone, crashes in the input-device cleanup.
    static QApplication* Instance = new QApplication(Argc, Argv);
    static const bool Registered = [] {
        RegisterModules();
        AddAppServicesFolder(QStringLiteral(KALVINOR_SERVICES_DIR));
        return true;
    }();
    (void)Registered;
    return *Instance;
}

// What one message dialog showed.
struct TShownMessage {
    QString Caption;
    QString Header;
    QString Text;
};

// While it lives, every message dialog that comes up is recorded and closed with Ok, so that
// code which shows messages modally runs on.
class TMessageCatcher {
public:
    TMessageCatcher() {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            auto* Msg = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
            if (!Msg || !Msg->isVisible()) return;
            Shown.push_back({Msg->windowTitle(), Msg->HeaderLbl()->text(), Msg->BodyLbl()->text()});
            Msg->accept();
        });
        FTimer.start(5);
    }

    std::vector<TShownMessage> Shown;

private:
    QTimer FTimer;
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ASSERT_TRUE(ConfigDir.isValid());
        setenv("XDG_CONFIG_HOME", ConfigDir.path().toLocal8Bit().constData(), 1);
        HelpTopics.clear();
        SetHelpHandler([this](QWidget*, int Topic) { HelpTopics.push_back(Topic); });
        DM = std::make_unique<TGeneralDM>();
    }
    void TearDown() override {
        DM.reset();
        SetHelpHandler(nullptr);
    }

    QTemporaryDir ConfigDir;
    std::unique_ptr<TGeneralDM> DM;
    std::vector<int> HelpTopics;
};

// The main window shown and started as a user's start leaves it: the active window.
class MainWindowFixture : public AppFixture {
protected:
    void TearDown() override {
        Main.reset();
        AppFixture::TearDown();
    }
    TMainForm& StartMain() {
        Main = std::make_unique<TMainForm>(*DM);
        Main->show();
        Main->Startup();
        QApplication::setActiveWindow(Main.get());
        return *Main;
    }

    std::unique_ptr<TMainForm> Main;
};

// The conversions window on its own, active, with the steps most of its tests take.
class ConversionsWindowFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Form = std::make_unique<TConversionsForm>(*DM);
        Form->resize(900, 500);
        Form->show();
        QApplication::setActiveWindow(Form.get()); // focus checks need an active window
    }
    void TearDown() override {
        Form.reset();
        AppFixture::TearDown();
    }
    TUnitGrid& Grid(bool FromSide) const { return FromSide ? Form->From() : Form->To(); }
    int Row(bool FromSide, const QString& Name) const {
        for (int R = 0; R < Form->RowCount(); ++R)
            if (Grid(FromSide).CellText(R, 0) == Name) return R;
        ADD_FAILURE() << "no unit " << Name.toStdString();
        return -1;
    }
    void Choose(zarn::TZarnMeasurement M, const QString& From, const QString& To) {
        Form->LoadUnits(M);
        Form->SelectRow(true, Row(true, From));
        Form->SelectRow(false, Row(false, To));
    }
    void Type(const QString& Text) {
        Form->Ui.FromValue->setFocus();
        Form->Ui.FromValue->selectAll();
        QTest::keyClicks(Form->Ui.FromValue, Text);
    }
    QString To() const { return Form->Ui.ToValue->text(); }

    std::unique_ptr<TConversionsForm> Form;
};
