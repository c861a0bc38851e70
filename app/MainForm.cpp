/*
 * Builds the main window: its fixed caption, a minimum and starting size, and a QLabel with an
 * accessible name as the central host.
 */
#include "MainForm.h"

#include <QLabel>

TMainForm::TMainForm(QWidget* Parent) : QMainWindow(Parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(CaptionText());
    setMinimumSize(800, 500);
    resize(1076, 574);
    auto* Host = new QLabel(this);
    Host->setAccessibleName(QStringLiteral("Module Host"));
    setCentralWidget(Host);
}

QString TMainForm::CaptionText() const {
    return QStringLiteral("Kalvinor Pro v10.2 - English (International)");
}
