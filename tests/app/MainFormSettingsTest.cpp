// The main window and the settings file: bounds from the file are fitted onto the screen, a
// file that could not be read whole is reported once and kept, and a save that fails at quit
// is the user's to retry or to give up.
#include "AppTestHelper.h"
#include "main/MainForm.h"
#include "main/MessageDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>

using namespace zarn;

namespace {

using MainFormSettingsTest = AppFixture;

void WriteText(const QString& Name, const QByteArray& Text) {
    QFile F(Name);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Text);
}

QByteArray ReadText(const QString& Name) {
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Answers every message dialog that opens while it lives: records its text and lets Answer
// click a button.
class TMessageAnswerer {
public:
    explicit TMessageAnswerer(std::function<void(TMsgForm&)> Answer) : FAnswer(std::move(Answer)) {
        QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] {
            auto* Msg = qobject_cast<TMsgForm*>(QApplication::activeModalWidget());
            if (!Msg || Msg == FLast) return;
            FLast = Msg;
            Texts << Msg->BodyLbl()->text();
            FAnswer(*Msg);
        });
        FTimer.start(10);
    }
    QStringList Texts;

private:
    std::function<void(TMsgForm&)> FAnswer;
    QTimer FTimer;
    TMsgForm* FLast = nullptr;
};

} // namespace

TEST_F(MainFormSettingsTest, StoredBoundsOffTheScreenOrTooLargeAreFittedOntoIt) {
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* Stored;
        bool Designed; // the stored size is not taken: the designed bounds stay
    };
    const Case Cases[] = {
        {"Window Left=30000\nWindow Top=30000\nWindow Width=900\nWindow Height=600\n", false},
        {"Window Left=-30000\nWindow Top=5\nWindow Width=5000\nWindow Height=5000\n", false},
        {"Window Left=10\nWindow Top=10\nWindow Width=2147483647\nWindow Height=600\n", true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Stored);
        WriteText(DM->SettingsFile(), QByteArray("[Defaults]\n") + C.Stored);
        DM = std::make_unique<TGeneralDM>();
        TMainForm Form(*DM);
        Form.show();
        ASSERT_FALSE(Form.FirstRun());
        const QRect Bounds = Form.geometry();
        if (C.Designed) {
            EXPECT_EQ(Bounds.size(), QSize(1076, 574));
            continue;
        }
        // The corner with the title bar on the screen (the window system may add its frame).
        EXPECT_TRUE(Area.contains(Bounds.topLeft()))
            << Bounds.x() << ',' << Bounds.y() << ' ' << Bounds.width() << 'x' << Bounds.height();
        EXPECT_GE(Bounds.width(), Form.minimumWidth());
        EXPECT_GE(Bounds.height(), Form.minimumHeight());
        EXPECT_LE(Bounds.width(), std::max(Area.width(), Form.minimumWidth()));
        EXPECT_LE(Bounds.height(), std::max(Area.height(), Form.minimumHeight()));
    }
}

TEST_F(MainFormSettingsTest, AFileNotReadWholeIsKeptAsBakAndReportedOnce) {
    const QByteArray Damaged = QByteArray("[Defaults]\nFontSize=12\nJunk=") + QByteArray(1, '\0') +
                               QByteArray("\nDecimal Places=7\n");
    WriteText(DM->SettingsFile(), Damaged);
    TMessageAnswerer Answerer([](TMsgForm& Msg) { Msg.OkBtn()->click(); });
    {
        TMainForm Form(*DM);
        Form.show();
        QTest::qWait(100);
        ASSERT_EQ(Answerer.Texts.size(), 1);
        const QString& Text = Answerer.Texts.first();
        EXPECT_TRUE(Text.contains(QStringLiteral("could not be read"))) << Text.toStdString();
        EXPECT_TRUE(
            Text.contains(QString(DM->SettingsFile() + QStringLiteral(".bak")).toHtmlEscaped()))
            << Text.toStdString();
        EXPECT_EQ(ReadText(DM->SettingsFile() + QStringLiteral(".bak")), Damaged);
        EXPECT_EQ(DM->Prefs().FontSize, 12);
        EXPECT_EQ(DM->DefFormatter.GetFloatSettings()->GetDecimalPlaces(), 7);
        Form.close();
    }
    EXPECT_EQ(Answerer.Texts.size(), 1); // the quit is silent
    EXPECT_TRUE(ReadText(DM->SettingsFile()).contains("FontSize = 12"));
    EXPECT_FALSE(ReadText(DM->SettingsFile()).contains("Junk"));
    // The next start finds the file whole and says nothing.
    DM = std::make_unique<TGeneralDM>();
    TMainForm Again(*DM);
    Again.show();
    QTest::qWait(50);
    EXPECT_EQ(Answerer.Texts.size(), 1);
    EXPECT_EQ(ReadText(DM->SettingsFile() + QStringLiteral(".bak")), Damaged);
}

TEST_F(MainFormSettingsTest, AFailedSaveAtQuitOffersRetryOrQuitAnyway) {
    for (const bool Retry : {true, false}) {
        SCOPED_TRACE(Retry ? "retry" : "quit anyway");
        DM = std::make_unique<TGeneralDM>();
        const QString Folder = DM->SettingsFolder();
        TMainForm Form(*DM);
        Form.show();
        ASSERT_FALSE(Form.FirstRun());
        DM->Prefs().FontSize = 14;
        // A file where the settings folder should be: no save gets through, not even as root.
        ASSERT_TRUE(QDir(Folder).removeRecursively());
        WriteText(Folder, "in the way");
        int Asked = 0;
        TMessageAnswerer Answerer([&](TMsgForm& Msg) {
            ++Asked;
            ASSERT_NE(Msg.OtherBtn(), nullptr);
            EXPECT_EQ(Msg.OkBtn()->text(), QStringLiteral("Retry"));
            EXPECT_EQ(Msg.OtherBtn()->text(), QStringLiteral("Quit Anyway"));
            if (Retry && Asked == 1) {
                QFile::remove(Folder);
                QDir().mkpath(Folder);
                Msg.OkBtn()->click();
            } else {
                Msg.OtherBtn()->click();
            }
        });
        EXPECT_TRUE(Form.close());
        EXPECT_EQ(Asked, 1);
        ASSERT_EQ(Answerer.Texts.size(), 1);
        EXPECT_TRUE(Answerer.Texts.first().contains(QStringLiteral("Cannot save the preferences")));
        EXPECT_TRUE(Answerer.Texts.first().contains(QString::fromUtf8(std::strerror(ENOTDIR))))
            << Answerer.Texts.first().toStdString();
        EXPECT_EQ(ReadText(DM->SettingsFile()).contains("FontSize = 14"), Retry);
        QFile::remove(Folder);
        QDir().mkpath(Folder);
    }
}
