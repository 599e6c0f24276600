#include "Input/KeyboardMonitor.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Unicode.hpp"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace orv {

namespace {

constexpr std::size_t kMaximumTextUnits = 32;

// Ill-formed units become U+FFFD.
std::string decodeUtf16(std::span<const char16_t> units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        char32_t scalar = unit;
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            scalar = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            scalar = 0xFFFD;
        }
        unicode::appendUtf8(text, scalar);
    }
    return text;
}

// The text an event types, as characters.
struct EventText {
    std::string text;
    // Filled only when the text is longer than one unit, which is always one character.
    std::vector<std::string> characters;
    bool isOneUnit = false;

    static EventText read(const TapEvent& event) {
        std::array<char16_t, kMaximumTextUnits> units{};
        const std::size_t reported = event.unicodeString(units);
        const std::size_t length = reported >= 1 && reported <= kMaximumTextUnits ? reported : 0;
        EventText read{decodeUtf16(std::span(units).first(length)), {}, length == 1};
        if (length > 1) {
            read.characters = unicode::graphemes(read.text);
        }
        return read;
    }

    // The event's character when it types exactly one.
    std::optional<std::string_view> character() const {
        if (isOneUnit) {
            return text;
        }
        if (characters.size() == 1) {
            return characters.front();
        }
        return std::nullopt;
    }
};

}  // namespace

KeyboardMonitor::KeyboardMonitor(Collaborators collaborators)
    : collaborators_(collaborators), logger_(std::string(kBundleIdentifier), "keyboard-tap") {}

KeyboardMonitor::~KeyboardMonitor() {
    stop();
}

bool KeyboardMonitor::start() {
    stop();
    if (!collaborators_.tap.create([this](const TapEvent& event) { return handleTapEvent(event); })) {
        return false;
    }
    tapInstalled_ = true;
    activationObserver_ = collaborators_.activations.observeActivations(
        [this, alive = std::weak_ptr<bool>(liveness_)](const std::string&) {
            if (alive.lock()) {
                resetContext();
            }
        });
    inputSourceObserver_ =
        collaborators_.inputSources.observeSelectedSourceChanged(
            [this, alive = std::weak_ptr<bool>(liveness_)](TimeInterval sinceChange) {
                if (alive.lock()) {
                    handleInputSourceChange(collaborators_.clock.now() - sinceChange);
                }
            });
    return true;
}

void KeyboardMonitor::stop() {
    if (tapInstalled_) {
        collaborators_.tap.remove();
        tapInstalled_ = false;
    }
    activationObserver_.reset();
    inputSourceObserver_.reset();
}

bool KeyboardMonitor::handleTapEvent(const TapEvent& event) {
    const TapEventType type = event.type();
    if (type == TapEventType::tapDisabledByTimeout || type == TapEventType::tapDisabledByUserInput) {
        reenable(type);
        return false;
    }
    if (event.sourceUserData() == kOwnEventTag) {
        // The program's keys came between a modifier's press and its release: it was held for them, not tapped.
        if (type == TapEventType::keyDown) {
            isolatedTracker_.markInterrupted();
        }
        return false;
    }
    // A key up means nothing here; it is let go before anything else is asked.
    if (type == TapEventType::keyUp) {
        return false;
    }
    const std::int64_t keyCode = event.keyCode();
    const bool suppressed = shouldSuppressTypingProcessing && shouldSuppressTypingProcessing();
    const std::uint64_t flags = event.flags();

    if (type == TapEventType::keyDown && onShortcutKeyDown && onShortcutKeyDown(keyCode, flags)) {
        if (!suppressed) {
            isolatedTracker_.markInterrupted();
            if (onContextChange) {
                onContextChange();
            }
        }
        return true;
    }
    if (!suppressed) {
        if (type == TapEventType::flagsChanged) {
            handleModifierChange(keyCode, flags, collaborators_.clock.now() - event.delay());
            return false;
        }
        if (type == TapEventType::keyDown) {
            isolatedTracker_.markInterrupted();
        }
    }

    const EventText text = EventText::read(event);
    const std::optional<std::string_view> character = text.character();
    if (type == TapEventType::keyDown && onSearchKeyDown && onSearchKeyDown(character, keyCode, flags)) {
        return true;
    }
    if (suppressed) {
        return false;
    }
    if (text.characters.size() >= 2) {
        for (const std::string& each : text.characters) {
            dispatch(TapEventType::keyDown, keyCode, flags, each);
        }
    } else {
        dispatch(type, keyCode, flags, character);
    }
    return false;
}

