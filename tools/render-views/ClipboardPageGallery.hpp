#pragma once

#include "KitGallery.hpp"

#include "App/Simulated/SimulatedPasteTargets.hpp"
#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/ClipboardPasteTargetResolver.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimApplicationActivations.hpp"
#include "Platform/Sim/SimApplicationProcess.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimPasteboard.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Settings/SettingsStore.hpp"

#include <vector>

namespace orv {

class SettingsPageRegistry;

// A clipboard history over the simulated desktop, with its own settings: off and empty as after a fresh
// install, or on and in use with pinned and recent text, an image, a file, a document and three excluded
// applications, each copy described in `texts` as the history describes it.
class ClipboardPageSamples {
public:
    ClipboardPageSamples(bool inUse, HistoryCaptureTexts texts);

    SettingsStore& settings() { return settings_; }
    ClipboardHistoryStore& history() { return history_; }
    ClipboardPasteTargetResolver& targets() { return targets_; }

private:
    SimTime time_;
    SimDesktop desktop_;
    SimPasteboard pasteboard_{desktop_.pasteboard};
    SimApplicationActivations activations_{desktop_.applications, time_.mainQueue()};
    DecodedClipboardImages images_;
    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    ClipboardHistoryStore history_;
    SimPasteTargets pasteTargets_{desktop_.applications};
    SimApplicationProcess ownProcess_;
    ClipboardPasteTargetResolver targets_{pasteTargets_, ownProcess_};
};

// The Clipboard page over the samples in use, as the settings window shows it.
void registerClipboardSamplePage(SettingsPageRegistry& pages, ClipboardPageSamples& samples);

// The Clipboard page and the clipboard quick menu, over each sample. `texts` and both samples must outlive
// the entries.
std::vector<GalleryEntry> clipboardPageGallery(const LocalizedBundle& texts, ClipboardPageSamples& empty,
                                               ClipboardPageSamples& inUse);

}  // namespace orv
