#include "App/Desktop/DesktopApplication.hpp"

#include "App/Desktop/DockMirrorPageServices.hpp"
#include "App/Desktop/QtSessionServices.hpp"
#include "App/Simulated/SimulatedScreenPlacement.hpp"
#include "App/X11/X11DisplayPlatform.hpp"
#include "App/X11/X11Platform.hpp"
#include "Clipboard/ClipboardHistoryLimits.hpp"
#include "Clipboard/PasteboardCaptureRules.hpp"
#include "Platform/Foundation/FileUserDefaults.hpp"
#include "Platform/Linux/DesktopWorkspace.hpp"
#include "Platform/Qt/QtPasteboard.hpp"
#include "Platform/Qt/SessionBusFileManager.hpp"
#include "Platform/Qt/WatchedProgram.hpp"
#include "Platform/X11/X11Randr.hpp"
#include "Platform/X11/XcbClipboardReader.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/SystemLanguages.hpp"
#include "Stats/StatsCalendar.hpp"
#include "DockMirror/DockMirrorUnavailable.hpp"
#include "UI/Notice/NoticePresenterFactory.hpp"
#include "UI/Power/PowerPage.hpp"
#include "UI/MenuPanel/MenuPanelView.hpp"
#include "UI/Onboarding/OnboardingView.hpp"
#include "UI/SettingsWindow/EmptyCard.hpp"
#include "UI/SettingsWindow/EscapeClosableWindow.hpp"
#include "App/Launch/LaunchAgent.hpp"
#include "Permissions/PermissionsHelper.hpp"
#include "Power/PowerMonitor.hpp"
#include "Platform/Foundation/ConfigDirectory.hpp"
#include "Power/PowerSupplyTree.hpp"
#include "Settings/NotificationNames.hpp"
#include "UI/Displays/BrightnessPage.hpp"
#include "UI/DockMirror/DockMirrorPage.hpp"
#include "Settings/UILocale.hpp"
#include "Support/AppIdentity.hpp"
#include "UI/Screens/ApplicationPicker.hpp"
#include "UI/Screens/AppsPage.hpp"
#include "UI/Screens/ClipboardPage.hpp"
#include "UI/Screens/FileLocationDialog.hpp"
#include "UI/Screens/GeneralPage.hpp"
#include "UI/Screens/HotkeysPage.hpp"
#include "UI/Screens/InstalledApplications.hpp"
#include "UI/Screens/TermsPage.hpp"
#include "UI/SettingsWindow/PermissionsPage.hpp"
#include "UI/Statistics/ImpactPage.hpp"
#include "UI/SettingsWindow/SettingsToolbar.hpp"
#include "UI/Statistics/AchievementsPage.hpp"
#include "UI/Statistics/TypingSpeedPage.hpp"

#include <QApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace orv {

namespace {

// The shared stores over the program's defaults, made before anything reads one; the statistics come next.
SettingsStore& installSharedStores(UserDefaults& defaults) {
    SettingsStore::installShared(defaults);
    LearnedCorrectionsStore::installShared(defaults);
    NegativeCorrectionsStore::installShared(defaults);
    AppProfilesStore::installShared(defaults);
    UserTermsStore::installShared(defaults);
    AppLayoutDefaultsStore::installShared(defaults);
    return SettingsStore::shared();
}

void sleepFor(TimeInterval seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The four made-up displays of the simulated desktop, for a run without the X session.
std::unique_ptr<SimulatedDisplayPlatform> simulatedDisplays(bool onX11, SimDisplays& displays) {
    if (onX11) {
        return nullptr;
    }
    displays.addUsualDesk();
    return std::make_unique<SimulatedDisplayPlatform>(displays);
}

}  // namespace

// The typing services and the displays of the user's X session, with the clipboard, alert sound and
// double-click interval as Qt has them there, and the desktop's file manager.
class DesktopApplication::X11Session {
public:
    // Takes the program's clocks and queues, made before it.
    X11Session(X11Connection& connection, DesktopApplication& program)
        : platform(connection, {program.mainQueue_, program.scheduler_, program.clock_, program.monotonicClock_,
                                sleepFor, NotificationCenter::defaultCenter(), clipboard,
                                [this](std::function<void()> observer) {
                                    return clipboard.observeTakenByOthers(std::move(observer));
                                },
                                pointer, alert, [] { return QApplication::activePopupWidget() != nullptr; },
                                [this] { clipboard.copyChordTyped(); }}),
          workspace({
              .showItems =
                  [this](const std::vector<std::string>& uris, std::function<void()> unanswered) {
                      fileManager.showItems(uris, std::move(unanswered));
                  },
              .open =
                  [](const std::string& uri, std::function<void()> failed) {
                      startWatchedProgram("xdg-open", {uri}, [failed = std::move(failed)](std::optional<int> status) {
                          if (status != 0) {
                              failed();
                          }
                      });
                  },
              .cannotShow = [&program](const std::filesystem::path& item) { tellWhereFileIs(program.texts_, item); },
          }),
          randr(connection),
          displays(randr, {.notifications = NotificationCenter::defaultCenter(), .savedRamps = savedRamps}) {}

