#include "tools/replay/ReplayTextOutput.hpp"

#include <utility>

namespace orv::replay {

ReplayTextOutput::ReplayTextOutput(SimDesktop& desktop, MainQueue& mainQueue, Scheduler& scheduler,
                                   const MonotonicClock& clock, BlockingWait blockingWait)
    : frontmost(desktop.applications),
      secureInput(desktop.applications),
      accessibility(desktop, permissions, scheduler),
      rules({
          .userBlacklist = [] { return std::set<std::string>(); },
          .removedDefaultBlacklist = [] { return std::set<std::string>(); },
          .frontmostApplication = frontmost,
          .secureEventInput = secureInput,
          .accessibility = accessibility,
          .clock = clock,
      }),
      pasteboard(desktop.pasteboard),
      clipboard(pasteboard),
      keyEvents(desktop, scheduler),
      keys(keyEvents),
      poster(keyEvents, accessibility),
      mutator(accessibility, scheduler, std::move(blockingWait)),
      textReplacer({clipboard, rules, keys, mutator, nullptr, poster, mainQueue, scheduler}),
      replacer(textReplacer, clock) {
    permissions.setAccessibility(PrivacyAccess::granted);
}

}  // namespace orv::replay
