#pragma once

#include "Clipboard/SimClipboardHistoryEnvironment.hpp"
#include "EditorStoreDependencies.hpp"

#include <optional>

namespace orv {

// What a store on the simulated desktop and its simulated time is built from.
inline ClipboardHistoryStore::Dependencies simStoreDependencies(SimClipboardHistoryEnvironment& environment,
                                                                const ClipboardHistorySettingsProviding& settings,
                                                                const ClipboardImages& images,
                                                                std::optional<ClipboardHistoryPersistence> persistence,
                                                                ClipboardTextRecognizing* recognizer = nullptr) {
    return editorStoreDependencies(settings, {environment.pasteboard, images, {environment.texts, false}},
                                   std::move(persistence), recognizer,
                                   {environment.time.clock(), environment.time.scheduler(),
                                    environment.time.mainQueue(), environment.activations});
}

}  // namespace orv