    // Of another application's copy, only what the history keeps is fetched, of an image only its best type, and
    // nothing past its limit: so the program never takes the clipboard from another application for its own
    // pastes, which could not give it back whole.
    QtPasteboard clipboard{std::make_unique<XcbClipboardReader>(
        "", SelectionReadRules{pasteboardCapture::isStorableType, clipboardHistoryLimits::kLargestItemBytes,
                               pasteboardCapture::imageTypesBestFirst()})};
    QtPointerSettings pointer;
    QtSystemAlert alert;
    X11Platform platform;
    SessionBusFileManager fileManager{QDBusConnection::sessionBus()};
    DesktopWorkspace workspace;
    // Written at once, so that a run that ends without quitting leaves the ramps it changed for the next.
    FileUserDefaults savedRamps{std::string(kBundleIdentifier) + ".gamma"};
    X11Randr randr;
    X11DisplayPlatform displays;
};

DesktopApplication::DesktopApplication(MainQueue& mainQueue, UserDefaults& defaults, UserFiles userFiles,
                                       X11Connection* x11Session, DesktopVocabulary simulatedVocabulary)
    : mainQueue_(mainQueue),
      scheduler_(mainQueue),
      defaults_(defaults),
      settings_(installSharedStores(defaults)),
      statistics_(CorrectionStatsStore::installShared(std::make_unique<CorrectionStatsStore>(
          defaults, LocalTimeCalendar::current(), [this] { return clock_.now(); },
          CorrectionStatsStore::kSharedMaxExamples, &mainQueue, CorrectionStatsStore::Encoding::onAThreadOfItsOwn))),
      // Named as the X session's keys and places, or as those of the platform the simulated desktop mimics.
      texts_(
          Bundle::main(), defaults, [] { return systemLanguages(); },
          x11Session ? DesktopVocabulary::x11 : simulatedVocabulary),
      machineInfo_(MachineFirmware("/"), texts_.localizedString("Mac")),
      scene_(desktop_),
      simulated_(desktop_, {mainQueue, scheduler_, clock_, monotonicClock_, sleepFor},
                 NotificationCenter::defaultCenter()),
      x11_(x11Session ? std::make_unique<X11Session>(*x11Session, *this) : nullptr),
      simulatedDisplays_(simulatedDisplays(x11_ != nullptr, desktop_.displays)),
      displays_(displayPlatform(), settings_, NotificationCenter::defaultCenter(), mainQueue),
      dockMirror_(simulatedDockMirror()),
      notices_(makeNoticePresenter(mainQueue, settings_, texts_)),
      textRecognizer_(mainQueue),
      controller_(
          controllerPlatform(userFiles),
          {settings_, LearnedCorrectionsStore::shared(), NegativeCorrectionsStore::shared(), AppProfilesStore::shared(),
           UserTermsStore::shared(), AppLayoutDefaultsStore::shared(), CorrectionStatsStore::shared(), texts_,
           UILocale::current(defaults, systemLanguages()).starts_with("ru")},
          {.notices = *notices_, .clipboardPanels = &clipboardPanels_}),
      clipboardPanels_({
          .store = controller_.clipboardHistory(),
          .settings = settings_,
          .texts = texts_,
          // The controller's services; the panels keep no files of their own.
          .platform = controllerPlatform(UserFiles::leftAlone),
          .ownProcess = process_,
          .mayShow = [this] { return controller_.clipboardHistoryMayShow(); },
      }),
      settingsModel_(controller_, settings_),
      menuCommands_(controller_, applicationMenuCommands()),
      statusMenu_({
          .settings = settings_,
          .profiles = AppProfilesStore::shared(),
          .texts = texts_,
          .commands = menuCommands_,
          .state =
              [this] { return controllerStatusMenuState(controller_, texts_, frontmostBundleIdentifier(), false); },
          .dockMirror = dockMirror_.get(),
          .displays = StatusMenuFiller::Displays{
              .displays = displays_,
              .machine =
                  [this] {
                      const MacHardwareInfo& machine = machineInfo_.value();
                      return StatusMenuMachine{machine.modelName, machine.modelIdentifier, machine.deviceLabel(texts_)};
                  },
              .now = [this] { return clock_.now().timeIntervalSinceReferenceDate; },
              .readPower = [this] { return powerSupplies_.read(); },
          },
          .dockMirrorUnavailable = dockMirrorUnavailableLine(),
      }),
      surfaces_({
          .settingsWindow = {settingsModel_, pages_, texts_,
                             [this](const LocalizedBundle& barTexts) {
                                 return new OVToolbar(settings_, settingsModel_, barTexts);
                             }},
          .texts = texts_,
          .mainQueue = mainQueue,
          .fillStatusMenu = [this](QMenu& menu) { statusMenu_.fill(menu); },
          .makeOnboardingWindow = [this] { return makeOnboardingWindow(); },
          .makeMenuPanel = [this] { return makeMenuPanel(); },
      }),
      delegate_({
          .controller = controller_,
          .settings = settings_,
          .surfaces = surfaces_,
          .notifications = NotificationCenter::defaultCenter(),
          .mainQueue = mainQueue,
          .uptime = monotonicClock_,
          .dockMirror = dockMirror_ ? &dockMirror_->controller() : nullptr,
          .displays = &displays_,
          .installLaunchAgent = userFiles == UserFiles::kept ? std::function<void()>([this] { installLaunchAgent(); })
                                                             : nullptr,
          .warmUpMachineInfo =
              [this] {
                  machineInfo_.computeInBackground(machineInfoQueue_, mainQueue_, [](const MacHardwareInfo&) {});
              },
          .relaunch = [this] { PermissionsHelper::relaunch(launcher_, process_); },
          .quit = [] { QApplication::quit(); },
      }) {
    surfaces_.setDelegate(&delegate_);
    registerPages();
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &activationContext_,
                     [this](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) {
                             delegate_.applicationDidBecomeActive();
                         }
                     });
}

