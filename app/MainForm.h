#pragma once
// The main window: a navigation bar on the left and a host area for the module windows.
#include <QMainWindow>

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* Parent = nullptr);
    QString CaptionText() const;
};
