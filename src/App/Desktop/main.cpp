// orvelandis: the menu-bar program. With a display it runs as a tray application over the simulated desktop,
// whose window a person can type into; without one it says so and runs its headless demonstration: the same
// program on the offscreen platform types a few sample lines into the simulated applications, prints what
// they hold and exits.

#include "App/Desktop/DesktopApplication.hpp"
#include "App/Desktop/SimulatedDesktopWindow.hpp"
#include "App/Simulated/HeadlessDemo.hpp"
#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/FlushAtExit.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Support/AppIdentity.hpp"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

using namespace orv;

bool displayReachable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int runDemonstration(int argc, char** argv) {
    std::cout << "No display is reachable: running the headless demonstration on the simulated desktop.\n";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QtMainQueue mainQueue;
    // A first run that leaves the user's own settings alone.
    InMemoryUserDefaults defaults;
    defaults.set("hasOnboarded", PropertyListValue(true));
    DesktopApplication program(mainQueue, defaults, DesktopApplication::ClipboardStorage::memoryOnly);
    program.permissions().grantBoth();
    program.launch();
    HeadlessDemo demo(program.desktop(), program.scene(), mainQueue, std::cout);
    demo.run(HeadlessDemo::sampleLines(), [] { QApplication::quit(); });
    QApplication::exec();
    program.terminate();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayReachable()) {
        return runDemonstration(argc, argv);
    }
    QApplication application(argc, argv);
    // A tray program lives on with no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    QtMainQueue mainQueue;
    FileUserDefaults defaults(std::string(kBundleIdentifier), &mainQueue);
    const FlushAtExit flushAtExit([&defaults] { defaults.flush(); });
    DesktopApplication program(mainQueue, defaults, DesktopApplication::ClipboardStorage::userDataFolder);
    program.launch();
    SimulatedDesktopWindow desktopWindow(program.desktop(), program.scene(), program.permissions(), program.texts());
    desktopWindow.show();
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [&program] { program.terminate(); });
    return QApplication::exec();
}
