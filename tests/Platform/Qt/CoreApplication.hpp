#pragma once

#include <QCoreApplication>

namespace orv::test {

// The one application object of the test program, made by the first test that needs an event loop.
inline void ensureCoreApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "qt_platform_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
}

}  // namespace orv::test
