#pragma once

#include "Clipboard/ClipboardManager.hpp"
#include "Input/AppRulesDesk.hpp"
#include "Output/ScriptedMutator.hpp"
#include "Output/TextReplacer.hpp"
#include "Platform/Sim/SimPasteboard.hpp"
#include "Support/Unicode.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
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
    // The same keys run by run: a key sent outside sendAsOneRun() goes as a run of its own.
    std::vector<std::vector<std::string>> runKeys;
    // What the user typed that the replacer learns of only when it catches up.
    std::function<void()> onCatchUp;
    // What the user does once a run has been sent.
    std::function<void()> afterRun;
    // How many runs were sent; while dropping, each is lost unsent, as when the user typed on over its text.
    int runs = 0;
    bool droppingRuns = false;
    std::uint64_t lost = 0;
    // The text in parts of this many characters, as the keys would have it; none when they cannot type it.
    std::optional<std::size_t> partLength = std::numeric_limits<std::size_t>::max();

    bool bypassesAccessibility() const override { return bypasses; }
    bool pastes(std::string_view) const override { return pasting; }
    std::optional<std::vector<std::string>> typingParts(std::string_view text) override {
        if (!partLength) {
            return std::nullopt;
        }
        std::vector<std::string> parts;
        for (const std::string& character : unicode::graphemes(text)) {
            if (parts.empty() || unicode::graphemeCount(parts.back()) == *partLength) {
                parts.emplace_back();
            }
            parts.back() += character;
        }
        return parts;
    }
    void pressBackspace() override { record("<BS>"); }
    void type(std::string_view text) override { record(std::string(text)); }
    void pressLeftArrow() override { record("<L>"); }
    void pressRightArrow() override { record("<R>"); }
    void catchUpWithTyping() override {
        if (onCatchUp) {
            onCatchUp();
        }
    }
    using KeyEmitting::sendAsOneRun;
    void sendAsOneRun(const std::function<void()>& send, std::function<void()> afterKeys) override {
        if (afterKeys) {
            afterKeys_.push_back(std::move(afterKeys));
        }
        if (gathering_) {
            send();
            return;
        }
        gathering_ = true;
        runKeys.emplace_back();
        send();
        gathering_ = false;
        for (const auto& behind : std::exchange(afterKeys_, {})) {
            if (!droppingRuns) {
                sent.push_back("<after>");
                behind();
            }
        }
        runSent();
    }
    std::uint64_t runsLost() const override { return lost; }
    Task<void> runsSettled() override { co_return; }

private:
    void record(std::string key) {
        sent.push_back(key);
        if (gathering_) {
            runKeys.back().push_back(std::move(key));
            return;
        }
        runKeys.push_back({std::move(key)});
        runSent();
    }
    void runSent() {
        ++runs;
        lost += droppingRuns ? 1 : 0;
        if (afterRun) {
            afterRun();
        }
    }

    bool gathering_ = false;
    std::vector<std::function<void()>> afterKeys_;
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