DesktopApplication::~DesktopApplication() {
    surfaces_.setDelegate(nullptr);
}

void DesktopApplication::carryOut(LaunchRequest request) {
    if (request == LaunchRequest::reopen) {
        delegate_.applicationShouldHandleReopen();
    }
}

// Only an installed copy starts at login; a build folder's never writes the entry.
void DesktopApplication::installLaunchAgent() const {
    const char* home = std::getenv("HOME");
    LaunchAgent::refresh({
        .executable = process_.executablePath(),
        .home = home ? std::filesystem::path(home) : std::filesystem::path(),
        .autostartFolder = LaunchAgent::autostartFolder(),
    });
}

std::unique_ptr<SimulatedDockMirror> DesktopApplication::simulatedDockMirror() {
    if (x11_) {
        return nullptr;
    }
    // A Dock as users have it, for the copies to mirror.
    desktop_.dock.setUpUsualDock(desktop_.files);
    desktop_.dock.launch(desktop_.applications);
    return std::make_unique<SimulatedDockMirror>(
        desktop_, SimulatedDockMirror::Services{
                      .mainQueue = mainQueue_,
                      .scheduler = scheduler_,
                      .notifications = NotificationCenter::defaultCenter(),
                      .workspaceNotifications = NotificationCenter::defaultCenter(),
                      .distributedNotifications = NotificationCenter::distributedCenter(),
                      .defaults = defaults_,
                      .texts = texts_,
                      .machine = [this] { return machineInfo_.value().model(); },
                      .views = dockCopies_,
                      .workspace = workspace_,
                      .alerts = dockAlerts_,
                      .ownPID = static_cast<std::int32_t>(process_.processIdentifier()),
                  });
}

