#pragma once

#include "Engine/InputSourceSwitching.hpp"
#include "Engine/TypingSession.hpp"
#include "Input/InputSourceChangeSuppression.hpp"
#include "Input/IsolatedModifierTracker.hpp"
#include "Input/KeyboardMonitorAction.hpp"
#include "Platform/ApplicationActivations.hpp"
#include "Platform/EventTap.hpp"
#include "Platform/InputSources.hpp"
#include "Support/Clock.hpp"
#include "Support/Log.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/Signal.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace orv {

// The program's only source of keystrokes: watches the session's keys, modifier changes and mouse presses
// through an event tap and hands each on as a typing action. It decides nothing itself. Main thread only.
class KeyboardMonitor {
public:
    struct Collaborators {
        EventTap& tap;
        InputSources& inputSources;
        ApplicationActivations& activations;
        const ClockProtocol& clock;
        const MonotonicClock& monotonicClock;
        InputSourceChangeSuppression& inputSourceChangeSuppression;
    };

    explicit KeyboardMonitor(Collaborators collaborators);
    ~KeyboardMonitor();
    KeyboardMonitor(const KeyboardMonitor&) = delete;
    KeyboardMonitor& operator=(const KeyboardMonitor&) = delete;

    std::function<void(std::string_view)> onCharacterTyped;
    // The character that ended the word.
    std::function<void(std::string_view)> onWordBoundary;
    std::function<void()> onBackspace;
    // What was typed can no longer be trusted: a click, navigation, a chord, another application in front,
    // the tap re-enabled.
    std::function<void()> onContextChange;
    // The user, not the program, changed the input source.
    std::function<void()> onInputSourceChange;
    // An isolated tap, dated when its key was released, which may be well before the program read it.
    std::function<void(LayoutSwitchTrigger, Date releasedAt)> onLayoutSwitchTrigger;
    // Asked for each key down; true swallows it.
    std::function<bool(std::int64_t keyCode, std::uint64_t flags)> onShortcutKeyDown;
    std::function<bool(std::optional<std::string_view> character, std::int64_t keyCode, std::uint64_t flags)>
        onSearchKeyDown;
    // Asked once per event; true keeps that event from typing.
    std::function<bool()> shouldSuppressTypingProcessing;
    std::function<void(const TypingSession::Input&)> onTypingSessionInput;
    std::function<std::optional<InputSourceLanguage>()> inputSourceLanguageProvider;

    // Installs the tap and the activation and input-source observers in place of any earlier ones. False when the
    // system refuses the tap; nothing is installed then.
    bool start();
    // Safe when nothing runs.
    void stop();

    // True swallows the event.
    bool handleTapEvent(const TapEvent& event);
    // The change was made then, which may be well before the program read of it.
    void handleInputSourceChange(Date changedAt);

    // How often the system disabled the tap and it was enabled again.
    std::int64_t tapReenableCount() const { return tapReenableCount_; }

private:
    void reenable(TapEventType reason);
    void resetContext();
    void handleModifierChange(std::int64_t keyCode, std::uint64_t flags, Date at);
    void dispatch(TapEventType type, std::int64_t keyCode, std::uint64_t flags,
                  std::optional<std::string_view> character);

    Collaborators collaborators_;
    IsolatedModifierTracker isolatedTracker_;
    const Log logger_;
    std::int64_t tapReenableCount_ = 0;
    bool tapInstalled_ = false;
    Subscription activationObserver_;
    Subscription inputSourceObserver_;
    std::shared_ptr<bool> liveness_ = std::make_shared<bool>(true);
};

}  // namespace orv
