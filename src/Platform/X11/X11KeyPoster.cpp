#include "Platform/X11/X11KeyPoster.hpp"

#include "Platform/EventTap.hpp"
#include "Support/Unicode.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

namespace orv {
namespace {

// The modifiers a posted key's flags may ask for, in the order their left keys go down.
constexpr std::array<std::uint64_t, 4> kPostedModifiers{kControlFlag, kOptionFlag, kShiftFlag, kCommandFlag};

// The key of the paste chord, Command-V.
constexpr std::uint16_t kVKey = 9;

bool isPasteKeyDown(const PostedKeyEvent& event) {
    return event.isDown && event.keyCode == kVKey && (event.flags & kCommandFlag) != 0;
}

// While the program's keys go out the server serves no other client: another XTEST client's keys go through the
// device the program posts through, where no hold of a keyboard can keep them back, and would land among them. Only
// the program's own connection may be used meanwhile. With the user's keyboards held too, nothing anyone else does acts
// until it ends.
class OtherClientsWait {
public:
    // For keys that type text, a changed keyboard map is read before the grab, and the keyboard's state they depend on
    // first thing in it, so that its answer is the only one others wait for: every later check in the grab finds the
    // server has answered everything asked already.
    OtherClientsWait(X11Connection& connection, X11TextTyping& typing, X11RawInputs& inputs, bool typesText,
                     bool usersKeyboardsHeld)
        : connection_(connection), typing_(typing), inputs_(inputs) {
        if (typesText) {
            typing.mapReady();
        }
        if (usersKeyboardsHeld) {
            inputs.othersKeptOutFrom(NextRequest(connection.display()));
        }
        XGrabServer(connection.display());
        if (typesText) {
            typing.readStateAhead();
        }
    }
    ~OtherClientsWait() {
        typing_.forgetStateAhead();
        inputs_.othersServedAgain();
        XUngrabServer(connection_.display());
        connection_.flush();
    }
    OtherClientsWait(const OtherClientsWait&) = delete;
    OtherClientsWait& operator=(const OtherClientsWait&) = delete;

private:
    X11Connection& connection_;
    X11TextTyping& typing_;
    X11RawInputs& inputs_;
};

bool typesText(const std::vector<PostedKeyEvent>& events) {
    return std::ranges::any_of(events, [](const PostedKeyEvent& event) { return event.isDown && !event.text.empty(); });
}

}  // namespace

X11KeyPoster::X11KeyPoster(X11Connection& connection, X11RawInputs& inputs, const X11KeyCodes& keyCodes,
                           X11NewKeymaps& newKeymaps, Scheduler& scheduler, ObserveClipboardTaken observeClipboardTaken)
    : connection_(connection),
      inputs_(inputs),
      keyCodes_(keyCodes),
      scheduler_(scheduler),
      observeClipboardTaken_(std::move(observeClipboardTaken)),
      hold_(connection, inputs),
      typing_(connection, newKeymaps, scheduler, [this](unsigned keyCode, bool press) { postKey(keyCode, press); }) {}

X11KeyPoster::~X11KeyPoster() {
    for (const auto& pending : {waitLimit_, holdEnd_, pasteWaitLimit_, pasteInsertion_}) {
        if (pending) {
            pending->cancel();
        }
    }
}

std::optional<PostedKeyEvent> X11KeyPoster::makeKeyEvent(std::uint16_t keyCode, bool isDown) {
    if (!keyCodes_.xKeyCode(keyCode)) {
        return std::nullopt;
    }
    PostedKeyEvent event;
    event.keyCode = keyCode;
    event.isDown = isDown;
    return event;
}

void X11KeyPoster::post(std::span<const PostedKeyEvent> events, DeliveryObserver delivered, AfterKeys afterKeys) {
    post(Run{{events.begin(), events.end()}, std::move(delivered), std::move(afterKeys)});
}

void X11KeyPoster::post(Run run) {
    if (awaitingPaste_ || awaitingMap_ || droppingTurn_) {
        waiting_.push_back(std::move(run));
        return;
    }
    if (!waiting_.empty() || (!holdEnd_ && othersHoldModifiers())) {
        waitForRelease(std::move(run));
        return;
    }
    // Taking the keyboards asks the server several things; other clients need not wait for those answers.
    const bool heldBefore = holdEnd_ != nullptr;
    const bool held = heldBefore || holdKeyboards();
    Sent sent = Sent::notWhole;
    {
        const OtherClientsWait othersWait(connection_, typing_, inputs_, typesText(run.events), held);
        if (turnSent_ || mayStartTurn(heldBefore, held)) {
            sent = send(run);
            turnSent_ = true;
        } else {
            droppingTurn_ = true;
        }
    }
    if (droppingTurn_) {
        waiting_.push_back(std::move(run));
        return;
    }
    if (sent == Sent::onceTheMapIsTakenIn) {
        waiting_.push_back(std::move(run));
        awaitMapTakenIn();
        return;
    }
    reportOnceHandled(std::move(run), sent == Sent::whole);
}

bool X11KeyPoster::mayStartTurn(bool heldBefore, bool held) {
    if (!heldBefore) {
        // The user may have typed on right before the hold: that key is at the application, and the keys of this
        // turn were meant for the text as it was.
        return held && !inputs_.othersPressedUnread();
    }
    if (usersKeysHolds_ > 0) {
        // Held for work the user saw finish: what they type meanwhile is meant to follow it.
        return true;
    }
    // Held since catching up with the user, which read every key typed before: a key typed since on a keyboard the
    // hold does not keep, another XTEST client's, has reached the application first.
    return !inputs_.othersPressedUnread([this](int device) { return !hold_.holds(device); });
}

bool X11KeyPoster::typesOnKeys(std::u16string_view text) {
    return typing_.hasKeysFor(unicode::scalars(unicode::fromUtf16Units(text)));
}

std::optional<std::vector<std::u16string>> X11KeyPoster::typingParts(std::u16string_view text) {
    auto parts = typing_.parts(unicode::scalars(unicode::fromUtf16Units(text)));
    if (!parts) {
        return std::nullopt;
    }
    std::vector<std::u16string> units(parts->size());
    for (std::size_t i = 0; i < parts->size(); ++i) {
        for (const char32_t character : (*parts)[i]) {
            unicode::appendUtf16(units[i], character);
        }
    }
    return units;
}

void X11KeyPoster::catchUpWithUser() {
    if (mayHoldNow()) {
        if (holdKeyboards()) {
            // A hold not yet over may keep keys the program has seen already: what it decides on them follows them.
            hold_.passOnTypedSoFar();
        } else {
            // The user's key read below is likely still down: the keys of this turn wait for its release.
            cancelTurnEnd();
        }
    }
    XSync(connection_.display(), False);
    connection_.dispatchPending();
}

Subscription X11KeyPoster::holdUsersKeys() {
    // Under a hold already out, the keys it keeps belong after what that hold is for.
    if (usersKeysHolds_ == 0) {
        catchUpWithUser();
        // The user's key read just now may be down still: the hold needs it read.
        if (!holdEnd_ && mayHoldNow() && !holdKeyboards()) {
            cancelTurnEnd();
        }
        if (!holdEnd_) {
            return {};
        }
    }
    ++usersKeysHolds_;
    return Subscription([this, alive = std::weak_ptr(alive_)] {
        if (alive.lock()) {
            holdEnded();
        }
    });
}

void X11KeyPoster::holdEnded() {
    if (--usersKeysHolds_ > 0 || !holdEnd_ || awaitingPaste_) {
        return;
    }
    // The turn the keyboards were held in may be over: this one ends the hold instead, after what it posts.
    scheduleTurnEnd();
}

bool X11KeyPoster::mayHoldNow() const {
    return !awaitingPaste_ && waiting_.empty() && !othersHoldModifiers();
}

void X11KeyPoster::waitForRelease(Run run) {
    waiting_.push_back(std::move(run));
    if (releases_.isActive()) {
        return;
    }
    releases_ = inputs_.observe([this](const X11RawInput& input) {
        if (typesOn(input)) {
            dropWaiting();
        } else if (!othersHoldModifiers()) {
            sendWaiting();
        }
    });
    waitLimit_ = scheduler_.schedule(kLongestWaitForRelease, [this, alive = std::weak_ptr(alive_)] {
        if (alive.lock()) {
            sendWaiting();
        }
    });
}

bool X11KeyPoster::othersHoldModifiers() const {
    return std::ranges::any_of(inputs_.othersKeysDown(), [this](const auto& key) {
        const auto macKeyCode = keyCodes_.macKeyCode(key.second);
        return !macKeyCode || X11KeyCodes::modifierFlag(*macKeyCode) != 0;
    });
}

bool X11KeyPoster::typesOn(const X11RawInput& input) const {
    if (input.own || input.kind != X11RawInput::Kind::keyPress) {
        return false;
    }
    const auto macKeyCode = keyCodes_.macKeyCode(input.detail);
    return !macKeyCode || X11KeyCodes::modifierFlag(*macKeyCode) == 0;
}

void X11KeyPoster::stopWaitingForRelease() {
    releases_.reset();
    if (waitLimit_) {
        waitLimit_->cancel();
        waitLimit_.reset();
    }
}

void X11KeyPoster::dropWaiting() {
    stopWaitingForRelease();
    // Only the releases of keys whose press went out before the wait still go, so that no key stays down.
    std::set<std::uint16_t> pressedWhileWaiting;
    std::vector<PostedKeyEvent> releases;
    const std::deque<Run> dropped = std::exchange(waiting_, {});
    for (const Run& run : dropped) {
        for (const PostedKeyEvent& event : run.events) {
            if (event.isDown) {
                pressedWhileWaiting.insert(event.keyCode);
            } else if (pressedWhileWaiting.erase(event.keyCode) == 0) {
                releases.push_back(event);
            }
        }
    }
    for (const PostedKeyEvent& release : releases) {
        send(release);
    }
    connection_.flush();
    for (const Run& run : dropped) {
        report(run, false);
    }
}

void X11KeyPoster::sendWaiting() {
    stopWaitingForRelease();
    std::vector<Sent> sent;
    const bool held = holdKeyboards();
    {
        const OtherClientsWait othersWait(
            connection_, typing_, inputs_,
            std::ranges::any_of(waiting_, [](const Run& run) { return typesText(run.events); }), held);
        // The user may have typed on right after the release, before the hold: that key is at the application, and
        // so is every key this turn may still post.
        if (!held || inputs_.othersPressedUnread()) {
            droppingTurn_ = true;
        } else {
            for (const Run& run : waiting_) {
                sent.push_back(send(run));
                if (sent.back() == Sent::onceTheMapIsTakenIn) {
                    break;
                }
            }
            turnSent_ = true;
        }
    }
    if (droppingTurn_) {
        dropWaiting();
        return;
    }
    std::deque<Run> gone = std::exchange(waiting_, {});
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (sent[i] == Sent::onceTheMapIsTakenIn) {
            waiting_.assign(std::make_move_iterator(gone.begin() + static_cast<std::ptrdiff_t>(i)),
                            std::make_move_iterator(gone.end()));
            awaitMapTakenIn();
            return;
        }
        reportOnceHandled(std::move(gone[i]), sent[i] == Sent::whole);
    }
}

