#pragma once

#include "Platform/KeyEventPosting.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11KeyCodes.hpp"
#include "Platform/X11/X11KeyboardHold.hpp"
#include "Platform/X11/X11NewKeymaps.hpp"
#include "Platform/X11/X11RawInputs.hpp"
#include "Platform/X11/X11TextTyping.hpp"
#include "Support/Scheduler.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace orv {

// Posts keys through XTEST, on the connection the raw inputs come from, so that they count as the
// program's own. A key down that carries text types the text instead of the key, and its key up is left
// out. Modifier flags without their keys held are pressed around the key.
//
// The keys of one main-queue turn go out while the user's keyboards are held, so that what the user types
// meanwhile reaches the application after them. Other XTEST clients (on-screen keyboards, remote desktops,
// dictation, xdotool) type through the very device the program posts through, which no hold can keep back: each
// run goes out while the server takes no other client's request, so none of their keys comes between its keys. While
// someone holds a modifier down the keys wait for its release, since it would change what ours type. Any other key
// the user still holds (the Space that ended the word) comes up at the start of the hold instead: the server drops
// a press of a key already down, and waiting for a person to lift a finger would hold the correction back for as
// long as the key is held. Keys that wait are meant for the text as it was; once the user types another key
// meanwhile they are dropped, and whoever posted them hears so. A run whose text needs keycodes lent to it waits
// too, still under its turn's hold, until the application has taken in the change of the map that lent them.
//
// A paste is not done when its keys are: the application asks the clipboard's owner for the text and inserts it
// when the answer comes, a few milliseconds later, and some applications handle the keys that arrive meanwhile
// first. So after the paste keys (Command-V, which is Ctrl+V here) the hold lasts until the application has
// asked for the program's text and had a moment to insert it, or for a little longer at most, and the
// program's next keys wait with it. Main thread only.
class X11KeyPoster final : public KeyEventPosting {
public:
    // Subscribes to another application taking what the program put on the clipboard.
    using ObserveClipboardTaken = std::function<Subscription(std::function<void()>)>;

    // A modifier held longer than this no longer keeps the program's keys waiting.
    static constexpr TimeInterval kLongestWaitForRelease = 1.0;
    // An application that has not asked for the pasted text by then is not waited for any longer.
    static constexpr TimeInterval kLongestWaitForPaste = 0.3;
    // From an application's asking for the text to its having inserted it: the answer travels through the X
    // server, and the application reads it before it handles the keys that come after.
    static constexpr TimeInterval kTimeToInsertPaste = 0.01;

    X11KeyPoster(X11Connection& connection, X11RawInputs& inputs, const X11KeyCodes& keyCodes,
                 X11NewKeymaps& newKeymaps, Scheduler& scheduler, ObserveClipboardTaken observeClipboardTaken);
    ~X11KeyPoster() override;

    std::optional<PostedKeyEvent> makeKeyEvent(std::uint16_t keyCode, bool isDown) override;
    using KeyEventPosting::post;
    void post(std::span<const PostedKeyEvent> events, DeliveryObserver delivered, AfterKeys afterKeys) override;
    // Every character the keyboard map has in one of its groups.
    bool typesOnKeys(std::u16string_view text) override;
    std::optional<std::vector<std::u16string>> typingParts(std::u16string_view text) override;
    // A key the user typed reaches the application and the program's raw watch at once, and the program may
    // not have read it yet: the keyboards are held from here on, and every key the server has handled
    // already is handed to the program's observers now; keys a hold kept, which the program has seen, reach the
    // application first. While someone holds a modifier down nothing is held: the keys go out once it is released.
    void catchUpWithUser() override;
    // Holds the keyboards past the end of the turn, until the last hold returned ends; the keys typed meanwhile
    // then go out after the program's, and after the application has taken a paste among them. An empty hold while
    // someone holds a modifier down, or the program's keys wait for that, or a key just read is still down.
    Subscription holdUsersKeys() override;

private:
    struct Run {
        std::vector<PostedKeyEvent> events;
        DeliveryObserver delivered;
        AfterKeys afterKeys;
    };

