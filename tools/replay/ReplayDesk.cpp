#include "tools/replay/ReplayDesk.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Settings/SystemLanguages.hpp"

#include <utility>

namespace orv::replay {

ReplayDesk::ReplayDesk(SimulatedTime time, Layout layout)
    : statistics_(
          defaults, LocalTimeCalendar::current(), [&clock = time.clock] { return clock.now(); },
          CorrectionStatsStore::kSharedMaxExamples),
      texts_(Bundle::main(), defaults,
             [] {
                 return SystemLanguages{{"en"}, "en_US"};
             }),
      simulated_(desktop, std::move(time), notifications_),
      notices_(simulated_.makeNoticePresenter(settings)),
      controller(simulated_.platform(),
                 {settings, learned_, blocked_, profiles_, terms_, layoutDefaults_, statistics_, texts_},
                 {.notices = *notices_}) {
    desktop.applications.activate(kEditor).focusedField.emplace();
    desktop.keyboard.selectLayout(layout == Layout::ru ? SimInputSource::russian : SimInputSource::us);
    simulated_.permissions.grantBoth();
    controller.start();
}

std::string ReplayDesk::text() {
    return desktop.applications.find(kEditor)->focusedField->text;
}

}  // namespace orv::replay
