/*
 * Tests the file viewer, the main window's what's-new entry and the information window. The viewer
 * is checked on a missing file, where nothing changes, and on a file written into a temporary
 * folder, where title, text, help topic, Help button and word wrap are checked. Through the main
 * window, the viewer's Escape returns to the conversions module. The information window is checked
 * for its labels, and its OpenFolder hook is replaced by a lambda so the button records the folder
 * instead of opening it.
 */
#include "AppTestHelper.h"
#include "KalvinorVersion.h"
#include "help/FileViewForm.h"
#include "help/InfoForm.h"
#include "main/MainForm.h"

#include "platform/Folders.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace zarn;

using InfoFormsTest = AppFixture;

TEST_F(InfoFormsTest, ViewerShowsAnExistingFileAndIgnoresAMissingOne) {
    TFileViewerForm Form(*DM);
    EXPECT_EQ(Form.TitleLbl->text(), QStringLiteral("File Name"));
    // With no file assigned the help topic is the class default.
    EXPECT_EQ(Form.HelpTopic(), TFileViewerForm::DefaultHelpTopic);
    QTemporaryDir Dir;
    // The file does not exist yet in the empty temporary folder, so AssignFile leaves title, text
    // and topic untouched.
    Form.AssignFile(Dir.filePath(QStringLiteral("whatsnew.txt")), 10750);
    EXPECT_EQ(Form.TitleLbl->text(), QStringLiteral("File Name"));
    EXPECT_TRUE(Form.Viewer->toPlainText().isEmpty());
    EXPECT_EQ(Form.HelpTopic(), TFileViewerForm::DefaultHelpTopic);

    const QString Name = Dir.filePath(QStringLiteral("whatsnew.txt"));
    {
        QFile F(Name);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        // The bytes are UTF-8 with CR LF line ends; the expected text below requires UTF-8
        // decoding and CR LF turned into LF.
        F.write("Release 1\r\n- caf\xC3\xA9 \xC2\xB0"
                "C\r\n");
    }
    Form.AssignFile(Name, 10750);
    // The title shows the absolute path of the file.
    EXPECT_EQ(Form.TitleLbl->text(), QFileInfo(Name).absoluteFilePath());
    EXPECT_EQ(Form.Viewer->toPlainText(), QStringLiteral("Release 1\n- caf\u00E9 \u00B0C\n"));
    EXPECT_TRUE(Form.Viewer->isReadOnly());
    // A readable file makes the given topic current; the Help button reports it through the
    // fixture's HelpTopics record.
    EXPECT_EQ(Form.HelpTopic(), 10750);
    QTest::mouseClick(Form.HelpBtn, Qt::LeftButton);
    EXPECT_EQ(HelpTopics, std::vector<int>{10750});

    // Word wrap is on by default with the horizontal scroll bar off; unticking the box switches
    // both.
    EXPECT_EQ(Form.Viewer->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(Form.Viewer->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    Form.WordWrapCB->setChecked(false);
    EXPECT_EQ(Form.Viewer->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(Form.Viewer->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(InfoFormsTest, WhatsNewEntryOpensTheViewerOnTheFileNextToTheExecutable) {
    EXPECT_EQ(WhatsNewFile(),
              QDir(QStr(ExecutableFolder())).filePath(QStringLiteral("whatsnew.txt")));
    TMainForm Main(*DM);
    Main.show();
    Main.Startup();
    Main.DisplayForm(TAppModule::modFileView);
    auto* Viewer = qobject_cast<TFileViewerForm*>(Main.ModuleForm(TAppModule::modFileView));
    ASSERT_NE(Viewer, nullptr);
    // The what's-new file may or may not lie next to the test executable, so both outcomes are
    // checked.
    if (QFile::exists(WhatsNewFile()))
        EXPECT_EQ(Viewer->HelpTopic(), 10750);
    else
        EXPECT_EQ(Viewer->TitleLbl->text(), QStringLiteral("File Name"));
    // Esc leaves the viewer for the converter.
    EXPECT_TRUE(Viewer->HandleKey(Qt::Key_Escape, Qt::NoModifier));
    // A handled Escape returns true and makes the conversions module current.
    EXPECT_EQ(Main.CurrentModule(), TAppModule::modConversions);
}

TEST_F(InfoFormsTest, InformationWindowShowsTheFoldersAndOpensTheSettingsFolder) {
    TMainForm Main(*DM);
    Main.show();
    Main.Startup();
    Main.DisplayForm(TAppModule::modSplash);
    auto* Info = qobject_cast<TSplashForm*>(Main.ModuleForm(TAppModule::modSplash));
    ASSERT_NE(Info, nullptr);
    EXPECT_EQ(Info->HelpTopic(), 43900);
    EXPECT_EQ(Info->HeaderLbl->text(), QStringLiteral("Kalvinor Pro - Unit Conversion Software"));
    // The header font is 8 points above the preference font size.
    EXPECT_EQ(Info->HeaderLbl->font().pointSize(), DM->Prefs().FontSize + 8);
    EXPECT_EQ(Info->ProductLbl->text(),
              QStringLiteral("Kalvinor Pro v") + QString::fromLatin1(ProductVersion));
    EXPECT_EQ(Info->ReleaseLbl->text(), QStringLiteral("Release Date: 16 February 2021"));
    EXPECT_FALSE(DM->SettingsFolder().isEmpty());
    // The settings folder lies inside the fixture's ConfigDir.
    EXPECT_TRUE(DM->SettingsFolder().startsWith(ConfigDir.path()));
    EXPECT_EQ(Info->DataFolderLbl->text(),
              QStringLiteral("Application Data Folder: ") + DM->SettingsFolder());
    EXPECT_EQ(Info->ExeFolderLbl->text(),
              QStringLiteral("Executable Folder: ") + QStr(ExecutableFolder()));
    QString Opened;
    // OpenFolder is a replaceable callable; this lambda keeps the folder name so the click below
    // can be checked.
    Info->OpenFolder = [&Opened](const QString& Folder) { Opened = Folder; };
    QTest::mouseClick(Info->OpenFolderBtn, Qt::LeftButton);
    EXPECT_EQ(Opened, DM->SettingsFolder());
}
