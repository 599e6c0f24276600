#include "Settings/DesktopTexts.hpp"

#include <algorithm>
#include <array>

namespace orv {
namespace {

using Scope = DesktopWording::Scope;

constexpr auto kX11Wordings = std::to_array<DesktopWording>({
    // The layout-switch keys, named as the keys they watch on this keyboard.
    {"Left Option", "Left Alt", Scope::keys},
    {"Right Option", "Right Alt", Scope::keys},
    {"Left Control", "Left Super", Scope::keys},
    {"Right Control", "Right Super", Scope::keys},
    {"Left Command", "Left Ctrl", Scope::keys},
    {"Right Command", "Right Ctrl", Scope::keys},
    // The machine, when its firmware names no model.
    {"Mac", "Computer", Scope::computer},
    {"Data on this Mac", "Data on this computer", Scope::computer},
    {"Reveal in Finder", "Show in File Manager", Scope::session},
    {"macOS 13.0+ · local-only", "Linux · local-only", Scope::computer},
    {"Local Mac toolkit", "Local Linux toolkit", Scope::computer},
    {"Correction, learning, and stats run on this Mac. No typing telemetry, no cloud sync, no analytics.",
     "Correction, learning, and stats run on this computer. No typing telemetry, no cloud sync, no analytics.",
     Scope::computer},
    {"On for new installs. When you fix a word with the hotkey, Orvelandis stores the correction pair (e.g. ghbdtn "
     "→ привет) on this Mac. Typing history is never recorded.",
     "On for new installs. When you fix a word with the hotkey, Orvelandis stores the correction pair (e.g. ghbdtn "
     "→ привет) on this computer. Typing history is never recorded.",
     Scope::computer},
    {"This permanently deletes every learned (original → fix) pair on this Mac. You can't undo this.",
     "This permanently deletes every learned (original → fix) pair on this computer. You can't undo this.",
     Scope::computer},
    {"No cloud account. No analytics. Your content stays on this Mac.",
     "No cloud account. No analytics. Your content stays on this computer.", Scope::computer},
    {"Keeps a short typing buffer in memory to identify word boundaries and modifier taps. Typed text stays on "
     "this Mac.",
     "Keeps a short typing buffer in memory to identify word boundaries and modifier taps. Typed text stays on "
     "this computer.",
     Scope::computer},
    {"Built-in clipboard history for recent text and images. Everything stays local on this Mac.",
     "Built-in clipboard history for recent text and images. Everything stays local on this computer.",
     Scope::computer},
    {"Clipboard history skips secure, concealed, transient, blacklisted, and fullscreen contexts. Text and images "
     "never leave this Mac.",
     "Clipboard history skips secure, concealed, transient, blacklisted, and fullscreen contexts. Text and images "
     "never leave this computer.",
     Scope::computer},
    {"Live charge, charging power, and time remaining for this Mac's battery.",
     "Live charge, charging power, and time remaining for this computer's battery.", Scope::computer},
    {"This Mac runs on AC power only — there is no internal battery to monitor. Open this screen on a laptop to "
     "see live charging stats.",
     "This computer runs on AC power only — there is no internal battery to monitor. Open this screen on a laptop "
     "to see live charging stats.",
     Scope::computer},
    {"This Mac has no internal battery to protect.", "This computer has no internal battery to protect.",
     Scope::computer},
    {"This Mac is running on battery. Connect a charger to see adapter wattage.",
     "This computer is running on battery. Connect a charger to see adapter wattage.", Scope::computer},
    {"macOS did not report charger wattage. Check System Information > Power if charging looks wrong.",
     "The system did not report charger wattage. Check the adapter's label if charging looks wrong.", Scope::computer},
    {"This adapter meets the recommended minimum. Fast charging on this Mac needs %d W or more.",
     "This adapter meets the recommended minimum. Fast charging on this computer needs %d W or more.", Scope::computer},
    {"This adapter meets Apple's recommended minimum for this Mac.",
     "This adapter meets the recommended minimum for this computer.", Scope::computer},
    {"%d W is below the %d W recommended minimum for this Mac. It may charge slowly or drain the battery under "
     "load.",
     "%d W is below the %d W recommended minimum for this computer. It may charge slowly or drain the battery "
     "under load.",
     Scope::computer},
    {"This power source may be too small for this Mac under load.",
     "This power source may be too small for this computer under load.", Scope::computer},
    {"This source can run the Mac, but does not have enough headroom to charge normally. Long sessions can keep "
     "the battery cycling while plugged in; use at least %d W.",
     "This source can run the computer, but does not have enough headroom to charge normally. Long sessions can "
     "keep the battery cycling while plugged in; use at least %d W.",
     Scope::computer},
    {"This source can run the Mac, but does not have enough headroom to charge normally.",
     "This source can run the computer, but does not have enough headroom to charge normally.", Scope::computer},
    {"macOS may pause charging to protect battery health, or because current load is higher than adapter headroom.",
     "The system may pause charging to protect battery health, or because current load is higher than adapter "
     "headroom.",
     Scope::computer},
    // The X session has no secure input of its own name: a prompt holding the keyboard and password fields
    // pause the program there.
    {"Secure Input is respected", "Password prompts are respected", Scope::session},
    {"When any app uses Secure Input (password fields, sudo, auth dialogs), Orvelandis pauses everywhere until it's "
     "released.",
     "While a passphrase prompt or a screen locker holds the keyboard, Orvelandis pauses everywhere until it's "
     "released, and it leaves what is typed in password fields alone.",
     Scope::session},
    // The program's own copies and pastes on the X session are always Ctrl+C and Ctrl+V, and Fix selection reads
    // the selection without copying it: a System Copy or System Paste shortcut only has the focused application copy
    // or paste.
    {"Used when Orvelandis asks focused apps to copy or paste during replacement.",
     "Keys of your own that make the focused app copy or paste. Orvelandis itself always copies and pastes with "
     "Ctrl+C and Ctrl+V, whatever is set here, and Fix selection reads the selected text without copying it.",
     Scope::session},
    {"Read selected text through the focused app's copy command.",
     "Press it to have the focused app copy: Orvelandis sends it Ctrl+C.", Scope::session},
    {"Insert replacement text through the focused app's paste command.",
     "Press it to have the focused app paste: Orvelandis sends it Ctrl+V.", Scope::session},
    // A failed key grab's status is the X server's answer, not a number.
    {"hotkeys.registration.status_format", "hotkeys.registration.x11.status_format", Scope::session},
    // The X session's built-in modes are those of its code editors.
    {"%d apps ship with a curated mode (Slack → Aggressive, Xcode → Manual, etc).",
     "%d apps ship with a curated mode (code editors → Manual).", Scope::session},
    // What the X session does otherwise: it has no Dock, it leaves a word ended by Return as typed, and the panel's
    // brightness is its backlight.
    {"Control brightness, resolution, visual modes, and Dock on every display.",
     "Set brightness, resolution, warm tone, and inversion on every display.", Scope::session},
    {"Fixes text after Space or Enter when Orvelandis is confident the layout was wrong.",
     "Fixes text after Space when Orvelandis is confident the layout was wrong. A word ended by Enter or Tab is left "
     "as typed.",
     Scope::session},
    {"Built-in brightness uses the system API. External monitors are driven over DDC/CI — some panels and USB-C hubs "
     "don't support it.",
     "Built-in brightness is the panel's backlight. External monitors are driven over DDC/CI — "
     "some panels and USB-C hubs don't support it.",
     Scope::session},
});

}  // namespace

std::span<const DesktopWording> x11Wordings() {
    return kX11Wordings;
}

std::string_view desktopTextKey(std::string_view key, DesktopVocabulary vocabulary) {
    if (vocabulary == DesktopVocabulary::mac) {
        return key;
    }
    const auto found = std::ranges::find(kX11Wordings, key, &DesktopWording::macKey);
    if (found == kX11Wordings.end() || (vocabulary == DesktopVocabulary::standIn && found->scope == Scope::session)) {
        return key;
    }
    return found->x11Key;
}

}  // namespace orv
