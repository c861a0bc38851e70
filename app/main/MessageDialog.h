#pragma once
// The message dialog behind every message the application shows itself: a caption, a picture,
// a header and a centred body that may carry simple HTML, closed by "Ok".
#include <QDialog>

class QLabel;
class QPushButton;

enum class TMsgKind { mkInformation, mkWarning };

class TMsgForm : public QDialog {
    Q_OBJECT
public:
    TMsgForm(QWidget* Parent, TMsgKind Kind, const QString& Header, const QString& Text);

    QLabel* HeaderLbl() const { return FHeaderLbl; }
    QLabel* BodyLbl() const { return FBodyLbl; }
    QPushButton* OkBtn() const { return FOkBtn; }

private:
    QLabel* FPictureLbl = nullptr;
    QLabel* FHeaderLbl = nullptr;
    QLabel* FBodyLbl = nullptr;
    QPushButton* FOkBtn = nullptr;
};

// Both show the dialog modally and return when it is closed.
void ShowInformation(QWidget* Parent, const QString& Header, const QString& Text);
void ShowWarning(QWidget* Parent, const QString& Header, const QString& Text);

// The font the dialog takes (the preferred font of the application).
void SetMessageFont(const QString& Name, int PointSize);
