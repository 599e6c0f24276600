#pragma once

#include "Clipboard/ClipboardManager.hpp"
#include "Input/AppRules.hpp"
#include "Output/CGEventKeyEmitter.hpp"
#include "Output/CGEventSystemShortcutPoster.hpp"
#include "Output/SystemAccessibilityTextMutator.hpp"
#include "Output/TextReplacer.hpp"
#include "Output/TextReplacerAdapter.hpp"
#include "Platform/Sim/SimAccessibility.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimFrontmostApplication.hpp"
#include "Platform/Sim/SimKeyEventPosting.hpp"
#include "Platform/Sim/SimPasteboard.hpp"
#include "Platform/Sim/SimPrivacyPermissions.hpp"
#include "Platform/Sim/SimSecureEventInput.hpp"

namespace orv::replay {

// The program's own text output, wired as the program wires it, over the simulated desktop: replacements
// reach the focused field through Accessibility, posted keys and the pasteboard. Accessibility is granted
// and no application is disabled, as on a first run that has been given its permissions.
struct ReplayTextOutput {
    ReplayTextOutput(SimDesktop& desktop, MainQueue& mainQueue, Scheduler& scheduler, const MonotonicClock& clock,
                     BlockingWait blockingWait);
    ReplayTextOutput(const ReplayTextOutput&) = delete;
    ReplayTextOutput& operator=(const ReplayTextOutput&) = delete;

    SimPrivacyPermissions permissions;
    SimFrontmostApplication frontmost;
    SimSecureEventInput secureInput;
    SimAccessibility accessibility;
    AppRules rules;
    SimPasteboard pasteboard;
    ClipboardManager clipboard;
    SimKeyEventPosting keyEvents;
    CGEventKeyEmitter keys;
    CGEventSystemShortcutPoster poster;
    SystemAccessibilityTextMutator mutator;
    TextReplacer textReplacer;
    // What the engine is given.
    TextReplacerAdapter replacer;
};

}  // namespace orv::replay
