// The floor of the cold-start measurement (bench/cold_start.sh): a Qt Widgets main window with
// one label, ended the same way as kalvinor with KALVINOR_QUIT_WHEN_SHOWN=1 — once the window
// has painted.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

class TQuitWhenPainted : public QObject {
public:
    explicit TQuitWhenPainted(const QWidget& Window) : QObject(qApp), FWindow(Window) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && Watched->isWidgetType() &&
            static_cast<QWidget*>(Watched)->window() == &FWindow) {
            qApp->removeEventFilter(this);
            // Quit after this paint and its flush are through.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    const QWidget& FWindow;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication App(argc, argv);
    QMainWindow Window;
    Window.setCentralWidget(new QLabel(QStringLiteral("Minimal window"), &Window));
    Window.resize(1076, 574);
    qApp->installEventFilter(new TQuitWhenPainted(Window));
    Window.show();
    return QApplication::exec();
}
