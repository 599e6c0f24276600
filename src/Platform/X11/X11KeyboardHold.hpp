#pragma once

#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11RawInputs.hpp"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace orv {

// Holds the user's keyboards while the program's own keys go out, and passes on what was typed meanwhile
// once they are let go, so that it reaches the application after the program's keys. The device the
// program posts through stays free.
//
// A held keyboard's keys come to the program: a grabbed device is cut off from its master keyboard, and
// the keys a server-side freeze would hold are let out to that device alone, where no ordinary application
// sees them. Main thread only.
class X11KeyboardHold {
public:
    X11KeyboardHold(X11Connection& connection, X11RawInputs& inputs);
    ~X11KeyboardHold();
    X11KeyboardHold(const X11KeyboardHold&) = delete;
    X11KeyboardHold& operator=(const X11KeyboardHold&) = delete;

    // Nothing when already held. A keyboard another client has grabbed stays as it is. False, with the keyboards let
    // go, when the user holds a key down whose press or release the program has not read yet: holding on would keep
    // its release from the keyboard's master, which would then drop the user's next press of it.
    bool hold();
    // While held: each of these keys, by device and keycode, that a held keyboard of the posting device's master has
    // down comes up at that master now. The master would drop the program's press of a key it has down, and it
    // drops the keyboard's own release of it later in turn, so the application sees the key come up once. A key
    // another XTEST client (an on-screen keyboard, a remote desktop, xdotool) has down on the posting device itself
    // comes up there the same way: the device would take the program's press of it for a repeat of the key held.
    void releaseAtThePostingMaster(const std::set<std::pair<int, unsigned>>& keys);
    // Whether the hold keeps this device's keys from its master now.
    bool holds(int device) const;
    // The keyboards of the posting device's master that the hold keeps from it now: cut off from their master, they
    // do not follow changes of its map, and it takes theirs again at their next key.
    std::vector<int> heldKeyboardsOfThePostingMaster() const;
    // Lets the keyboards go and posts the keys they typed meanwhile, in order.
    void release();
    // Posts the keys typed on the held keyboards so far, in order, and keeps holding them.
    void passOnTypedSoFar();
    // Right before the posting device presses the key: one passed on and still down there would have the press
    // dropped, and the program would take the next key whose event carries that request's serial for its own.
    void letGoOfPassedOn(unsigned keyCode);

private:
    struct TypedKey {
        int device = 0;
        unsigned keyCode = 0;
        bool press = false;
    };
    // A bit for each keycode, set while the key is down at a master keyboard.
    using KeysDown = std::array<char, 32>;

    void receive(_XEvent& event, bool press);
    // Posts the keys typed on the held keyboards so far, in order.
    void passOnTyped();
    // The posting device keeps a key passed on down until its release is passed on too, and the server drops
    // a press of a key that device holds: the program's own key would be lost. A key released once the hold
    // was over came up on the user's keyboard alone; the posting device lets it go as soon as the program sees
    // that, and at the latest before the program's next keys.
    void releasePassedOnKeys();
    // The user released a key passed on at a keyboard of the posting device's master, which brought it up there.
    void forgetPassedOn(unsigned keyCode);
    // A key pressed before the hold and released during it: the release came to the program, and the keyboard's
    // master, cut off by the grab, has the key down still and would drop the user's next press of it.
    void releaseAtTheMaster(const TypedKey& release);
    // Before the server is grabbed to let the keyboards go: the answers are waited for while others are served still.
    void readKeysOfTheCutOffMasters();

    X11Connection& connection_;
    X11RawInputs& inputs_;
    bool holding_ = false;
    // A held keyboard, the master pointer its master keyboard is paired with, and the device keys posted for that
    // master go through.
    struct HeldKeyboard {
        int device = 0;
        int masterPointer = 0;
        int masterPosting = 0;
    };
    std::vector<HeldKeyboard> held_;
    // The pointer the program's core requests and posted keys go by, and the device keys are posted through.
    int clientPointer_ = 0;
    int postingDevice_ = 0;
    // Keys typed on the held keyboards.
    std::vector<TypedKey> typed_;
    // Releases the master is still to have, through a posting device that is itself held: they go once it is let go.
    std::vector<TypedKey> releasesOnceLetGo_;
    // While letting go, by master pointer: the keys down at each master of another pointer whose keyboards the hold
    // all cuts off, the device that posts for it too. No key reaches such a master until they are let go, so what was
    // read before holds then, but for the releases the program gives it.
    std::map<int, KeysDown> cutOffMastersKeysDown_;
    // Keys whose press was passed on and whose release was not, by keycode: the keyboard they were typed on, when that
    // is one of the posting device's master, whose own release of the key reaches the master too.
    std::map<unsigned, std::optional<int>> passedOnDown_;
    Subscription presses_;
    Subscription releases_;
    Subscription usersReleases_;
};

}  // namespace orv