    void post(Run run);
    void waitForRelease(Run run);
    // A key press of someone else's that types, a modifier's does not.
    bool typesOn(const X11RawInput& input) const;
    // Someone holds down a modifier, or a key the program cannot tell from one.
    bool othersHoldModifiers() const;
    // Nothing makes the program's keys wait: no paste still to be taken, none of its keys waiting, no modifier down.
    bool mayHoldNow() const;
    void stopWaitingForRelease();
    void dropWaiting();
    void sendWaiting();
    // The waiting runs, the first of them one that keycodes were lent to, go on once the application has taken the
    // change of the map in, in the turn they were meant for.
    void awaitMapTakenIn();
    void mapTakenIn(bool takenIn);
    static void report(const Run& run, bool delivered);
    // Once the application has handled the keys the run typed on keycodes lent for the moment.
    void reportOnceHandled(Run run, bool sent);
    // Before the first run of a turn goes out, while no other client is served: whether the text the run is meant for
    // is still as it was, the user's last key read and none typed since. `heldBefore` when the keyboards were held
    // before this run came, `held` whether they are held now.
    bool mayStartTurn(bool heldBefore, bool held);
    // Holds the keyboards until the end of this turn. False when the user pressed a key right before that may still
    // be down: nothing is held then.
    bool holdKeyboards();
    // The turn ends after what is posted now; an end still pending gives way to it.
    void scheduleTurnEnd();
    void cancelTurnEnd();
    void holdEnded();
    // At the end of the turn the keys went out in: the hold ends, unless a paste is still to be taken.
    void turnEnded();
    void watchForPasteTaken();
    void pasteSettled();
    // Posts the runs that waited, in order; those that must wait still are queued again.
    void postWaiting();
    void releaseHold();
    enum class Sent {
        whole,
        // A key of it could not be typed.
        notWhole,
        // None of it yet: keycodes were lent to its text, and it goes once the application has taken them in.
        onceTheMapIsTakenIn,
    };
    // Sends the run, and what goes right behind its keys.
    Sent send(const Run& run);
    bool send(const PostedKeyEvent& event);
    void sendKey(std::uint16_t macKeyCode, bool press);
    void postKey(unsigned keyCode, bool press);

    X11Connection& connection_;
    X11RawInputs& inputs_;
    const X11KeyCodes& keyCodes_;
    Scheduler& scheduler_;
    ObserveClipboardTaken observeClipboardTaken_;
    X11KeyboardHold hold_;
    X11TextTyping typing_;
    std::deque<Run> waiting_;
    Subscription releases_;
    std::shared_ptr<Cancellable> waitLimit_;
    // Set while the keyboards are held; a pending end of the turn, or one that ran while holds were out.
    std::shared_ptr<Cancellable> holdEnd_;
    // The holds handed out and not yet ended: the keyboards stay held until the last ends.
    int usersKeysHolds_ = 0;
    // Where the paste of the paste keys posted last is: sent, asked for by the application, inserted.
    enum class Paste { none, untaken, taken, inserted };
    Paste paste_ = Paste::none;
    Subscription clipboardTaken_;
    std::shared_ptr<Cancellable> pasteInsertion_;
    // The user typed on before this turn's hold began: its keys are dropped once it ends.
    bool droppingTurn_ = false;
    // A run of this turn has gone out: the text has moved on with it, and the turn's later runs follow it whatever
    // the user typed meanwhile.
    bool turnSent_ = false;
    // Since the end of the paste keys' turn: the program's own keys wait too.
    bool awaitingPaste_ = false;
    // Since keycodes were lent to a run of this turn: it waits, and the program's keys after it too.
    bool awaitingMap_ = false;
    std::shared_ptr<Cancellable> pasteWaitLimit_;
    // Keys whose down typed text, so their up has nothing to release.
    std::set<std::uint16_t> typedAsText_;
    // The modifier flags of the modifier keys the program's own events hold down.
    std::uint64_t ownModifiers_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
