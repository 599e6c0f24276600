#include "App/Desktop/DesktopApplication.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/SystemLanguages.hpp"
#include "Stats/StatsCalendar.hpp"
#include "UI/Notice/NoticePresenterFactory.hpp"
#include "UI/SettingsWindow/PermissionsPage.hpp"
#include "UI/SettingsWindow/SettingsToolbar.hpp"

#include <QApplication>

#include <chrono>
#include <thread>

namespace orv {

namespace {

// The shared stores, all over the program's defaults, made before anything reads one.
SettingsStore& installSharedStores(UserDefaults& defaults, const ClockProtocol& clock) {
    SettingsStore::installShared(defaults);
    LearnedCorrectionsStore::installShared(defaults);
    NegativeCorrectionsStore::installShared(defaults);
    AppProfilesStore::installShared(defaults);
    UserTermsStore::installShared(defaults);
    AppLayoutDefaultsStore::installShared(defaults);
    CorrectionStatsStore::installShared(std::make_unique<CorrectionStatsStore>(
        defaults, LocalTimeCalendar::current(), [&clock] { return clock.now(); },
        CorrectionStatsStore::kSharedMaxExamples));
    return SettingsStore::shared();
}

}  // namespace

DesktopApplication::DesktopApplication(MainQueue& mainQueue, UserDefaults& defaults)
    : mainQueue_(mainQueue),
      scheduler_(mainQueue),
      settings_(installSharedStores(defaults, clock_)),
      texts_(Bundle::main(), defaults, [] { return systemLanguages(); }),
      scene_(desktop_),
      simulated_(desktop_,
                 {mainQueue, scheduler_, clock_, monotonicClock_,
                  [](TimeInterval seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }},
                 NotificationCenter::defaultCenter()),
      notices_(makeNoticePresenter(mainQueue, settings_, texts_)),
      controller_(
          simulated_.platform(),
          {settings_, LearnedCorrectionsStore::shared(), NegativeCorrectionsStore::shared(), AppProfilesStore::shared(),
           UserTermsStore::shared(), AppLayoutDefaultsStore::shared(), CorrectionStatsStore::shared(), texts_},
          {.notices = *notices_}),
      settingsModel_(controller_, settings_),
      surfaces_({
          .settingsWindow = {settingsModel_, pages_, texts_,
                             [this](const LocalizedBundle& barTexts) {
                                 return new OVToolbar(settings_, settingsModel_, barTexts);
                             }},
          .texts = texts_,
          .mainQueue = mainQueue,
      }),
      delegate_({
          .controller = controller_,
          .settings = settings_,
          .surfaces = surfaces_,
          .notifications = NotificationCenter::defaultCenter(),
          .mainQueue = mainQueue,
          .uptime = monotonicClock_,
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

void DesktopApplication::registerPages() {
    pages_.registerPage(OVScreen::permissions, [this](const LocalizedBundle& pageTexts) -> QWidget* {
        return new PermissionsScreenView(settingsModel_,
                                         PermissionsPageServices{simulated_.permissions, workspace_, launcher_,
                                                                 process_, std::nullopt, std::nullopt},
                                         pageTexts);
    });
}

}  // namespace orv
