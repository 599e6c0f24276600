#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/RunningApplication.hpp"
#include "Clipboard/SystemShortcutPosting.hpp"
#include "Platform/Pasteboard.hpp"
#include "Settings/Hotkey.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Scheduler.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Pastes a clipboard history item into the application the user was working in: writes it to the
// pasteboard, brings the target to the front, waits until it really is in front and posts the paste
// shortcut. When the target never comes to the front, the user's pasteboard from before is put back and
// the system beeps. Main thread only.
class ClipboardPasteDelivery {
public:
    // Brings the application to the front; false when the system refuses.
    using ActivateTarget = std::function<bool(const RunningApplication&)>;

    struct Collaborators {
        Pasteboard& pasteboard;
        SystemShortcutPosting& poster;
        const FrontmostAppProviding& frontmost;
        ActivateTarget activateTarget;
        std::function<void()> beep;
        MainQueue& mainQueue;
        Scheduler& scheduler;
    };

    // Between two looks at whether the target has come to the front, and how many looks after the first.
    static constexpr double kRetryDelay = 0.03;
    static constexpr int kMaxAttempts = 8;

    explicit ClipboardPasteDelivery(Collaborators collaborators);
    ~ClipboardPasteDelivery();
    ClipboardPasteDelivery(const ClipboardPasteDelivery&) = delete;
    ClipboardPasteDelivery& operator=(const ClipboardPasteDelivery&) = delete;

    // Writes the items (or, with none, the fallback text as plain text) and pastes them into the target with
    // the shortcut. onPasteboardWrite runs after each of the delivery's writes to the pasteboard, so that a
    // pasteboard watcher can take them for the program's own.
    void deliver(const std::vector<ClipboardHistoryStoredPasteboardItem>& items,
                 const std::optional<std::string>& fallbackText, const RunningApplication& target,
                 const Hotkey& shortcut, std::function<void()> onPasteboardWrite);

private:
    Collaborators collaborators_;
};

}  // namespace orv