void X11KeyPoster::awaitMapTakenIn() {
    awaitingMap_ = true;
    typing_.whenHandled([this, alive = std::weak_ptr(alive_)](bool takenIn) {
        if (alive.lock()) {
            mapTakenIn(takenIn);
        }
    });
}

void X11KeyPoster::mapTakenIn(bool takenIn) {
    awaitingMap_ = false;
    if (takenIn) {
        // Still under the turn's hold: the user's keys come after these.
        postWaiting();
    } else {
        // The application may look the keys up on the map as it was, and type nothing or something else.
        dropWaiting();
    }
    if (!awaitingMap_ && holdEnd_) {
        scheduleTurnEnd();
    }
}

void X11KeyPoster::report(const Run& run, bool delivered) {
    if (run.delivered) {
        run.delivered(delivered);
    }
}

void X11KeyPoster::reportOnceHandled(Run run, bool sent) {
    if (!run.delivered || !sent) {
        report(run, false);
        return;
    }
    // A key typed on a keycode lent for the moment has reached the text only once the application has read it.
    typing_.whenHandled([delivered = std::move(run.delivered), sent](bool handled) { delivered(sent && handled); });
}

bool X11KeyPoster::holdKeyboards() {
    if (holdEnd_) {
        return true;
    }
    const bool held = hold_.hold();
    if (held) {
        // Only modifiers are waited for; any other key still down comes up now, at the application too.
        hold_.releaseAtThePostingMaster(inputs_.othersKeysDown());
    }
    scheduleTurnEnd();
    return held;
}

