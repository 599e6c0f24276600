#pragma once

#include "Platform/X11/X11ApplicationPing.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11NewKeymaps.hpp"
#include "Support/Scheduler.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct _XkbDesc;
struct _XkbMapNotifyEvent;

namespace orv {

// Types any text through key presses. A character the keyboard map has in the selected group is typed on
// its key, with Shift for the second level; one of another group on its key there, with that group latched
// for the one key; any other goes on a keycode the map leaves empty, lent to it for a while. Locking
// another group for a character would read, to every client, as the user changing input sources; a latch
// lasts for the next key alone, and applications read the key's group from the key event itself.
//
// An application reads a key's character off the map when it handles the key, which may be well after the key was
// sent, and Xlib reads the map anew as soon as a change of it arrives, before the keys sent ahead of the change are
// handled. So a lent keycode keeps its character until the application has said it handled every key typed on it
// (X11ApplicationPing), and only then may it be lent to another character or given back; the keycodes a run needs
// are lent ahead of its keys, in one change of the map, and the keys go once the application has said it took that
// change in. A text that needs a lent keycode goes only to an application that can say so. Main thread only.
class X11TextTyping {
public:
    // Posts one key press or release; the caller tags it as the program's own.
    using KeyPoster = std::function<void(unsigned keyCode, bool press)>;

    // How long a lent keycode stays lent once the application has handled its last key: the same character typed
    // again meanwhile needs no change of the map, which every client reads anew.
    static constexpr TimeInterval kBorrowedKeyLifetime = 0.2;
    // The most characters one run types. The run goes out while the server serves no other client, and every other
    // client waits for as long as the server takes to work through its keys and hand them out, which a busy machine
    // stretches several times over. On an idle one a shorter run costs no speed: the application, not the run, sets
    // the pace.
    static constexpr std::size_t kMostCharactersInARun = 32;

    X11TextTyping(X11Connection& connection, X11NewKeymaps& newKeymaps, Scheduler& scheduler, KeyPoster postKey);
    ~X11TextTyping();
    X11TextTyping(const X11TextTyping&) = delete;
    X11TextTyping& operator=(const X11TextTyping&) = delete;

    // What a run's text needs before its keys may go.
    enum class Readiness {
        // Nothing: every key it types has its character in the map the application has.
        ready,
        // Keycodes were lent to it just now, and the application must take the change of the map in first: Xlib drops
        // a change that arrives while it reads the map for an earlier one, and Tk looks a key up as it reads it from
        // the server, before it handles the changes that came ahead of the key. whenHandled() says when it has.
        lentForIt,
        // It cannot be typed whole.
        untypeable,
    };
    // Before the first key of a run, for all the text the run types: whether it can be typed whole, every character
    // having a keysym, and those no group has finding keycodes to be lent to them and an application that can say it
    // has handled them; if so, lends those keycodes, on the held keyboards of the master too. Asks where the focus is
    // when one needs a lent keycode.
    Readiness prepare(std::u32string_view text, const std::vector<int>& heldKeyboards);
    // False when a character could not be typed; the others are typed all the same. A text that must go whole is
    // prepared first.
    bool type(std::u32string_view text);
    // While it lives, the texts typed go out as one run of keys with no other client's request among them, so
    // nothing but those keys changes the keyboard's state: it is asked for once, not for each text. At its end the
    // application is asked to say when it has handled the keys typed on lent keycodes.
    class Run {
    public:
        explicit Run(X11TextTyping& typing) : typing_(typing) { typing_.inRun_ = true; }
        ~Run() { typing_.endRun(); }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        X11TextTyping& typing_;
    };
    // Reads the map again when it changed; false while there is none. Before the server is grabbed, so that other
    // clients need not wait for a whole map.
    bool mapReady();
    // Right after the server is grabbed, before anything else is asked: the keyboard's state for the next run, so that
    // it is the one answer other clients wait for. Forgotten at the end of the grab.
    void readStateAhead();
    void forgetStateAhead() { aheadState_.reset(); }
    // Hears true once the application has handled every key typed so far on a lent keycode, and every change of the
    // map that lent one, at once when none waits; false when it did not say so in time.
    void whenHandled(std::function<void(bool handled)> handled);
    // Whether every character of the text is on a key of some group, so that no keycode has to be borrowed.
    bool hasKeysFor(std::u32string_view text);
    // The text cut into the parts runs type one after another, each once the keys of the one before have been
    // handled: at most kMostCharactersInARun characters, and no more characters without a key than there are
    // keycodes to lend. None when a character cannot be typed at all.
    std::optional<std::vector<std::u32string>> parts(std::u32string_view text);

private:
    struct Key {
        unsigned keyCode = 0;
        bool shifted = false;
        // How far the group to latch for the key is from the selected one; 0 for none.
        int groupLatch = 0;
    };
    struct BorrowedKey {
        unsigned keyCode = 0;
        unsigned long keysym = 0;
        // The number of the last press of it (see uses_).
        std::uint64_t lastUse = 0;
        // Its time is up: it goes back as soon as its last press has been handled.
        bool due = false;
        std::shared_ptr<Cancellable> lifetime;
        // Keyboards it was lent on while held, which the master's change did not reach.
        std::set<int> heldKeyboards;
    };
    // The application was asked to say it handled the presses up to this one.
    struct Question {
        std::uint64_t upTo = 0;
        std::optional<bool> answered;
    };
    struct Waiter {
        std::uint64_t upTo = 0;
        std::uint64_t unansweredBefore = 0;
        std::function<void(bool)> handled;
    };