QRect DesktopApplication::onThisScreen(const QRect& frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return frame;
    }
    const auto rect = [](const QRect& qt) {
        return Rect{static_cast<double>(qt.x()), static_cast<double>(qt.y()), static_cast<double>(qt.width()),
                    static_cast<double>(qt.height())};
    };
    std::vector<Rect> simulatedScreens;
    for (const DisplayScreen& simulated : dockScreens_.screens()) {
        simulatedScreens.push_back(simulated.bounds);
    }
    const Rect shown = shownOnThisScreen(rect(frame), simulatedScreens, rect(screen->geometry()));
    return QRectF(shown.x, shown.y, shown.width, shown.height).toAlignedRect();
}

PrivacyPermissions& DesktopApplication::privacy() {
    return x11_ ? x11_->platform.permissions() : simulated_.permissions;
}

DisplayPlatform DesktopApplication::displayPlatform() {
    return x11_ ? x11_->displays.platform() : simulatedDisplays_->platform();
}

std::optional<std::string> DesktopApplication::frontmostBundleIdentifier() const {
    return x11_ ? x11_->platform.frontmostApplication().bundleIdentifier()
                : desktop_.applications.frontmostBundleIdentifier();
}

MenuBarController::Platform DesktopApplication::controllerPlatform(UserFiles userFiles) {
    MenuBarController::Platform platform = x11_ ? x11_->platform.platform() : simulated_.platform();
    platform.textRecognizer = &textRecognizer_;
    if (userFiles == UserFiles::kept) {
        platform.clipboardHistoryFiles = resolveHistoryLocations();
    }
    return platform;
}

std::unique_ptr<QWidget> DesktopApplication::makeOnboardingWindow() {
    auto window = std::make_unique<EscapeClosableWindow>();
    window->setWindowTitle(QString::fromStdString(texts_.localizedString(QtShellSurfaces::kOnboardingTitle)));
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new OnboardingView(
        OnboardingServices{controller_, settings_, privacy(), workspace_, launcher_, process_, mainQueue_, scheduler_,
                           monotonicClock_},
        !settings_.hasOnboarded(), [this](OVScreen page) { delegate_.completeOnboarding(std::string(toString(page))); },
        texts_));
    return window;
}

// The panel keeps a display list and a battery monitor of its own, as every view that shows them does.
std::unique_ptr<QWidget> DesktopApplication::makeMenuPanel() {
    return std::make_unique<MenuPanelView>(MenuPanelView::Parts{
        .actions = delegate_.menuPanelActions(),
        .controls = menuCommands_,
        .settings = settings_,
        .displays = displays_.makeBrightnessController(texts_, clock_, machineInfo_.value().model()),
        .power = std::make_unique<PowerMonitor>(mainQueue_, powerSupplies_),
        .texts = texts_,
        .dockMirrorUnavailable = dockMirrorUnavailableLine(),
    });
}

// The X session has no Dock to mirror; the simulated desktop has one.
std::string_view DesktopApplication::dockMirrorUnavailableLine() const {
    return x11_ ? kDockMirrorUnavailableMenuLine : std::string_view();
}

