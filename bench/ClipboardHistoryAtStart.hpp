#pragma once

#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/ClipboardTextRecognizing.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/Sim/SimApplicationActivations.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimPasteboard.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Support/Clock.hpp"

#include <cstddef>
#include <string>

namespace orv {

class MainQueue;
class Scheduler;

// The history's limits as the user left them: the most it keeps.
struct FullClipboardHistorySettings final : ClipboardHistorySettingsProviding {
    bool clipboardHistoryEnabled() const override { return true; }
    std::int64_t clipboardHistoryRetentionDays() const override { return 30; }
    std::int64_t clipboardHistoryMaxItems() const override { return 200; }
    Hotkey systemPasteHotkey() const override { return {Hotkey::kVKey, Hotkey::kCommand}; }
};

// A full clipboard history in its files, as a run of the program leaves it: of 200 copies holding 32.6 MB of
// text (snippets, paragraphs in Russian, code, logs, and screenshots, most with their recognised text), every
// tenth pinned, those that the history's limits keep. Written once into a scratch folder.
class FullClipboardHistoryFiles {
public:
    FullClipboardHistoryFiles();

    const ClipboardHistoryPersistence& persistence() const { return persistence_; }
    // What the pasteboard holds when the program starts: the last copy made.
    const std::string& lastCopiedText() const { return lastCopiedText_; }
    std::size_t itemCount() const { return itemCount_; }
    // Plain and recognised text of every item kept together.
    std::size_t textBytes() const { return textBytes_; }

private:
    TemporaryFolder folder_;
    ClipboardHistoryPersistence persistence_;
    std::string lastCopiedText_;
    std::size_t itemCount_ = 0;
    std::size_t textBytes_ = 0;
};

// Answers at once that the image holds no text, so that searching costs what the panel and the store do.
class NoTextRecognizer final : public ClipboardTextRecognizing {
public:
    Task<std::optional<std::string>> recognize(GreyImage) override { co_return std::nullopt; }
};

// The program's history store over those files, made as the program makes it at start: the history file read,
// the stored pictures handed to recognition, the pasteboard watched.
class ClipboardHistoryAtStart {
public:
    // The files, the queue and the scheduler outlive the store.
    ClipboardHistoryAtStart(const FullClipboardHistoryFiles& files, MainQueue& mainQueue, Scheduler& scheduler);

    ClipboardHistoryStore& store() { return store_; }
    // The user copies the text, and the store records it.
    void copy(const std::string& text);

private:
    SimDesktop desktop_;
    SimPasteboard pasteboard_{desktop_.pasteboard};
    SimApplicationActivations activations_;
    DecodedClipboardImages images_;
    InMemoryUserDefaults defaults_;
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
    FullClipboardHistorySettings settings_;
    NoTextRecognizer recognizer_;
    SystemClock clock_;
    ClipboardHistoryStore store_;
};

}  // namespace orv
