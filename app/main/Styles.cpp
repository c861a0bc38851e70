#include "main/Styles.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <array>

namespace {

struct TStyleColours {
    const char* Name;
    QRgb Window; // panels and dialogs
    QRgb Base;   // edit and list backgrounds
    QRgb Button;
    QRgb Highlight; // selection
    bool Dark;      // light text on dark panels
};

constexpr std::array<TStyleColours, StyleCount> Styles{{
    {"Light Blue (Default)", 0xE3EFFF, 0xFFFFFF, 0xDCE8F8, 0x3399FF, false},
    {"Blue", 0xC4DAFA, 0xFFFFFF, 0xB9D1F5, 0x316AC5, false},
    {"Medium Blue", 0xD6E4F5, 0xFFFFFF, 0xC9DAF0, 0x2A6FC9, false},
    {"Blue Grey", 0xCFDDEE, 0xFFFFFF, 0xBFD0E6, 0x3C6EA8, false},
    {"Luna", 0xBFDBFF, 0xFFFFFF, 0xAFD0F7, 0x1F5FAF, false},
    {"Olive", 0xE4E6C8, 0xFFFFFF, 0xD5D8B0, 0x7F8F3A, false},
    {"White", 0xFFFFFF, 0xFFFFFF, 0xF4F4F4, 0x2B78D4, false},
    {"White 2", 0xFAFAFA, 0xFFFFFF, 0xEDEDED, 0x2B579A, false},
    {"White 3", 0xF3F3F3, 0xFFFFFF, 0xE6E6E6, 0x185ABD, false},
    {"Light Grey", 0xE1E1E1, 0xFAFAFA, 0xD4D4D4, 0x5A6E8C, false},
    {"Silver", 0xDDDCE8, 0xFFFFFF, 0xCFCEDD, 0x6E6D8F, false},
    {"Obsidian", 0x535353, 0x3C3C3C, 0x474747, 0xD98E2B, true},
    {"Black", 0x2B2B2B, 0x1E1E1E, 0x383838, 0x3D7DCA, true},
    {"Plain", 0xECE9D8, 0xFFFFFF, 0xECE9D8, 0x316AC5, false},
}};

const TStyleColours& StyleAt(int WindowStyle) {
    const bool Valid = WindowStyle >= 0 && WindowStyle < StyleCount;
    return Styles[static_cast<std::size_t>(Valid ? WindowStyle : 0)];
}

} // namespace

const QStringList& StyleNames() {
    static const QStringList Names = [] {
        QStringList L;
        for (const TStyleColours& S : Styles)
            L << QString::fromLatin1(S.Name);
        return L;
    }();
    return Names;
}

QPalette StylePalette(int WindowStyle) {
    const TStyleColours& S = StyleAt(WindowStyle);
    const QColor Text = S.Dark ? QColor(0xF0F0F0) : QColor(0x101010);
    const QColor Disabled = S.Dark ? QColor(0x8A8A8A) : QColor(0x8C8C8C);
    QPalette P(QColor(S.Button), QColor(S.Window));
    P.setColor(QPalette::Window, QColor(S.Window));
    P.setColor(QPalette::Base, QColor(S.Base));
    // A disabled field shows the button face, as the fields of the library do (Disabled
    // colour), so that it does not look like one that takes input.
    P.setColor(QPalette::Disabled, QPalette::Base, QColor(S.Button));
    P.setColor(QPalette::AlternateBase, QColor(S.Window).lighter(104));
    P.setColor(QPalette::Button, QColor(S.Button));
    P.setColor(QPalette::Highlight, QColor(S.Highlight));
    P.setColor(QPalette::HighlightedText, QColor(0xFFFFFF));
    for (QPalette::ColorRole Role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        P.setColor(QPalette::Active, Role, Text);
        P.setColor(QPalette::Inactive, Role, Text);
        P.setColor(QPalette::Disabled, Role, Disabled);
    }
    P.setColor(QPalette::ToolTipBase, S.Dark ? QColor(0x404040) : QColor(0xFFFFE1));
    P.setColor(QPalette::Link, S.Dark ? QColor(0x8AB4F8) : QColor(S.Highlight));
    P.setColor(QPalette::PlaceholderText, Disabled);
    return P;
}

void ApplyStyle(int WindowStyle) {
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(StylePalette(WindowStyle));
    // The change reaches the widgets through a posted event; deliver it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    // Windows with a palette of their own (read-only colours) follow on their next update.
    for (QWidget* W : QApplication::topLevelWidgets())
        W->update();
}