void DesktopApplication::registerPages() {
    const auto russianInterface = [this] { return UILocale::current(defaults_, systemLanguages()).starts_with("ru"); };
    registerGeneralPage(pages_, {
                                    .settings = settings_,
                                    .learnedCorrections = LearnedCorrectionsStore::shared(),
                                    .isMonitorRunning = controller_.isMonitorRunning,
                                    .updates = updates_,
                                    .workspace = x11_ ? x11_->workspace : static_cast<Workspace&>(workspace_),
                                    .settingsFile = userDefaultsDirectory().value_or(std::filesystem::path()) /
                                                    (std::string(kBundleIdentifier) + ".json"),
                                    .resetAllSettings = [this] { controller_.resetSettingsToDefaults(); },
                                });
    registerHotkeysPage(pages_, {settings_, controller_.hotkeyRegistrationErrors});
    const ApplicationChooser chooseApplication = [russianInterface](QWidget* parent, const LocalizedBundle& pageTexts) {
        // Read when asked, so applications installed meanwhile are offered.
        const DesktopEntryApplications installed(DesktopEntryApplications::standardDataFolders(),
                                                 russianInterface() ? "ru" : "");
        return applicationChooser(installed)(parent, pageTexts);
    };
    registerAppsPage(pages_, {
                                 .settings = settings_,
                                 .profiles = AppProfilesStore::shared(),
                                 .layouts = AppLayoutDefaultsStore::shared(),
                                 .chooseApplication = chooseApplication,
                                 .russianInterface = russianInterface,
                             });
    registerClipboardPage(pages_, {settings_, controller_.clipboardHistory(), chooseApplication});
    registerTermsPage(pages_, {
                                  .settings = settings_,
                                  .learned = LearnedCorrectionsStore::shared(),
                                  .blocked = NegativeCorrectionsStore::shared(),
                                  .clock = clock_,
                                  .russianInterface = russianInterface,
                              });
    pages_.registerPage(OVScreen::brightness, [this](const LocalizedBundle& pageTexts) -> QWidget* {
        return new BrightnessScreenView(
            pageTexts, displays_.makeBrightnessController(pageTexts, clock_, machineInfo_.value().model()),
            displays_.visualModes(), settings_, displays_.hasGrayscaleMode());
    });
    pages_.registerPage(OVScreen::battery, [this](const LocalizedBundle& pageTexts) -> QWidget* {
        return new BatteryScreenView(pageTexts, std::make_unique<PowerMonitor>(mainQueue_, powerSupplies_),
                                     machineInfo_);
    });
    registerImpactPage(pages_, {
                                   .snapshot = controller_.impactSnapshot,
                                   .clock = clock_,
                                   .calendar = LocalTimeCalendar::current(),
                                   .interfaceLocale = [this] { return UILocale::current(defaults_, systemLanguages()); },
                                   .applySuggestion =
                                       [this](const AppLayoutSuggestion& suggestion) {
                                           controller_.appLayoutDefaults().applySuggestion(suggestion.bundleID,
                                                                                           suggestion.dominantLayout);
                                       },
                                   .snoozeSuggestion =
                                       [this](const AppLayoutSuggestion& suggestion) {
                                           CorrectionStatsStore::shared().snoozeAppLayoutSuggestion(suggestion.bundleID);
                                           controller_.appLayoutDefaultsDidChange(controller_.appLayoutDefaults());
                                       },
                                   .dismissSuggestion =
                                       [this](const AppLayoutSuggestion& suggestion) {
                                           controller_.appLayoutDefaults().dismissSuggestion(suggestion.bundleID);
                                       },
                                   .clearStatistics = [this] { controller_.clearStatistics(); },
                                   .settings = settings_,
                                   .hotkeyRegistrationErrors = controller_.hotkeyRegistrationErrors,
                               });
    const StatisticsPageServices statistics{controller_.impactSnapshot, clock_,
                                            [this] { return UILocale::current(defaults_, systemLanguages()); }};
    registerTypingSpeedPage(pages_, statistics);
    registerAchievementsPage(pages_, statistics);
    if (x11_) {
        pages_.registerPage(OVScreen::dock, [](const LocalizedBundle& pageTexts) -> QWidget* {
            return new EmptyCard(std::string(systemImage(OVScreen::dock, DesktopVocabulary::x11)), std::string(englishTitle(OVScreen::dock)),
                                 std::string(kDockMirrorUnavailablePageText), pageTexts);
        });
    } else {
        registerDockMirrorPage(pages_, simulatedDockMirrorPageServices(*dockMirror_, settings_,
                                                                      NotificationCenter::defaultCenter()));
    }
    pages_.registerPage(OVScreen::permissions, [this](const LocalizedBundle& pageTexts) -> QWidget* {
        return new PermissionsScreenView(
            settingsModel_,
            PermissionsPageServices{privacy(), workspace_, launcher_, process_, std::nullopt, std::nullopt}, pageTexts);
    });
}

ApplicationMenuCommands DesktopApplication::applicationMenuCommands() {
    return {
        .openSettings = [this] { surfaces_.showSettingsWindow(std::nullopt); },
        .openPermissions = [this] { surfaces_.showSettingsWindow(std::string(AppDelegate::kPermissionsPage)); },
        .openHotkeys =
            [this] {
                surfaces_.showSettingsWindow(std::nullopt);
                mainQueue_.async(
                    [] { NotificationCenter::defaultCenter().post(std::string(kOpenHotkeysScreenNotification)); });
            },
        .openOnboarding = [this] { surfaces_.showOnboardingWindow(); },
        // This build ships no updater, and the menu offers no check.
        .checkForUpdates = [] {},
        .relaunch = [this] { PermissionsHelper::relaunch(launcher_, process_); },
        .quit = [] { QApplication::quit(); },
    };
}

}  // namespace orv
