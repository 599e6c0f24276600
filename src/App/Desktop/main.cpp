// orvelandis: the menu-bar program. On an X session it corrects typing in the user's own applications; asked
// with --simulated, or where no usable X session is reachable, it runs as a tray application over the
// simulated desktop, whose window a person can type into; without any display Qt can open it says so and runs
// its headless demonstration: the same program on the offscreen platform types a few sample lines into the
// simulated applications, prints what they hold and exits. One tray program runs per user; a later one hands
// its request to it and exits.

#include "App/Desktop/DesktopApplication.hpp"
#include "App/Desktop/DesktopChoice.hpp"
#include "App/Desktop/HeldPlatformMessages.hpp"
#include "App/Desktop/ProgramArguments.hpp"
#include "App/Desktop/QtKeymapReloads.hpp"
#include "App/Desktop/SimulatedDesktopWindow.hpp"
#include "App/Desktop/SingleInstance.hpp"
#include "App/Desktop/X11EventPump.hpp"
#include "App/Simulated/HeadlessDemo.hpp"
#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/FlushAtExit.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/ThreadScheduling.hpp"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace {

using namespace orv;

int runDemonstration() {
    QtMainQueue mainQueue;
    // A first run that leaves the user's own settings alone.
    InMemoryUserDefaults defaults;
    defaults.set("hasOnboarded", PropertyListValue(true));
    DesktopApplication program(mainQueue, defaults, DesktopApplication::UserFiles::leftAlone);
    program.permissions().grantBoth();
    program.launch();
    HeadlessDemo demo(program.desktop(), program.scene(), mainQueue, std::cout);
    demo.run(HeadlessDemo::sampleLines(), [] { QApplication::quit(); });
    QApplication::exec();
    program.terminate();
    return 0;
}

// The tray program, on the X session when `x11` is given, else over the simulated desktop and its window; or,
// when another copy runs, the request handed to it.
int runTrayProgram(const DesktopChoice& choice, X11Connection* x11, LaunchRequest request) {
    // Held until everything below has written its files.
    const SingleInstance instance = SingleInstance::claim();
    if (instance.isLaterCopy()) {
        const bool handedOver = instance.handOver(request);
        std::cerr << laterCopyLine(request, handedOver) << std::endl;
        return handedOver ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (!choice.notice.empty()) {
        std::cout << choice.notice << std::endl;
    }
    // A tray program lives on with no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    QtMainQueue mainQueue;
    FileUserDefaults defaults(std::string(kBundleIdentifier), &mainQueue);
    const FlushAtExit flushAtExit([&defaults] { defaults.flush(); });
    DesktopApplication program(mainQueue, defaults, DesktopApplication::UserFiles::kept, x11,
                               desktopVocabulary(choice));
    const auto laterCopies = instance.listen([&program](LaunchRequest later) { program.carryOut(later); });
    std::optional<X11EventPump> pump;
    std::optional<QtKeymapReloads> keymapReloads;
    std::optional<SimulatedDesktopWindow> desktopWindow;
    program.launch();
    if (x11 != nullptr) {
        pump.emplace(*x11);
        keymapReloads.emplace(*x11);
        std::cout << "Running on the X display " << qgetenv("DISPLAY").toStdString() << '.' << std::endl;
    } else {
        desktopWindow.emplace(program.desktop(), program.scene(), program.permissions(), program.texts());
        desktopWindow->show();
    }
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&program] { program.terminate(); });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const ProgramArguments arguments = readProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto status =
            answerEarly(arguments.commandLine, "orvelandis", kProgramUsage, std::cout, std::cerr)) {
        return *status;
    }
    // The main thread answers every key and paints the panels; Qt's threads, started below, inherit this too.
    answerPromptlyOnThisThread();
    const DesktopRequest request = desktopRequest(arguments.simulatedAsked);
    std::unique_ptr<X11Connection> x11;
    DesktopChoice choice = chooseDesktop(request, [&x11](std::string& whyNot) {
        x11 = X11Connection::open("", whyNot);
        return x11 != nullptr;
    });
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(qtPlatformsToTry(choice, request)));
    // Qt names the windows' class after the application, which the applications menu's entry names too, whatever
    // the executable is called.
    QCoreApplication::setApplicationName(QString::fromUtf8(kWindowClass.data(), kWindowClass.size()));
    std::optional<QApplication> application;
    {
        HeldPlatformMessages platformMessages;
        application.emplace(argc, argv);
        choice = afterOpeningQt(std::move(choice), request, QGuiApplication::platformName().toStdString(),
                                platformMessages.first());
        if (choice.kind != DesktopKind::headless) {
            platformMessages.release();
        }
    }
    switch (choice.kind) {
        case DesktopKind::headless:
            x11.reset();
            std::cout << choice.notice << std::endl;
            return runDemonstration();
        case DesktopKind::simulated: return runTrayProgram(choice, nullptr, arguments.request);
        case DesktopKind::x11: return runTrayProgram(choice, x11.get(), arguments.request);
    }
    return EXIT_FAILURE;
}