void X11KeyPoster::scheduleTurnEnd() {
    if (holdEnd_) {
        holdEnd_->cancel();
    }
    // Every key the program posts in this turn is sent by then, and the server handles the release after
    // them.
    holdEnd_ = scheduler_.schedule(0, [this, alive = std::weak_ptr(alive_)] {
        if (alive.lock()) {
            turnEnded();
        }
    });
}

void X11KeyPoster::cancelTurnEnd() {
    holdEnd_->cancel();
    holdEnd_.reset();
}

void X11KeyPoster::turnEnded() {
    if (awaitingMap_) {
        // The turn goes on once the application has taken in the keycodes lent for it.
        return;
    }
    turnSent_ = false;
    if (std::exchange(droppingTurn_, false)) {
        dropWaiting();
    }
    if (paste_ == Paste::none) {
        if (usersKeysHolds_ == 0) {
            releaseHold();
        }
        return;
    }
    if (paste_ == Paste::inserted) {
        pasteSettled();
        return;
    }
    awaitingPaste_ = true;
    pasteWaitLimit_ = scheduler_.schedule(kLongestWaitForPaste, [this, alive = std::weak_ptr(alive_)] {
        if (alive.lock()) {
            pasteSettled();
        }
    });
}

void X11KeyPoster::watchForPasteTaken() {
    paste_ = Paste::untaken;
    clipboardTaken_ = observeClipboardTaken_([this, alive = std::weak_ptr(alive_)] {
        if (paste_ != Paste::untaken) {
            return;
        }
        paste_ = Paste::taken;
        // The answer is on its way; the application inserts the text once it has read it.
        pasteInsertion_ = scheduler_.schedule(kTimeToInsertPaste, [this, alive] {
            if (!alive.lock() || paste_ != Paste::taken) {
                return;
            }
            paste_ = Paste::inserted;
            if (awaitingPaste_) {
                pasteSettled();
            }
        });
    });
}

