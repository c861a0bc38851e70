#include "AppTestHelper.h"
#include "help/FileViewForm.h"
#include "main/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QWidget>

TEST(DesktopIntegrationTest, IconResourcesGiveEveryWindowTheApplicationIcon) {
    TestApp();
    const QImage Png(QStringLiteral(":/icons/kalvinor.png"));
    ASSERT_FALSE(Png.isNull());
    EXPECT_EQ(Png.width(), Png.height());
    EXPECT_GE(Png.width(), 48);
    // Without the SVG plug-in this is the only image, and on X11 a window icon whose data
    // exceeds 65535 words, as a 256-pixel one does: Qt does not set it at all.
    EXPECT_LT(Png.width() * Png.height() + 2, 65535);
    QFile Svg(QStringLiteral(":/icons/kalvinor.svg"));
    ASSERT_TRUE(Svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Svg.readAll().contains("<svg"));
    // The SVG plug-in is optional; where it is installed the drawing must load too.
    if (QImageReader::supportedImageFormats().contains("svg")) {
        EXPECT_FALSE(QImage(QStringLiteral(":/icons/kalvinor.svg")).isNull());
    }

    const QIcon Before = QApplication::windowIcon();
    // The icon the program's start-up hands to QApplication reads its images when asked.
    QApplication::setWindowIcon(AppIcon());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().availableSizes().isEmpty());
    const QImage Small = QApplication::windowIcon().pixmap(48, 48).toImage();
    ASSERT_FALSE(Small.isNull());
    EXPECT_LE(Small.width(), 48);
    // The drawing, not an empty square: its middle is opaque.
    EXPECT_GT(qAlpha(Small.pixel(Small.width() / 2, Small.height() / 2)), 0);
    QWidget Window;
    EXPECT_FALSE(Window.windowIcon().isNull());
    EXPECT_FALSE(Window.windowIcon().pixmap(32, 32).isNull());
    QApplication::setWindowIcon(Before);
}

TEST(DesktopIntegrationTest, ReleaseNotesAreFoundBesideTheProgramOrInstalledUnderShare) {
    QTemporaryDir Root;
    ASSERT_TRUE(Root.isValid());
    const QDir Dir(Root.path());
    ASSERT_TRUE(Dir.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(Dir.mkpath(QStringLiteral("share/kalvinor")));
    const QString Bin = Dir.filePath(QStringLiteral("bin"));
    const QString Beside = Dir.filePath(QStringLiteral("bin/whatsnew.txt"));
    const QString Installed = Dir.filePath(QStringLiteral("share/kalvinor/whatsnew.txt"));
    const auto Touch = [](const QString& Name) {
        QFile F(Name);
        return F.open(QIODevice::WriteOnly) && F.write("Release\n") > 0;
    };

    // Neither: the path beside the program, so the viewer stays empty as before.
    EXPECT_EQ(WhatsNewFile(Bin), Beside);
    ASSERT_TRUE(Touch(Installed));
    EXPECT_EQ(WhatsNewFile(Bin), Installed);
    // A copy beside the program (build tree, portable) wins.
    ASSERT_TRUE(Touch(Beside));
    EXPECT_EQ(WhatsNewFile(Bin), Beside);
}
