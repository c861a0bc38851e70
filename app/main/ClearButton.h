#pragma once
// The clear button of a search field, switched on the first time the field holds text. Its
// picture is read from a file, which loads every image reader: a window that starts with such
// a field would pay for that at start, although the button shows only once there is text.
#include <QLineEdit>
#include <QString>

inline void ClearButtonOnceTyped(QLineEdit* Field) {
    QObject::connect(Field, &QLineEdit::textChanged, Field, [Field](const QString& Text) {
        if (!Text.isEmpty() && !Field->isClearButtonEnabled()) Field->setClearButtonEnabled(true);
    });
}
