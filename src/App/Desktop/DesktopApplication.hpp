#pragma once

#include "App/Desktop/ControllerSettingsModel.hpp"
#include "App/Desktop/DesktopClipboardPanels.hpp"
#include "App/Desktop/LaunchRequest.hpp"
#include "App/Desktop/QtShellSurfaces.hpp"
#include "App/Machine/CurrentMacHardwareInfo.hpp"
#include "App/MenuBarController.hpp"
#include "App/Shell/AppDelegate.hpp"
#include "App/DisplayServices.hpp"
#include "App/Simulated/SimulatedDisplayPlatform.hpp"
#include "App/Simulated/SimulatedDockMirror.hpp"
#include "App/Simulated/SimulatedPlatform.hpp"
#include "App/ControllerStatusMenu.hpp"
#include "Clipboard/TesseractClipboardTextRecognizer.hpp"
#include "App/Simulated/SimulatedScene.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Power/PowerSupplyTree.hpp"
#include "Platform/Linux/PosixProcessLauncher.hpp"
#include "Platform/Qt/QtApplicationProcess.hpp"
#include "Platform/Sim/SimDisplayServices.hpp"
#include "Platform/Sim/SimWorkspace.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Support/Clock.hpp"
#include "Support/MainQueue.hpp"
#include "Support/MainQueueScheduler.hpp"
#include "Support/SerialQueue.hpp"
#include "Support/SharedInstance.hpp"
#include "Support/MonotonicClock.hpp"
#include "UI/DockMirror/DockAlertDialog.hpp"
#include "UI/DockMirror/DockMirrorCopies.hpp"
#include "UI/Screens/GeneralPageRules.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/StatusMenu/StatusMenu.hpp"

#include <QObject>

#include <memory>

namespace orv {

// The program on this desktop: the composition root that picks the implementations (the Qt main loop and
// windows, the real clocks, the user's X session or the simulated desktop for the typing services and the
// displays, the simulated desktop for what only macOS has) and builds the central controller, the application
// delegate and its shell over them. Main thread only, after the Qt application.
class DesktopApplication {
public:
    // Whether the program keeps its files in the user's folders (the clipboard history, the entry that starts it
    // at login) or leaves them alone, the history kept only while it runs: a demonstration must not touch the
    // user's own.
    enum class UserFiles { kept, leftAlone };

    // The defaults, the queue and the X connection outlive the application. Installs the shared stores over
    // the defaults. Given a connection, the typing services and the displays are the X session's; otherwise the
    // simulated desktop's, named with `simulatedVocabulary` (desktopVocabulary()).
    DesktopApplication(MainQueue& mainQueue, UserDefaults& defaults, UserFiles userFiles,
                       X11Connection* x11Session = nullptr,
                       DesktopVocabulary simulatedVocabulary = DesktopVocabulary::mac);
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    void launch() { delegate_.applicationDidFinishLaunching(); }
    void terminate() { delegate_.applicationWillTerminate(); }
    // What the program was started again for while it runs.
    void carryOut(LaunchRequest request);

    SimDesktop& desktop() { return desktop_; }
    SimulatedScene& scene() { return scene_; }
    SimPrivacyPermissions& permissions() { return simulated_.permissions; }
    MenuBarController& controller() { return controller_; }
    // None on the X session, which has no Dock to mirror.
    SimulatedDockMirror* dockMirror() { return dockMirror_.get(); }
    QtShellSurfaces& surfaces() { return surfaces_; }
    DesktopClipboardPanels& clipboardPanels() { return clipboardPanels_; }
    const LocalizedBundle& texts() const { return texts_; }

private:
    class X11Session;

    PrivacyPermissions& privacy();
    DisplayPlatform displayPlatform();
    std::optional<std::string> frontmostBundleIdentifier() const;
    void registerPages();
    std::unique_ptr<SimulatedDockMirror> simulatedDockMirror();
    // Where a frame on the simulated screens shows on this computer's main screen.
    QRect onThisScreen(const QRect& frame);
    void installLaunchAgent() const;
    MenuBarController::Platform controllerPlatform(UserFiles userFiles);
    ApplicationMenuCommands applicationMenuCommands();
    std::unique_ptr<QWidget> makeOnboardingWindow();
    std::unique_ptr<QWidget> makeMenuPanel();
    // What the status menu and the panel say in place of the Dock mirror's controls; empty where it runs.
    std::string_view dockMirrorUnavailableLine() const;

    MainQueue& mainQueue_;
    MainQueueScheduler scheduler_;
    SystemClock clock_;
    BootTimeClock monotonicClock_;
    UserDefaults& defaults_;
    SettingsStore& settings_;
    // Over the defaults, the queue and the clock, whose life it ends before theirs, writing what it still holds; and
    // after the controller's, which records into it until it stops.
    ScopedSharedInstance<CorrectionStatsStore> statistics_;
    LocalizedBundle texts_;
    // Read once per run, away from the main thread when launching has finished.
    CurrentMacHardwareInfo machineInfo_;
    SerialQueue machineInfoQueue_{"com.orvelandis.machine-info"};
    SimDesktop desktop_;
    SimulatedScene scene_;
    SimulatedPlatform simulated_;
    std::unique_ptr<X11Session> x11_;
    // The simulated desktop's displays, where the X session's are not used.
    std::unique_ptr<SimulatedDisplayPlatform> simulatedDisplays_;
    DisplayServices displays_;
    // The battery and adapters are the real ones.
    PowerSupplyTree powerSupplies_{"/sys"};
    // The System Settings panes the permission pages open exist only on macOS; on an X session the General
    // page's file manager is the desktop's.
    SimWorkspace workspace_;
    // The program's own process is real: relaunching starts it anew.
    PosixProcessLauncher launcher_;
    QtApplicationProcess process_;
    // The Dock only the simulated desktop has; an X session has none to mirror. Its copies stand on the
    // simulated screens, and show where they stand there on this computer's.
    SimDisplayScreens dockScreens_{desktop_.displays};
    DockMirrorCopies dockCopies_{dockScreens_, scheduler_, [this](const QRect& frame) { return onThisScreen(frame); }};
    DockAlertDialog dockAlerts_;
    std::unique_ptr<SimulatedDockMirror> dockMirror_;
    // This build ships no updater.
    NoSoftwareUpdates updates_;
    std::unique_ptr<MicroFeedbackPresenter> notices_;
    TesseractClipboardTextRecognizer textRecognizer_;
    MenuBarController controller_;
    // Made after the controller, whose history it shows; the controller calls it only once both exist.
    DesktopClipboardPanels clipboardPanels_;
    ControllerSettingsModel settingsModel_;
    SettingsPageRegistry pages_;
    ControllerStatusMenuCommands menuCommands_;
    StatusMenuFiller statusMenu_;
    QtShellSurfaces surfaces_;
    AppDelegate delegate_;
    // Ends the activation observation with the application.
    QObject activationContext_;
};

}  // namespace orv
