#pragma once

#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11NewKeymaps.hpp"
#include "Support/Scheduler.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct _XkbDesc;
struct _XkbMapNotifyEvent;

namespace orv {

// Types any text through key presses. A character the keyboard map has in the selected group is typed on
// its key, with Shift for the second level; one of another group on its key there, with that group latched
// for the one key; any other goes on a keycode the map leaves empty, mapped to it for a while. Locking
// another group for a character would read, to every client, as the user changing input sources; a latch
// lasts for the next key alone, and applications read the key's group from the key event itself. Main
// thread only.
class X11TextTyping {
public:
    // Posts one key press or release; the caller tags it as the program's own.
    using KeyPoster = std::function<void(unsigned keyCode, bool press)>;

    X11TextTyping(X11Connection& connection, X11NewKeymaps& newKeymaps, Scheduler& scheduler, KeyPoster postKey);
    ~X11TextTyping();
    X11TextTyping(const X11TextTyping&) = delete;
    X11TextTyping& operator=(const X11TextTyping&) = delete;

    // False when a character could not be typed: no symbol of X has it, or no keycode is left to map it to.
    bool type(std::u32string_view text);
    // While it lives, the texts typed go out as one run of keys with no other client's request among them, so
    // nothing but those keys changes the keyboard's state: it is asked for once, not for each text.
    class Run {
    public:
        explicit Run(X11TextTyping& typing) : typing_(typing) { typing_.inRun_ = true; }
        ~Run() {
            typing_.inRun_ = false;
            typing_.runState_.reset();
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        X11TextTyping& typing_;
    };
    // Whether every character of the text is on a key of some group, so that no keycode has to be borrowed.
    bool hasKeysFor(std::u32string_view text);

    // How long a borrowed keycode keeps its character: applications read the map when they handle the key,
    // which may be well after it was sent.
    static constexpr TimeInterval kBorrowedKeyLifetime = 0.2;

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
        std::shared_ptr<Cancellable> giveBack;
    };

    // Reads the map again when it changed; false while there is none.
    bool mapReady();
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
    std::optional<unsigned> borrowKey(unsigned long keysym);
    void scheduleGiveBack(BorrowedKey& borrowed);
    void giveBack(unsigned keyCode);
    void press(const Key& key);

    X11Connection& connection_;
    Scheduler& scheduler_;
    KeyPoster postKey_;
    _XkbDesc* map_ = nullptr;
    bool mapChanged_ = true;
    Subscription mapChanges_;
    Subscription newKeymaps_;
    unsigned shiftKey_ = 0;
    // The most groups any key has.
    int groupCount_ = 1;
    // Keycodes without symbols in the map as first read, in the order they are lent out.
    std::vector<unsigned> spareKeys_;
    std::size_t nextSpare_ = 0;
    std::map<unsigned, BorrowedKey> borrowed_;
    bool inRun_ = false;
    // The state as read for the run being typed.
    std::optional<KeyboardState> runState_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orv