    struct KeyboardState {
        int group = 0;
        // The locked and latched modifiers.
        unsigned modifiers = 0;
    };
    // What the next key typed meets: read now, or once a run.
    KeyboardState state();
    void loadMap();
    bool changesOnlySpareKeys(const _XkbMapNotifyEvent& change) const;
    // A key of the group that types the symbol with these locked modifiers, as it is or with Shift.
    std::optional<Key> findKey(unsigned long keysym, int group, unsigned locked) const;
    // The key in the selected group or, failing that, in another one, latched.
    std::optional<Key> findKeyInAnyGroup(unsigned long keysym, int group, unsigned locked) const;
    // The keysyms of the text that no group has a key for; none when a character has no keysym.
    std::optional<std::vector<unsigned long>> keysymsWithoutKeys(std::u32string_view text);
    // The keycode free for the symbol: one lent to it already, one never lent, or the one lent longest ago whose keys
    // have been handled; none when all are lent to keys the application may still have to read.
    std::optional<unsigned> keyCodeFor(unsigned long keysym) const;
    bool isFree(const BorrowedKey& borrowed) const { return borrowed.lastUse <= handledUpTo_; }
    // The application the run's lent keys go to, read once a run.
    std::optional<X11Window> runApplication();
    std::optional<unsigned> borrowKey(unsigned long keysym);
    // Gives the keycodes (one at least) the characters borrowed_ has for them, in one change of the map; false, with
    // the keycodes given back, when the map could not be changed.
    bool lendTogether(const std::vector<unsigned>& keyCodes, const std::vector<int>& heldKeyboards);
    // Sets the keycodes of the device's map to their characters, or to none, in one change of it.
    bool setKeyCodes(unsigned device, const std::vector<unsigned>& keyCodes, bool lend);
    bool isOwnChange(unsigned long serial);
    void scheduleGiveBack(BorrowedKey& borrowed);
    void giveBack(unsigned keyCode);
    void press(const Key& key);
    void endRun();
    void answered(std::uint64_t upTo, bool inTime);

    X11Connection& connection_;
    Scheduler& scheduler_;
    KeyPoster postKey_;
    X11ApplicationPing ping_;
    _XkbDesc* map_ = nullptr;
    bool mapChanged_ = true;
    Subscription mapChanges_;
    Subscription newKeymaps_;
    unsigned shiftKey_ = 0;
    // The most groups any key has.
    int groupCount_ = 1;
    // Keycodes without symbols in the map as first read, in the order they are lent out first.
    std::vector<unsigned> spareKeys_;
    std::map<unsigned, BorrowedKey> borrowed_;
    // The serials of the requests that lent keycodes, whose reports of a change of the map are the program's own.
    std::deque<unsigned long> ownMapChanges_;
    bool inRun_ = false;
    // The state as read for the run being typed.
    std::optional<KeyboardState> runState_;
    // Read at the start of the grab, for the first run in it.
    struct ReadState {
        KeyboardState state;
        bool latched = false;
    };
    std::optional<ReadState> aheadState_;
    std::optional<std::optional<X11Window>> runApplication_;
    // Presses of lent keycodes so far, those the application was asked about, and those it has handled (or was given
    // up on: a key is not kept lent for an application that does not answer).
    std::uint64_t uses_ = 0;
    std::uint64_t askedUpTo_ = 0;
    std::uint64_t handledUpTo_ = 0;
    // In the order asked; the application answers in that order, and one answer covers what was asked before.
    std::deque<Question> questions_;
    std::uint64_t unanswered_ = 0;
    std::vector<Waiter> waiters_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
