#pragma once
// The message dialog behind every message the application shows itself: a caption, a picture,
// a header and a centred body that may carry simple HTML, closed by "Ok".
#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

// An error is the message of a failure the window cannot show in place.
enum class TMsgKind { mkInformation, mkWarning, mkError };

class TMsgForm : public QDialog {
    Q_OBJECT
public:
    TMsgForm(QWidget* Parent, TMsgKind Kind, const QString& Header, const QString& Text);

    QLabel* HeaderLbl() const { return FHeaderLbl; }
    QLabel* BodyLbl() const { return FBodyLbl; }
    QPushButton* OkBtn() const { return FOkBtn; }
    // Present once SetChoices has made the dialog ask.
    QPushButton* OtherBtn() const { return FOtherBtn; }
    // Turns the message into a question: Ok takes the caption First (and accepts), a second
    // button the caption Other (and rejects, as Esc does).
    void SetChoices(const QString& First, const QString& Other);

private:
    QLabel* FPictureLbl = nullptr;
    QLabel* FHeaderLbl = nullptr;
    QLabel* FBodyLbl = nullptr;
    QPushButton* FOkBtn = nullptr;
    QPushButton* FOtherBtn = nullptr;
    QHBoxLayout* FButtonRow = nullptr;
};

// Both show the dialog modally and return when it is closed.
void ShowInformation(QWidget* Parent, const QString& Header, const QString& Text);
void ShowWarning(QWidget* Parent, const QString& Header, const QString& Text);
// A warning that asks: true when First is chosen, false for Other (or Esc).
bool AskWarning(QWidget* Parent, const QString& Header, const QString& Text, const QString& First,
                const QString& Other);
// The application's error message: captioned and headed "Error".
void ShowError(QWidget* Parent, const QString& Text);

// The font the dialog takes (the preferred font of the application).
void SetMessageFont(const QString& Name, int PointSize);
