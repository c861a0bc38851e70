#pragma once
// The pointer entering (QEvent::Enter) or leaving (QEvent::Leave) a widget, as the window
// system would report it, for the tests of hot tracking.
#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

inline void SendHover(QWidget* W, QEvent::Type Type) {
    if (Type == QEvent::Enter) {
        QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(W, &Enter);
    } else {
        QEvent Leave(Type);
        QApplication::sendEvent(W, &Leave);
    }
}
