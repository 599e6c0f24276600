#pragma once

#include "Input/AppRulesDesk.hpp"
#include "Input/InputSourceSwitcher.hpp"
#include "Output/CGEventKeyEmitter.hpp"
#include "Output/CGEventSystemShortcutPoster.hpp"
#include "Output/SystemAccessibilityTextMutator.hpp"
#include "Output/TextReplacer.hpp"
#include "Platform/Sim/SimInputSources.hpp"
#include "Platform/Sim/SimKeyEventPosting.hpp"
#include "Platform/Sim/SimPasteboard.hpp"

namespace orv {

// The whole way out over the simulated desktop: the real replacer, Accessibility mutator, posted keys, shortcut
// poster and input-source switcher. The mutator's blocking waits move the simulated time on.
struct TextOutputDesk : AppRulesDesk {
    SimInputSources systemInputSources{desktop.keyboard, time.mainQueue()};
    InputSourceChangeSuppression changeSuppression;
    InputSourceSwitcher inputSources{systemInputSources, time.scheduler(), time.clock(), changeSuppression};
    SimPasteboard pasteboard{desktop.pasteboard};
    ClipboardManager clipboard{pasteboard};
    SimKeyEventPosting keyEvents{desktop, time.scheduler()};
    CGEventKeyEmitter keys{keyEvents};
    CGEventSystemShortcutPoster poster{keyEvents, accessibility};
    SystemAccessibilityTextMutator mutator{accessibility, time.scheduler(),
                                           [this](TimeInterval s) { time.advance(s); }};
    TextReplacer replacer{{clipboard, rules, keys, mutator, nullptr, poster, time.mainQueue(), time.scheduler()}};
};

}  // namespace orv