void KeyboardMonitor::reenable(TapEventType reason) {
    ++tapReenableCount_;
    logger_.notice("event tap disabled ({}) — re-enabling (count={})",
                   logPublic(reason == TapEventType::tapDisabledByTimeout ? "timeout" : "userInput"),
                   logPublic(tapReenableCount_));
    if (tapInstalled_) {
        collaborators_.tap.enable();
    }
    resetContext();
}

// A modifier held across the change was not tapped alone, and what was typed before is of no use.
void KeyboardMonitor::resetContext() {
    isolatedTracker_.reset();
    if (onContextChange) {
        onContextChange();
    }
}

void KeyboardMonitor::handleModifierChange(std::int64_t keyCode, std::uint64_t flags, Date at) {
    const std::optional<LayoutSwitchTrigger> trigger = layoutSwitchTrigger(keyCode);
    if (!trigger) {
        return;
    }
    const IsolatedModifierTracker::Outcome outcome =
        isolatedTracker_.handle(*trigger, (flags & modifierFlag(*trigger)) != 0);
    if (outcome.kind == IsolatedModifierTracker::Outcome::Kind::fired && onLayoutSwitchTrigger) {
        onLayoutSwitchTrigger(*outcome.trigger, at);
    }
}

void KeyboardMonitor::dispatch(TapEventType type, std::int64_t keyCode, std::uint64_t flags,
                               std::optional<std::string_view> character) {
    using Kind = KeyboardMonitorAction::Kind;
    const KeyboardMonitorAction action = classifyKeyboardEvent(type, keyCode, flags, character);
    switch (action.kind) {
        case Kind::character:
            if (onCharacterTyped) {
                onCharacterTyped(action.character);
            }
            break;
        case Kind::wordBoundary:
            if (onWordBoundary) {
                onWordBoundary(action.character);
            }
            break;
        case Kind::backspace:
            if (onBackspace) {
                onBackspace();
            }
            break;
        case Kind::contextChange:
            if (onContextChange) {
                onContextChange();
            }
            isolatedTracker_.reset();
            break;
        case Kind::ignored: return;
    }
    if (!onTypingSessionInput) {
        return;
    }
    if (action.kind == Kind::contextChange) {
        onTypingSessionInput(TypingSession::Input::contextReset(TypingSession::ContextResetReason::frontAppChanged));
        return;
    }
    const KeyEvent keyDown =
        KeyEvent::keyDown(static_cast<KeyCode>(keyCode), flags, collaborators_.monotonicClock.now());
    TypingSession::KeyKind kind =
        action.kind == Kind::character      ? TypingSession::KeyKind::printable(std::string(action.character))
        : action.kind == Kind::wordBoundary ? TypingSession::KeyKind::boundary(std::string(action.character))
                                            : TypingSession::KeyKind::deletion();
    onTypingSessionInput(TypingSession::Input::key(keyDown, std::move(kind)));
}

void KeyboardMonitor::handleInputSourceChange(Date changedAt) {
    const std::optional<InputSourceLanguage> language =
        inputSourceLanguageProvider ? inputSourceLanguageProvider() : std::nullopt;
    // The program's own switch, made for a tap, may be reported only once the next tap's key is down; it
    // spoils no tap. Another's switch (a layout chord such as Alt+Shift) means the modifier was not alone.
    if (collaborators_.inputSourceChangeSuppression.consume(language, changedAt)) {
        return;
    }
    isolatedTracker_.reset();
    if (onInputSourceChange) {
        onInputSourceChange();
    } else if (onContextChange) {
        onContextChange();
    }
}

}  // namespace orv
