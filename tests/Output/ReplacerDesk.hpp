#pragma once

#include "Clipboard/ClipboardManager.hpp"
#include "Input/AppRulesDesk.hpp"
#include "Output/ScriptedMutator.hpp"
#include "Output/TextReplacer.hpp"
#include "Platform/Sim/SimPasteboard.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Keys as the replacer sends them: "<BS>", "<L>", "<R>", or the typed text; "<after>" where what goes behind a run
// ran.
class RecordingKeys final : public KeyEmitting {
public:
    bool bypasses = false;
    // Whether text goes in by a paste; none of it is typed then.
    bool pasting = true;
    std::vector<std::string> sent;
    // What the user typed that the replacer learns of only when it catches up.
    std::function<void()> onCatchUp;
    // How many runs were sent; while dropping, each is lost unsent, as when the user typed on over its text.
    int runs = 0;
    bool droppingRuns = false;
    std::uint64_t lost = 0;

    bool bypassesAccessibility() const override { return bypasses; }
    bool pastes(std::string_view) const override { return pasting; }
    void pressBackspace() override { sent.push_back("<BS>"); }
    void type(std::string_view text) override { sent.emplace_back(text); }
    void pressLeftArrow() override { sent.push_back("<L>"); }
    void pressRightArrow() override { sent.push_back("<R>"); }
    void catchUpWithTyping() override {
        if (onCatchUp) {
            onCatchUp();
        }
    }
    using KeyEmitting::sendAsOneRun;
    void sendAsOneRun(const std::function<void()>& send, std::function<void()> afterKeys) override {
        ++runs;
        send();
        lost += droppingRuns ? 1 : 0;
        if (afterKeys && !droppingRuns) {
            sent.push_back("<after>");
            afterKeys();
        }
    }
    std::uint64_t runsLost() const override { return lost; }
    Task<void> runsSettled() override { co_return; }
};

// The shortcuts posted; what the frontmost application does with one is up to the test.
class RecordingPoster final : public SystemShortcutPosting {
public:
    std::vector<Hotkey> posted;
    std::function<void(const Hotkey&)> onPost;

    void post(const Hotkey& hotkey) override {
        posted.push_back(hotkey);
        if (onPost) {
            onPost(hotkey);
        }
    }
};

inline const Hotkey kCommandC{Hotkey::kCKey, Hotkey::kCommand};
inline const Hotkey kCommandV{Hotkey::kVKey, Hotkey::kCommand};

// A text replacer in an editor with a focused field, the user's text "mine" on the clipboard.
struct ReplacerDesk : AppRulesDesk {
    static constexpr const char* kEditor = "com.example.editor";

    SimPasteboard pasteboard{desktop.pasteboard};
    ClipboardManager clipboard{pasteboard};
    RecordingKeys keys;
    RecordingPoster poster;
    ScriptedMutator mutator;
    TextReplacer replacer{{clipboard, rules, keys, mutator, nullptr, poster, time.mainQueue(), time.scheduler()}};

    ReplacerDesk() {
        permissions.setAccessibility(PrivacyAccess::granted);
        front(kEditor);
        desktop.pasteboard.copyText("mine");
    }

    void front(const std::string& bundleID) { desktop.applications.activate(bundleID).focusedField.emplace(); }
    std::optional<std::string> clipboardText() const { return desktop.pasteboard.plainText(); }

    // A request in flight: its result once it has one.
    struct Running {
        std::shared_ptr<std::optional<ReplacementResult>> result;
        TaskHandle handle;
    };
    Running start(Task<ReplacementResult> task) {
        auto result = std::make_shared<std::optional<ReplacementResult>>();
        TaskHandle handle = startTask(time.mainQueue(), deliver(std::move(task), result));
        return {result, handle};
    }
    // Runs the request until it answers, moving time on for waits.
    ReplacementResult run(Task<ReplacementResult> task) {
        Running running = start(std::move(task));
        time.advance(0.1);
        return running.result->value();
    }
    ReplacementResult typed(std::string word, std::string replacement, std::optional<std::string> boundary,
                            bool allowUnverified = true) {
        return run(replacer.replaceTypedWord(std::move(word), std::move(replacement), LayoutDirection::enToRu,
                                             std::move(boundary), allowUnverified));
    }

private:
    static Task<void> deliver(Task<ReplacementResult> task, std::shared_ptr<std::optional<ReplacementResult>> out) {
        *out = co_await std::move(task);
    }
};

}  // namespace orv
