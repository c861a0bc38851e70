#include "GeneralDM.h"
#include "MainForm.h"
#include "Modules.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QApplication::setApplicationName(QStringLiteral("Kalvinor Pro"));
    QApplication::setDesktopFileName(QStringLiteral("kalvinor"));
    // Every window takes the application icon; the SVG scales, the PNG serves without the SVG plug-in.
    QIcon Icon(QStringLiteral(":/icons/kalvinor.svg"));
    Icon.addFile(QStringLiteral(":/icons/kalvinor.png"));
    QApplication::setWindowIcon(Icon);
    RegisterModules();
    // The data module lives before and after the main window.
    TGeneralDM DM;
    TMainForm MainForm(DM);
    MainForm.show();
    return QApplication::exec();
}
