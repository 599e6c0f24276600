#pragma once

#include "Clipboard/ClipboardHistoryStore.hpp"

#include <optional>
#include <set>
#include <string>

namespace orv {

// Where a benchmark's store runs: its clock, scheduler and main queue, and the applications' activations.
struct StoreSurroundings {
    const ClockProtocol& clock;
    Scheduler& scheduler;
    MainQueue& mainQueue;
    ApplicationActivations& activations;
};

// What a benchmark's store is built from: every copy is credited to an editor in front, may be recorded, and
// pastes nowhere.
inline ClipboardHistoryStore::Dependencies editorStoreDependencies(
    const ClipboardHistorySettingsProviding& settings, HistoryCapture capture,
    std::optional<ClipboardHistoryPersistence> persistence, ClipboardTextRecognizing* recognizer,
    StoreSurroundings surroundings) {
    return {
        .settings = settings,
        .excludedBundleIDs = [] { return std::set<std::string>{}; },
        .capture = capture,
        .persistence = std::move(persistence),
        .recognizer = recognizer,
        .deliverPaste = [](auto&&...) {},
        .beep = [] {},
        .shouldSkipContext = [] { return false; },
        .frontmostBundleID = [] { return std::optional<std::string>("com.example.editor"); },
        .clock = surroundings.clock,
        .scheduler = surroundings.scheduler,
        .mainQueue = surroundings.mainQueue,
        .activations = surroundings.activations,
    };
}

}  // namespace orv
