#pragma once
// One QApplication for the whole test program, created on first use.
#include <QApplication>

namespace zarn::test {

inline QApplication& TestApp() {
    static int Argc = 1;
    static char Name[] = "test_controls";
    static char* Argv[] = {Name, nullptr};
    static QApplication App(Argc, Argv);
    return App;
}

} // namespace zarn::test