void X11KeyPoster::pasteSettled() {
    paste_ = Paste::none;
    awaitingPaste_ = false;
    clipboardTaken_.reset();
    for (auto* pending : {&pasteWaitLimit_, &pasteInsertion_}) {
        if (*pending) {
            (*pending)->cancel();
            pending->reset();
        }
    }
    if (usersKeysHolds_ == 0) {
        releaseHold();
    }
    // The user's keys held meanwhile are out, unless a hold goes on; the program's own that waited follow them.
    postWaiting();
}

void X11KeyPoster::postWaiting() {
    std::deque<Run> waiting = std::exchange(waiting_, {});
    for (Run& run : waiting) {
        post(std::move(run));
    }
}

void X11KeyPoster::releaseHold() {
    holdEnd_.reset();
    hold_.release();
}

X11KeyPoster::Sent X11KeyPoster::send(const Run& run) {
    bool whole = true;
    {
        const X11TextTyping::Run typingRun(typing_);
        // The run goes whole or not at all: Backspaces sent ahead of text that cannot follow would only erase.
        std::u32string text;
        for (const PostedKeyEvent& event : run.events) {
            if (event.isDown) {
                text += unicode::scalars(unicode::fromUtf16Units(event.text));
            }
        }
        switch (typing_.prepare(text, hold_.heldKeyboardsOfThePostingMaster())) {
            case X11TextTyping::Readiness::ready: break;
            case X11TextTyping::Readiness::lentForIt: return Sent::onceTheMapIsTakenIn;
            case X11TextTyping::Readiness::untypeable: return Sent::notWhole;
        }
        for (const PostedKeyEvent& event : run.events) {
            whole = send(event) && whole;
        }
    }
    // Still while no other client is served and the user's keyboards are held.
    if (whole && run.afterKeys) {
        run.afterKeys();
    }
    return whole ? Sent::whole : Sent::notWhole;
}

bool X11KeyPoster::send(const PostedKeyEvent& event) {
    if (!event.isDown && typedAsText_.erase(event.keyCode) > 0) {
        return true;
    }
    if (isPasteKeyDown(event)) {
        // The application may ask for the text before this turn ends.
        watchForPasteTaken();
    }
    const std::uint64_t modifierFlag = X11KeyCodes::modifierFlag(event.keyCode);
    if (modifierFlag != 0) {
        ownModifiers_ = event.isDown ? ownModifiers_ | modifierFlag : ownModifiers_ & ~modifierFlag;
        sendKey(event.keyCode, event.isDown);
        return true;
    }
    std::vector<std::uint16_t> extraModifiers;
    if (event.isDown) {
        for (const std::uint64_t modifier : kPostedModifiers) {
            if ((event.flags & modifier) != 0 && (ownModifiers_ & modifier) == 0) {
                extraModifiers.push_back(*X11KeyCodes::leftKey(modifier));
            }
        }
    }
    for (const std::uint16_t modifier : extraModifiers) {
        sendKey(modifier, true);
    }
    bool typed = true;
    if (event.isDown && !event.text.empty()) {
        typedAsText_.insert(event.keyCode);
        typed = typing_.type(unicode::scalars(unicode::fromUtf16Units(event.text)));
    } else {
        sendKey(event.keyCode, event.isDown);
    }
    for (auto modifier = extraModifiers.rbegin(); modifier != extraModifiers.rend(); ++modifier) {
        sendKey(*modifier, false);
    }
    return typed;
}

void X11KeyPoster::sendKey(std::uint16_t macKeyCode, bool press) {
    if (const auto keyCode = keyCodes_.xKeyCode(macKeyCode)) {
        postKey(*keyCode, press);
    }
}

void X11KeyPoster::postKey(unsigned keyCode, bool press) {
    if (press) {
        hold_.letGoOfPassedOn(keyCode);
    }
    inputs_.expectOwnEvent();
    XTestFakeKeyEvent(connection_.display(), keyCode, press ? True : False, CurrentTime);
}

}  // namespace orv
