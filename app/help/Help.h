#pragma once
// Every help key and button goes through ShowHelpTopic with the topic number of its window.
#include <functional>

class QWidget;

void ShowHelpTopic(QWidget* Parent, int Topic);

// Replaces what ShowHelpTopic does (tests record the topic instead of opening a dialog).
using THelpHandler = std::function<void(QWidget* Parent, int Topic)>;
void SetHelpHandler(THelpHandler Handler);
