#pragma once

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/Clock.hpp"
#include "Support/LazyObservable.hpp"

#include <functional>
#include <string>

namespace orv {

// What the statistics pages work with; all of it outlives the pages. They only read.
struct StatisticsPageServices {
    // The controller's statistics as it publishes them; a page redraws at each publication.
    LazyObservable<CorrectionImpactSnapshot>& snapshot;
    // Ages and days are measured from its time when a page is drawn; they do not advance on their own.
    const ClockProtocol& clock;
    // The interface language's locale ("ru", "en_GB.UTF-8"), read at each redraw: dates and count nouns follow
    // it.
    std::function<std::string()> interfaceLocale;
    // Where the clock's time falls in the user's calendar.
    const StatsCalendar& calendar = LocalTimeCalendar::current();

    // The user's day at the clock's time; 1 January 1970 when the calendar cannot place it.
    CalendarDay today() const {
        const std::optional<CalendarComponents> now = calendar.components(clock.now());
        return now ? now->calendarDay() : CalendarDay{};
    }
};

}  // namespace orv
