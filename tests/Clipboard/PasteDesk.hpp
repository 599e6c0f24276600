#pragma once

#include "Clipboard/ClipboardPasteDelivery.hpp"
#include "App/Simulated/SimulatedPasteTargets.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimKeyHandling.hpp"
#include "Platform/Sim/SimPasteboard.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv::testing {

using orv::runningApplication;
using orv::SimPasteTargets;

// Posts the shortcut as the system would deliver it: the frontmost application pastes at once.
class SimPastePoster final : public SystemShortcutPosting {
public:
    SimPastePoster(SimDesktop& desktop, const ClockProtocol& clock) : desktop_(desktop), clock_(clock) {}

    std::vector<Date> postedAt;
    // The key the user chose the item with has not reached the program's watch of the keyboard yet. As on X11,
    // a shortcut posted before the program catches up is taken for one overtaken by the user's typing, and dropped.
    bool choosingKeyUnread = false;

    // Whether the user's keys can be held (not while a modifier is down), the holds not yet ended, and whether the
    // keys were held when the shortcut went out.
    bool keysCanBeHeld = true;
    int usersKeysHolds = 0;
    bool heldWhenPosted = false;

    Subscription holdUsersKeys() {
        choosingKeyUnread = false;
        if (!keysCanBeHeld) {
            return {};
        }
        ++usersKeysHolds;
        return Subscription([this] { --usersKeysHolds; });
    }

    void post(const Hotkey& hotkey) override {
        if (choosingKeyUnread) {
            return;
        }
        heldWhenPosted = usersKeysHolds > 0;
        postedAt.push_back(clock_.now());
        SimApplication* frontmost = desktop_.applications.frontmost();
        if (frontmost && hotkey.keyCode == Hotkey::kVKey) {
            performEditCommand(SimEditCommand::paste, *frontmost, desktop_.pasteboard);
        }
    }

private:
    SimDesktop& desktop_;
    const ClockProtocol& clock_;
};

inline std::vector<ClipboardHistoryStoredPasteboardItem> storedText(const std::string& text) {
    return {{{{std::string(Pasteboard::kPlainTextType), std::vector<std::uint8_t>(text.begin(), text.end())}}}};
}

// A delivery on the simulated desktop, with the user in a text editor and the program's panel in front.
struct PasteDesk {
    static constexpr const char* kEditor = "com.example.editor";
    static constexpr const char* kPanel = "com.orvelandis.panel-host";

    PasteDesk() {
        desktop.applications.activate(kEditor).moveFocus();
        desktop.applications.activate(kPanel);
        desktop.pasteboard.copyText("user's text");
    }

    RunningApplication editor() { return runningApplication(*desktop.applications.find(kEditor)); }
    std::optional<std::string> editorText() {
        const SimApplication* application = desktop.applications.find(kEditor);
        return application->focusedField ? std::optional(application->focusedField->text) : std::nullopt;
    }
    // The target comes to the front that long after being asked.
    void activatesAfter(double seconds) {
        activate = [this, seconds](const RunningApplication& target) {
            time.scheduler().schedule(seconds,
                                      [this, target] { desktop.applications.activate(*target.bundleIdentifier); });
            return true;
        };
    }

    void deliver(const std::vector<ClipboardHistoryStoredPasteboardItem>& items,
                 const std::optional<std::string>& fallbackText = std::nullopt) {
        delivery->deliver(items, fallbackText, editor(), Hotkey{Hotkey::kVKey, Hotkey::kCommand},
                          [this] { syncedChangeCount = pasteboard.changeCount(); });
    }

    SimTime time;
    SimDesktop desktop;
    SimPasteboard pasteboard{desktop.pasteboard};
    SimPasteTargets targets{desktop.applications};
    SimPastePoster poster{desktop, time.clock()};
    int beeps = 0;
    std::int64_t syncedChangeCount = -1;
    std::function<bool(const RunningApplication&)> activate = [this](const RunningApplication& target) {
        desktop.applications.activate(*target.bundleIdentifier);
        return true;
    };
    std::optional<ClipboardPasteDelivery> delivery{ClipboardPasteDelivery::Collaborators{
        .pasteboard = pasteboard,
        .poster = poster,
        .holdUsersKeys = [this] { return poster.holdUsersKeys(); },
        .frontmost = targets,
        .activateTarget = [this](const RunningApplication& target) { return activate(target); },
        .beep = [this] { ++beeps; },
        .mainQueue = time.mainQueue(),
        .scheduler = time.scheduler(),
    }};
};

}  // namespace orv::testing
