#include "main/AppIcon.h"
#include "main/GeneralDM.h"
#include "main/MainForm.h"
#include "main/Modules.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// KALVINOR_QUIT_WHEN_SHOWN=1: quit once the main window has painted after its start-up steps
// (measurements loaded), so that the whole start can be timed from outside.
class TQuitWhenShown : public QObject {
public:
    explicit TQuitWhenShown(const TMainForm& Main) : QObject(qApp), FMain(Main) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !FMain.FirstRun() && Watched->isWidgetType() &&
            static_cast<QWidget*>(Watched)->window() == &FMain) {
            qApp->removeEventFilter(this);
            // Quit after this paint and its flush are through.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    const TMainForm& FMain;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QApplication::setApplicationName(QStringLiteral("Kalvinor Pro"));
    QApplication::setDesktopFileName(QStringLiteral(KALVINOR_APP_ID));
    // Every window takes the application icon.
    QApplication::setWindowIcon(AppIcon());
    RegisterModules();
    // The data module lives before and after the main window.
    TGeneralDM DM;
    TMainForm MainForm(DM);
    if (qEnvironmentVariableIntValue("KALVINOR_QUIT_WHEN_SHOWN") == 1)
        qApp->installEventFilter(new TQuitWhenShown(MainForm));
    MainForm.show();
    return QApplication::exec();
}
