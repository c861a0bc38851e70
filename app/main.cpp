#include "GeneralDM.h"
#include "MainForm.h"
#include "Modules.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QApplication::setApplicationName(QStringLiteral("Kalvinor Pro"));
    RegisterModules();
    // The data module lives before and after the main window.
    TGeneralDM DM;
    TMainForm MainForm(DM);
    MainForm.show();
    return QApplication::exec();
}
