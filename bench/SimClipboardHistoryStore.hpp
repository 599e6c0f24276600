#pragma once

#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/SimClipboardHistoryEnvironment.hpp"

#include <optional>
#include <set>
#include <string>

namespace orv {

// What a store on the simulated desktop is built from: every copy is credited to an editor in front, may be
// recorded, and pastes nowhere.
inline ClipboardHistoryStore::Dependencies simStoreDependencies(SimClipboardHistoryEnvironment& environment,
                                                                const ClipboardHistorySettingsProviding& settings,
                                                                const ClipboardImages& images,
                                                                std::optional<ClipboardHistoryPersistence> persistence,
                                                                ClipboardTextRecognizing* recognizer = nullptr) {
    return {
        .settings = settings,
        .excludedBundleIDs = [] { return std::set<std::string>{}; },
        .capture = {environment.pasteboard, images, {environment.texts, false}},
        .persistence = std::move(persistence),
        .recognizer = recognizer,
        .deliverPaste = [](auto&&...) {},
        .beep = [] {},
        .shouldSkipContext = [] { return false; },
        .frontmostBundleID = [] { return std::optional<std::string>("com.example.editor"); },
        .clock = environment.time.clock(),
        .scheduler = environment.time.scheduler(),
        .mainQueue = environment.time.mainQueue(),
        .activations = environment.activations,
    };
}

}  // namespace orv
