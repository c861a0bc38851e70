#pragma once
// One QApplication for the whole test program, created on first use.
#include <QApplication>

namespace zarn::test {

inline QApplication& TestApp() {
    static int Argc = 1;
    static char Name[] = "test_controls";
    static char* Argv[] = {Name, nullptr};
    // Never destroyed: tearing QApplication down in the exit handlers, after Qt's own
    // statics are gone, crashes in the input-device cleanup.
    static QApplication* App = new QApplication(Argc, Argv);
    return *App;
}

} // namespace zarn::test
