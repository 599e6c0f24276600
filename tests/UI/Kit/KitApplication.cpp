#include "KitApplication.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"

#include <QApplication>
#include <QByteArray>

namespace orv {

void ensureKitApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    static int argc = 1;
    static char name[] = "ui_kit_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's test input devices outlive any static order we could give it.
    new QApplication(argc, argv);
}

const LocalizedBundle& englishTexts() {
    static const InMemoryUserDefaults defaults;
    static const LocalizedBundle texts(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; });
    return texts;
}

}  // namespace orv
