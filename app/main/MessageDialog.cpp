#include "main/MessageDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QString MsgFontName = QStringLiteral("Segoe UI");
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
    const bool Warning = Kind == TMsgKind::mkWarning;
    setWindowTitle(QStringLiteral("Kalvinor Pro") +
                   (Warning ? QStringLiteral("- Warning") : QStringLiteral("- Information")));
    setMinimumSize(453, 185);

    FPictureLbl = new QLabel(this);
    FPictureLbl->setAccessibleName(Warning ? QStringLiteral("Warning48")
                                           : QStringLiteral("Info48"));
    const QIcon Icon = style()->standardIcon(Warning ? QStyle::SP_MessageBoxWarning
                                                     : QStyle::SP_MessageBoxInformation);
    FPictureLbl->setPixmap(Icon.pixmap(48, 48));
    FPictureLbl->setFixedSize(48, 48);

    FHeaderLbl = new QLabel(Header, this);
    FHeaderLbl->setAccessibleName(QStringLiteral("Header"));
    FHeaderLbl->setTextFormat(Qt::PlainText);
    QFont HeaderFont(MsgFontName);
    HeaderFont.setPointSize(MsgFontSize + 4);
    HeaderFont.setBold(true);
    FHeaderLbl->setFont(HeaderFont);

    FBodyLbl = new QLabel(this);
    FBodyLbl->setAccessibleName(QStringLiteral("Message"));
    FBodyLbl->setTextFormat(Qt::RichText);
    FBodyLbl->setWordWrap(true);
    FBodyLbl->setAlignment(Qt::AlignCenter);
    FBodyLbl->setText(QStringLiteral("<p align=\"center\">") + Text + QStringLiteral("</p>"));
    QFont BodyFont(MsgFontName);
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
    if (!FOtherBtn) {
        FOtherBtn = new QPushButton(this);
        FOtherBtn->setAutoDefault(false);
        connect(FOtherBtn, &QPushButton::clicked, this, &QDialog::reject);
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

bool AskWarning(QWidget* Parent, const QString& Header, const QString& Text, const QString& First,
                const QString& Other) {
    TMsgForm Form(Parent, TMsgKind::mkWarning, Header, Text);
    Form.SetChoices(First, Other);
    return Form.exec() == QDialog::Accepted;
}
