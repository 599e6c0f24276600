#pragma once

#include "Stats/CorrectionImpactSnapshot.hpp"
#include "Support/Clock.hpp"
#include "Support/LazyObservable.hpp"

#include <functional>

namespace orv {

// What the statistics pages work with; all of it outlives the pages. They only read.
struct StatisticsPageServices {
    // The controller's statistics as it publishes them; a page redraws at each publication.
    LazyObservable<CorrectionImpactSnapshot>& snapshot;
    // Ages and days are measured from its time when a page is drawn; they do not advance on their own.
    const ClockProtocol& clock;
    // Whether count nouns take the Russian forms, read at each redraw.
    std::function<bool()> russianInterface;
};

}  // namespace orv
