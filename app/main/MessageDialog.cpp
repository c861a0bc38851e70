/*
 * Builds and runs the application's modal message dialog. Each Show and Ask function makes a
 * TMsgForm on the stack, and exec blocks until that dialog closes. SetMessageFont sets file-level
 * state that only dialogs built afterwards read, so it must run before they are made. SetChoices
 * adds a second, rejecting button to a form that is already built, and must be called before exec.
 */
#include "main/MessageDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Empty: the application's font.
QString MsgFontName;
// Used when SetMessageFont gets a size of zero or less. The header is drawn at this size plus 4
// points and the body at plus 2, so the default gives 13 and 11.
int MsgFontSize = 9;

void ShowMessage(QWidget* Parent, TMsgKind Kind, const QString& Header, const QString& Text) {
    TMsgForm Form(Parent, Kind, Header, Text);
    Form.exec();
}
} // namespace

void SetMessageFont(const QString& Name, int PointSize) {
    MsgFontName = Name;
    MsgFontSize = PointSize > 0 ? PointSize : 9;
}

TMsgForm::TMsgForm(QWidget* Parent, TMsgKind Kind, const QString& Header, const QString& Text)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("MsgForm"));
    setWindowFlag(Qt::Tool);
    struct TKindFace {
        const char* Caption;
        const char* Picture;
        QStyle::StandardPixmap Icon;
    };
    static constexpr TKindFace Faces[] = {
        {"Information", "Info48", QStyle::SP_MessageBoxInformation},
        {"Warning", "Warning48", QStyle::SP_MessageBoxWarning},
        {"Error", "Error48", QStyle::SP_MessageBoxCritical},
    };
    // The kind's enumerator value indexes Faces, so the table's rows must follow TMsgKind's order:
    // mkError, the third, reads index 2.
    const TKindFace& Face = Faces[static_cast<int>(Kind)];
    // The source text ran the title into the hyphen ("Kalvinor Pro- Warning").
    setWindowTitle(QStringLiteral("Kalvinor Pro - ") + QString::fromLatin1(Face.Caption));
    setMinimumSize(453, 185);

    FPictureLbl = new QLabel(this);
    FPictureLbl->setAccessibleName(QString::fromLatin1(Face.Picture));
    FPictureLbl->setPixmap(style()->standardIcon(Face.Icon).pixmap(48, 48));
    FPictureLbl->setFixedSize(48, 48);

    FHeaderLbl = new QLabel(Header, this);
    FHeaderLbl->setAccessibleName(QStringLiteral("Header"));
    // Plain text, so any markup in Header shows as typed, unlike the body below, which is rendered
    // as HTML.
    FHeaderLbl->setTextFormat(Qt::PlainText);
    QFont HeaderFont = font();
    if (!MsgFontName.isEmpty()) HeaderFont.setFamily(MsgFontName);
    HeaderFont.setPointSize(MsgFontSize + 4);
    HeaderFont.setBold(true);
    FHeaderLbl->setFont(HeaderFont);

    FBodyLbl = new QLabel(this);
    FBodyLbl->setAccessibleName(QStringLiteral("Message"));
    FBodyLbl->setTextFormat(Qt::RichText);
    FBodyLbl->setWordWrap(true);
    FBodyLbl->setAlignment(Qt::AlignCenter);
    // Text goes into the HTML unescaped, so callers may use markup, and a literal '<' in it is
    // taken as the start of a tag.
    FBodyLbl->setText(QStringLiteral("<p align=\"center\">") + Text + QStringLiteral("</p>"));
    QFont BodyFont = font();
    if (!MsgFontName.isEmpty()) BodyFont.setFamily(MsgFontName);
    BodyFont.setPointSize(MsgFontSize + 2);
    FBodyLbl->setFont(BodyFont);

    FOkBtn = new QPushButton(QStringLiteral("Ok"), this);
    FOkBtn->setAccessibleName(QStringLiteral("Ok"));
    FOkBtn->setDefault(true);
    FOkBtn->setAutoDefault(true);
    connect(FOkBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* HeaderRow = new QHBoxLayout;
    HeaderRow->addWidget(FPictureLbl);
    HeaderRow->addSpacing(12);
    HeaderRow->addWidget(FHeaderLbl, 1);
    FButtonRow = new QHBoxLayout;
    FButtonRow->addStretch(1);
    FButtonRow->addWidget(FOkBtn);
    FButtonRow->addStretch(1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(HeaderRow);
    Layout->addSpacing(12);
    Layout->addWidget(FBodyLbl, 1);
    Layout->addLayout(FButtonRow);
    // Esc rejects through QDialog; Enter reaches the default button.
}

void TMsgForm::SetChoices(const QString& First, const QString& Other) {
    FOkBtn->setText(First);
    FOkBtn->setAccessibleName(First);
    // The second button is made only on the first call; later calls just relabel both buttons.
    if (!FOtherBtn) {
        FOtherBtn = new QPushButton(this);
        FOtherBtn->setAutoDefault(false);
        connect(FOtherBtn, &QPushButton::clicked, this, &QDialog::reject);
        // Index 2 puts it after the first stretch and Ok but before the closing stretch, so the
        // two buttons stay centred together.
        FButtonRow->insertWidget(2, FOtherBtn);
    }
    FOtherBtn->setText(Other);
    FOtherBtn->setAccessibleName(Other);
}

void ShowInformation(QWidget* Parent, const QString& Header, const QString& Text) {
    ShowMessage(Parent, TMsgKind::mkInformation, Header, Text);
}

void ShowWarning(QWidget* Parent, const QString& Header, const QString& Text) {
    ShowMessage(Parent, TMsgKind::mkWarning, Header, Text);
}

void ShowError(QWidget* Parent, const QString& Text) {
    ShowMessage(Parent, TMsgKind::mkError, QStringLiteral("Error"), Text);
}

bool AskWarning(QWidget* Parent, const QString& Header, const QString& Text, const QString& First,
                const QString& Other) {
    TMsgForm Form(Parent, TMsgKind::mkWarning, Header, Text);
    Form.SetChoices(First, Other);
    // Ok or Enter accepts; Other, Esc or closing the window rejects, so anything but Ok gives
    // false.
    return Form.exec() == QDialog::Accepted;
}
