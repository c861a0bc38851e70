/*
 * Routes help requests: a handler given to SetHelpHandler takes each one; with none, the single
 * help window shows the topic and is raised and activated.
 */
#include "help/Help.h"

#include "help/HelpForm.h"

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
    THelpForm& Form = THelpForm::Instance();
    Form.ShowTopic(Topic);
    Form.show();
    Form.raise();
    Form.activateWindow();
}
