#include "Settings/DesktopTexts.hpp"

#include <algorithm>
#include <array>

namespace orv {
namespace {

constexpr auto kX11Wordings = std::to_array<DesktopWording>({
    // The layout-switch keys, named as the keys they watch on the X session.
    {"Left Option", "Left Alt"},
    {"Right Option", "Right Alt"},
    {"Left Control", "Left Super"},
    {"Right Control", "Right Super"},
    {"Left Command", "Left Ctrl"},
    {"Right Command", "Right Ctrl"},
    // The machine, when its firmware names no model.
    {"Mac", "Computer"},
    {"Data on this Mac", "Data on this computer"},
    {"Reveal in Finder", "Show in File Manager"},
    {"Reveal bundle in Finder", "Show program in File Manager"},
    {"macOS 13.0+ · local-only", "Linux (X11) · local-only"},
    {"Local Mac toolkit", "Local Linux toolkit"},
    {"Correction, learning, and stats run on this Mac. No typing telemetry, no cloud sync, no analytics.",
     "Correction, learning, and stats run on this computer. No typing telemetry, no cloud sync, no analytics."},
    {"On for new installs. When you fix a word with the hotkey, Orvelandis stores the correction pair (e.g. ghbdtn "
     "→ привет) on this Mac. Typing history is never recorded.",
     "On for new installs. When you fix a word with the hotkey, Orvelandis stores the correction pair (e.g. ghbdtn "
     "→ привет) on this computer. Typing history is never recorded."},
    {"This permanently deletes every learned (original → fix) pair on this Mac. You can't undo this.",
     "This permanently deletes every learned (original → fix) pair on this computer. You can't undo this."},
    {"No cloud account. No analytics. Your content stays on this Mac.",
     "No cloud account. No analytics. Your content stays on this computer."},
    {"Keeps a short typing buffer in memory to identify word boundaries and modifier taps. Typed text stays on "
     "this Mac.",
     "Keeps a short typing buffer in memory to identify word boundaries and modifier taps. Typed text stays on "
     "this computer."},
    {"Built-in clipboard history for recent text and images. Everything stays local on this Mac.",
     "Built-in clipboard history for recent text and images. Everything stays local on this computer."},
    {"Clipboard history skips secure, concealed, transient, blacklisted, and fullscreen contexts. Text and images "
     "never leave this Mac.",
     "Clipboard history skips secure, concealed, transient, blacklisted, and fullscreen contexts. Text and images "
     "never leave this computer."},
    {"Live charge, charging power, and time remaining for this Mac's battery.",
     "Live charge, charging power, and time remaining for this computer's battery."},
    {"This Mac runs on AC power only — there is no internal battery to monitor. Open this screen on a laptop to "
     "see live charging stats.",
     "This computer runs on AC power only — there is no internal battery to monitor. Open this screen on a laptop "
     "to see live charging stats."},
    {"This Mac has no internal battery to protect.", "This computer has no internal battery to protect."},
    {"This Mac is running on battery. Connect a charger to see adapter wattage.",
     "This computer is running on battery. Connect a charger to see adapter wattage."},
    {"macOS did not report charger wattage. Check System Information > Power if charging looks wrong.",
     "The system did not report charger wattage. Check the adapter's label if charging looks wrong."},
    {"This adapter meets the recommended minimum. Fast charging on this Mac needs %d W or more.",
     "This adapter meets the recommended minimum. Fast charging on this computer needs %d W or more."},
    {"This adapter meets Apple's recommended minimum for this Mac.",
     "This adapter meets the recommended minimum for this computer."},
    {"%d W is below the %d W recommended minimum for this Mac. It may charge slowly or drain the battery under "
     "load.",
     "%d W is below the %d W recommended minimum for this computer. It may charge slowly or drain the battery "
     "under load."},
    {"This power source may be too small for this Mac under load.",
     "This power source may be too small for this computer under load."},
    {"This source can run the Mac, but does not have enough headroom to charge normally. Long sessions can keep "
     "the battery cycling while plugged in; use at least %d W.",
     "This source can run the computer, but does not have enough headroom to charge normally. Long sessions can "
     "keep the battery cycling while plugged in; use at least %d W."},
    {"This source can run the Mac, but does not have enough headroom to charge normally.",
     "This source can run the computer, but does not have enough headroom to charge normally."},
    {"macOS may pause charging to protect battery health, or because current load is higher than adapter headroom.",
     "The system may pause charging to protect battery health, or because current load is higher than adapter "
     "headroom."},
    {"Your stats will appear after Orvelandis fixes text. Try typing 'ghbdtn' in any text field, then press "
     "Option+Space.",
     "Your stats will appear after Orvelandis fixes text. Try typing 'ghbdtn' in any text field, then press "
     "Alt+Space."},
});

}  // namespace

std::span<const DesktopWording> x11Wordings() {
    return kX11Wordings;
}

std::string_view desktopTextKey(std::string_view key, DesktopVocabulary vocabulary) {
    if (vocabulary != DesktopVocabulary::x11) {
        return key;
    }
    const auto found = std::ranges::find(kX11Wordings, key, &DesktopWording::macKey);
    return found == kX11Wordings.end() ? key : found->x11Key;
}

}  // namespace orv
