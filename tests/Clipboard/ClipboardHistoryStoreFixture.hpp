#pragma once

#include "Clipboard/ClipboardHistoryStore.hpp"
#include "Clipboard/ClipboardTextRecognizing.hpp"
#include "ClipboardHistoryFixtures.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "SimClipboardHistoryEnvironment.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {

struct FakeHistorySettings final : ClipboardHistorySettingsProviding {
    bool clipboardHistoryEnabled() const override { return enabled; }
    std::int64_t clipboardHistoryRetentionDays() const override { return retentionDays; }
    std::int64_t clipboardHistoryMaxItems() const override { return maxItems; }
    Hotkey systemPasteHotkey() const override { return pasteHotkey; }

    bool enabled = true;
    std::int64_t retentionDays = 7;
    std::int64_t maxItems = 50;
    Hotkey pasteHotkey{Hotkey::kVKey, Hotkey::kCommand};
};

// Answers a second of simulated time after it is asked; a cancelled request answers none at once.
class ScriptedRecognizer final : public ClipboardTextRecognizing {
public:
    static constexpr TimeInterval kDuration = 1;

    explicit ScriptedRecognizer(Scheduler& scheduler) : scheduler_(scheduler) {}

    Task<std::optional<std::string>> recognize(GreyImage image) override {
        requests.push_back(std::move(image));
        const bool answered = co_await sleep(scheduler_, kDuration);
        co_return answered ? answer : std::nullopt;
    }

    std::optional<std::string> answer = "recognised";
    std::vector<GreyImage> requests;

private:
    Scheduler& scheduler_;
};

struct PasteDelivery {
    ClipboardHistoryStore::Payload payload;
    std::optional<std::string> fallbackText;
    RunningApplication target;
    Hotkey shortcut;
    std::function<void()> onWrite;
};

inline ClipboardHistoryStoredPasteboardItem storedItem(
    const std::vector<std::pair<std::string, std::string>>& representations) {
    ClipboardHistoryStoredPasteboardItem item;
    for (const auto& [type, data] : representations) {
        item.types.push_back({type, bytesOf(data)});
    }
    return item;
}

// A store over the simulated desktop and time, its files in a fresh folder.
class ClipboardHistoryStoreTest : public testing::Test, public SimClipboardHistoryEnvironment {
public:
    static constexpr std::string_view kPlainText = Pasteboard::kPlainTextType;

    ClipboardHistoryStore& makeStore(bool withRecognizer = true) {
        store.reset();
        store = std::make_unique<ClipboardHistoryStore>(ClipboardHistoryStore::Dependencies{
            .settings = settings,
            .excludedBundleIDs = [this] { return excluded; },
            .capture = {pasteboard, images, {texts, false}},
            .persistence = persistence,
            .recognizer = withRecognizer ? &recognizer : nullptr,
            .deliverPaste =
                [this](const auto& payload, const auto& fallbackText, const auto& target, const auto& shortcut,
                       auto onWrite) {
                    deliveries.push_back({payload, fallbackText, target, shortcut, std::move(onWrite)});
                },
            .beep = [this] { ++beeps; },
            .shouldSkipContext = [this] { return skipContext; },
            .frontmostBundleID = [this] { return frontmost(); },
            .clock = time.clock(),
            .scheduler = time.scheduler(),
            .mainQueue = time.mainQueue(),
            .activations = activations,
            .archives = archives,
        });
        return *store;
    }

    void copyText(const std::string& text) { desktop.pasteboard.copyText(text); }
    void copy(std::vector<PasteboardItem> items) {
        ++desktop.pasteboard.changeCount;
        desktop.pasteboard.items = std::move(items);
    }
    // An image the fake decoder reads; the tag tells images of the same size apart.
    void copyImage(const std::string& tag) { copy({{{"public.png", bytesOf("img:4x4 " + tag)}}}); }
    std::optional<Uuid> capture() { return store->captureCurrentPasteboard(std::nullopt); }
    // Lets the images asked for decode, and the recognition of their text run its course.
    void finishImages() {
        store->waitForBackgroundWork();
        time.advance(ScriptedRecognizer::kDuration);
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> result;
        for (const ClipboardHistoryItem& item : store->items()) {
            result.push_back(item.title);
        }
        return result;
    }
    const ClipboardHistoryItem& entry(const Uuid& id) const {
        return *std::ranges::find(store->items(), id, &ClipboardHistoryItem::id);
    }
    void keepFiles() { persistence = resolveHistoryLocations(folder.path() / "history" / "clipboard-history.json"); }

    FakeHistorySettings settings;
    std::set<std::string> excluded;
    bool skipContext = false;
    std::function<std::optional<std::string>()> frontmost = [this] {
        return desktop.applications.frontmostBundleIdentifier();
    };
    TemporaryFolder folder;
    std::optional<ClipboardHistoryPersistence> persistence;
    // What the saves go through, when not the files themselves.
    ClipboardHistoryStore::ArchivesOverFiles archives;
    ScriptedRecognizer recognizer{time.scheduler()};
    std::vector<PasteDelivery> deliveries;
    int beeps = 0;
    std::unique_ptr<ClipboardHistoryStore> store;
};

}  // namespace orv
