#pragma once

#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/SimClipboardHistoryEnvironment.hpp"
#include "Settings/SettingsStore.hpp"

#include <string>
#include <vector>

namespace orv {

// The clipboard history over the simulated desktop, with its limits and exclusions read from the settings the
// page writes. Nothing else applies the limits here: what they remove, the page removed.
struct ClipboardPageDesk : SimClipboardHistoryEnvironment {
    static constexpr TimeInterval kDay = 86'400;

    ClipboardPageDesk() {
        settings.setClipboardHistoryEnabled(true);
        desktop.applications.activate("com.example.notes");
    }

    // The text copied in the application in front and recorded, pinned when asked.
    void copy(const std::string& text, bool pinned = false) {
        desktop.pasteboard.copyText(text);
        const std::optional<Uuid> id = history.captureCurrentPasteboard(std::nullopt);
        if (id && pinned) {
            history.togglePin(*id);
        }
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> titles;
        for (const ClipboardHistoryItem& item : history.items()) {
            titles.push_back(item.title);
        }
        return titles;
    }

    SettingsStore settings{defaults};
    ClipboardHistoryStore history{{
        .settings = settings,
        .excludedBundleIDs = [this] { return settings.clipboardExcludedBundleIDs(); },
        .capture = {pasteboard, images, {texts, false}},
        .persistence = std::nullopt,
        .recognizer = nullptr,
        .deliverPaste = [](const auto&, const auto&, const auto&, const auto&, auto) {},
        .beep = [] {},
        .shouldSkipContext = [] { return false; },
        .frontmostBundleID = [this] { return desktop.applications.frontmostBundleIdentifier(); },
        .clock = time.clock(),
        .scheduler = time.scheduler(),
        .mainQueue = time.mainQueue(),
        .activations = activations,
    }};
};

}  // namespace orv
