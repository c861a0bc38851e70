/*
 * Holds one process-wide help handler set by SetHelpHandler; ShowHelpTopic passes the parent and
 * topic to it, or, while none is set, shows an information box naming the topic number.
 */
#include "Help.h"

#include "MessageDialog.h"

#include <QString>

namespace {
THelpHandler& Handler() {
    static THelpHandler Instance;
    return Instance;
}
} // namespace

void SetHelpHandler(THelpHandler Handler_) {
    Handler() = std::move(Handler_);
}

void ShowHelpTopic(QWidget* Parent, int Topic) {
    if (Handler()) {
        Handler()(Parent, Topic);
        return;
    }
    // No help viewer yet: say which topic was asked for.
    ShowInformation(Parent, QStringLiteral("Help"),
                    QStringLiteral("The help pages are not available yet.<br>Topic: <b>") +
                        QString::number(Topic) + QStringLiteral("</b>"));
}
