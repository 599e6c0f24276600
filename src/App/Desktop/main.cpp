// orvelandis: the menu-bar program. On an X session it corrects typing in the user's own applications; asked
// with --simulated, or where no usable X session is reachable, it runs as a tray application over the
// simulated desktop, whose window a person can type into; without any display it says so and runs its
// headless demonstration: the same program on the offscreen platform types a few sample lines into the
// simulated applications, prints what they hold and exits.

#include "App/Desktop/DesktopApplication.hpp"
#include "App/Desktop/DesktopChoice.hpp"
#include "App/Desktop/SimulatedDesktopWindow.hpp"
#include "App/Desktop/X11EventPump.hpp"
#include "App/Simulated/HeadlessDemo.hpp"
#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/FlushAtExit.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Support/AppIdentity.hpp"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace {

using namespace orv;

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

// The tray program, on the X session when `x11` is given, else over the simulated desktop and its window.
int runWithDisplay(int argc, char** argv, X11Connection* x11) {
    if (x11 != nullptr && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The program's windows and clipboard belong to the same X session.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    // A tray program lives on with no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    QtMainQueue mainQueue;
    FileUserDefaults defaults(std::string(kBundleIdentifier), &mainQueue);
    const FlushAtExit flushAtExit([&defaults] { defaults.flush(); });
    DesktopApplication program(mainQueue, defaults, DesktopApplication::ClipboardStorage::userDataFolder, x11);
    std::optional<X11EventPump> pump;
    std::optional<SimulatedDesktopWindow> desktopWindow;
    program.launch();
    if (x11 != nullptr) {
        pump.emplace(*x11);
        std::cout << "Running on the X display " << qgetenv("DISPLAY").toStdString() << '.' << std::endl;
    } else {
        desktopWindow.emplace(program.desktop(), program.scene(), program.permissions(), program.texts());
        desktopWindow->show();
    }
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [&program] { program.terminate(); });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<X11Connection> x11;
    const DesktopChoice choice = chooseDesktop(desktopRequest(argc, argv), [&x11](std::string& whyNot) {
        x11 = X11Connection::open("", whyNot);
        return x11 != nullptr;
    });
    if (!choice.notice.empty()) {
        std::cout << choice.notice << std::endl;
    }
    switch (choice.kind) {
        case DesktopKind::headless: return runDemonstration(argc, argv);
        case DesktopKind::simulated: return runWithDisplay(argc, argv, nullptr);
        case DesktopKind::x11: return runWithDisplay(argc, argv, x11.get());
    }
    return EXIT_FAILURE;
}
