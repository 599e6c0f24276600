#include "Platform/X11/X11KeyboardHold.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <algorithm>

#include <array>
#include <string>

namespace orv {
namespace {

// XTEST posts through the test device of the master keyboard paired with the client's pointer, named
// after it: "Virtual core XTEST keyboard" for "Virtual core keyboard".
int postingDevice(const XIDeviceInfo* devices, int count, int pointer) {
    int masterKeyboard = 0;
    std::string masterName;
    for (int i = 0; i < count; ++i) {
        if (devices[i].deviceid == pointer) {
            masterKeyboard = devices[i].attachment;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (devices[i].deviceid == masterKeyboard) {
            masterName = devices[i].name;
        }
    }
    const std::string suffix = " keyboard";
    if (!masterName.ends_with(suffix)) {
        return 0;
    }
    const std::string testName = masterName.substr(0, masterName.size() - suffix.size()) + " XTEST keyboard";
    for (int i = 0; i < count; ++i) {
        if (devices[i].use == XISlaveKeyboard && devices[i].attachment == masterKeyboard &&
            testName == devices[i].name) {
            return devices[i].deviceid;
        }
    }
    return 0;
}

// A master keyboard's attachment is the master pointer it is paired with.
int masterPointer(const XIDeviceInfo* devices, int count, int masterKeyboard) {
    for (int i = 0; i < count; ++i) {
        if (devices[i].deviceid == masterKeyboard && devices[i].use == XIMasterKeyboard) {
            return devices[i].attachment;
        }
    }
    return 0;
}

Bool isKeyEvent(Display*, XEvent* event, XPointer xiOpcode) {
    return event->type == GenericEvent && event->xcookie.extension == *reinterpret_cast<int*>(xiOpcode) &&
                   (event->xcookie.evtype == XI_KeyPress || event->xcookie.evtype == XI_KeyRelease)
               ? True
               : False;
}

}  // namespace

X11KeyboardHold::X11KeyboardHold(X11Connection& connection, X11RawInputs& inputs)
    : connection_(connection), inputs_(inputs) {
    presses_ = connection.onInputEvent(XI_KeyPress, [this](XEvent& event) { receive(event, true); });
    releases_ = connection.onInputEvent(XI_KeyRelease, [this](XEvent& event) { receive(event, false); });
    usersReleases_ = inputs.observe([this](const X11RawInput& input) {
        // Released on the user's keyboard once the hold was over: the server would repeat the key the posting
        // device still holds, typing it again and again into the application, and drop the program's own press of it.
        if (holding_ || input.own || input.kind != X11RawInput::Kind::keyRelease) {
            return;
        }
        if (const auto passedOn = passedOnDown_.find(input.detail); passedOn != passedOnDown_.end()) {
            if (passedOn->second == input.device) {
                forgetPassedOn(input.detail);
            } else {
                letGoOfPassedOn(input.detail);
            }
            connection_.flush();
        }
    });
}

X11KeyboardHold::~X11KeyboardHold() {
    release();
    releasePassedOnKeys();
    connection_.flush();
}

void X11KeyboardHold::receive(XEvent& event, bool press) {
    const auto& key = *static_cast<const XIDeviceEvent*>(event.xcookie.data);
    if (holding_ && std::ranges::find(held_, key.deviceid, &HeldKeyboard::device) != held_.end()) {
        typed_.push_back({key.deviceid, static_cast<unsigned>(key.detail), press});
    }
}

bool X11KeyboardHold::hold() {
    if (holding_) {
        return true;
    }
    holding_ = true;
    Display* display = connection_.display();
    releasePassedOnKeys();
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
    if (devices == nullptr) {
        // The server did not answer with a device list; the keys are posted without holding the keyboards.
        return true;
    }
    XIGetClientPointer(display, None, &clientPointer_);
    const int posting = postingDevice(devices, count, clientPointer_);
    postingDevice_ = posting;
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    XISetMask(bits.data(), XI_KeyPress);
    XISetMask(bits.data(), XI_KeyRelease);
    // A grabbed device's raw events go to the grab alone; the raw inputs still need them.
    XISetMask(bits.data(), XI_RawKeyPress);
    XISetMask(bits.data(), XI_RawKeyRelease);
    XIEventMask mask{0, static_cast<int>(bits.size()), bits.data()};
    for (int i = 0; i < count; ++i) {
        const XIDeviceInfo& device = devices[i];
        if (device.use != XISlaveKeyboard || device.deviceid == posting) {
            continue;
        }
        mask.deviceid = device.deviceid;
        if (XIGrabDevice(display, device.deviceid, connection_.root(), CurrentTime, None, XIGrabModeAsync,
                         XIGrabModeAsync, False, &mask) == GrabSuccess) {
            const int pointer = masterPointer(devices, count, device.attachment);
            held_.push_back({device.deviceid, pointer, postingDevice(devices, count, pointer)});
        }
    }
    XIFreeDeviceInfo(devices);
    if (inputs_.othersHoldUnreadKeys()) {
        release();
        return false;
    }
    return true;
}

void X11KeyboardHold::releaseAtThePostingMaster(const std::set<std::pair<int, unsigned>>& keys) {
    for (const auto& [device, keyCode] : keys) {
        if (device == postingDevice_ && postingDevice_ != 0) {
            // The device has the key down itself: its release is all it takes, and the client's own release later
            // finds the key up and is dropped.
            inputs_.expectReplayedEvent();
            XTestFakeKeyEvent(connection_.display(), keyCode, False, CurrentTime);
            continue;
        }
        const auto keyboard = std::ranges::find(held_, device, &HeldKeyboard::device);
        if (keyboard != held_.end() && keyboard->masterPointer == clientPointer_) {
            releaseAtTheMaster({device, keyCode, false});
        }
    }
}

bool X11KeyboardHold::holds(int device) const {
    return std::ranges::find(held_, device, &HeldKeyboard::device) != held_.end();
}

std::vector<int> X11KeyboardHold::heldKeyboardsOfThePostingMaster() const {
    std::vector<int> keyboards;
    for (const HeldKeyboard& keyboard : held_) {
        if (keyboard.masterPointer == clientPointer_) {
            keyboards.push_back(keyboard.device);
        }
    }
    return keyboards;
}

void X11KeyboardHold::release() {
    if (!holding_) {
        return;
    }
    Display* display = connection_.display();
    // What the user typed goes out while the grabs still hold, so that a key typed meanwhile comes to the
    // program too and goes out behind it.
    passOnTyped();
    readKeysOfTheCutOffMasters();
    // A release that waits for another master's grabs to go must reach that master before the user can press the
    // key again: the master drops a press of a key it still has down, and the new press would be lost. Until then
    // the server takes no other client's request, so no key posted by one comes in between. Every client waits
    // meanwhile, for this one too when it waits for an answer: only the keys typed while the grabs went are asked for.
    const bool lendsMasters = std::ranges::any_of(
        held_, [this](const HeldKeyboard& keyboard) {
            return keyboard.masterPointer != 0 && keyboard.masterPointer != clientPointer_;
        });
    if (lendsMasters) {
        XGrabServer(display);
    }
    for (const HeldKeyboard& keyboard : held_) {
        XIUngrabDevice(display, keyboard.device, CurrentTime);
    }
    // A key typed while the grabs were let go came to the program still.
    passOnTyped();
    for (const TypedKey& key : std::exchange(releasesOnceLetGo_, {})) {
        releaseAtTheMaster(key);
    }
    if (lendsMasters) {
        XUngrabServer(display);
    }
    cutOffMastersKeysDown_.clear();
    held_.clear();
    holding_ = false;
    connection_.flush();
}

void X11KeyboardHold::passOnTypedSoFar() {
    if (holding_) {
        passOnTyped();
        connection_.flush();
    }
}

void X11KeyboardHold::passOnTyped() {
    Display* display = connection_.display();
    // Every key the grabs brought is here once the server has answered. Only those are taken: handing
    // out everything else could start another correction while this one ends.
    XSync(display, False);
    int opcode = connection_.xiOpcode();
    XEvent event;
    while (XCheckIfEvent(display, &event, isKeyEvent, reinterpret_cast<XPointer>(&opcode))) {
        if (XGetEventData(display, &event.xcookie)) {
            receive(event, event.xcookie.evtype == XI_KeyPress);
            XFreeEventData(display, &event.xcookie);
        }
    }
    for (const TypedKey& key : std::exchange(typed_, {})) {
        if (key.press) {
            letGoOfPassedOn(key.keyCode);
            const auto keyboard = std::ranges::find(held_, key.device, &HeldKeyboard::device);
            passedOnDown_[key.keyCode] =
                keyboard->masterPointer == clientPointer_ ? std::optional(key.device) : std::nullopt;
        } else if (passedOnDown_.erase(key.keyCode) == 0) {
            if (const auto keyboard = std::ranges::find(held_, key.device, &HeldKeyboard::device);
                std::ranges::find(held_, keyboard->masterPosting, &HeldKeyboard::device) != held_.end()) {
                releasesOnceLetGo_.push_back(key);
            } else {
                releaseAtTheMaster(key);
            }
            continue;
        }
        inputs_.expectReplayedEvent();
        XTestFakeKeyEvent(display, key.keyCode, key.press ? True : False, CurrentTime);
    }
}

void X11KeyboardHold::releaseAtTheMaster(const TypedKey& release) {
    const auto keyboard = std::ranges::find(held_, release.device, &HeldKeyboard::device);
    if (keyboard == held_.end() || keyboard->masterPointer == 0) {
        return;
    }
    Display* display = connection_.display();
    // The key state asked for and the keys posted are those of the master keyboard paired with the client's
    // pointer; a keyboard of another master has that master lent for the moment.
    const bool lent = keyboard->masterPointer != clientPointer_;
    if (lent) {
        XISetClientPointer(display, None, keyboard->masterPointer);
    }
    KeysDown asked{};
    const auto known = cutOffMastersKeysDown_.find(keyboard->masterPointer);
    KeysDown& keysDown = known != cutOffMastersKeysDown_.end() ? known->second : asked;
    if (known == cutOffMastersKeysDown_.end()) {
        XQueryKeymap(display, keysDown.data());
    }
    const unsigned keyCode = release.keyCode;
    const auto bit = static_cast<char>(1 << (keyCode % 8));
    if ((keysDown[keyCode / 8] & bit) != 0) {
        // The master drops a press of a key it has down already, so the press only gives the posting device a key
        // to release, and its release reaches the master and the application as the user's would have.
        inputs_.expectReplayedEvent();
        XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
        inputs_.expectReplayedEvent();
        XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
        keysDown[keyCode / 8] = static_cast<char>(keysDown[keyCode / 8] & ~bit);
    }
    if (lent) {
        XISetClientPointer(display, None, clientPointer_);
    }
}

void X11KeyboardHold::readKeysOfTheCutOffMasters() {
    Display* display = connection_.display();
    for (const HeldKeyboard& keyboard : held_) {
        if (keyboard.masterPointer == 0 || keyboard.masterPointer == clientPointer_ || !holds(keyboard.masterPosting) ||
            cutOffMastersKeysDown_.contains(keyboard.masterPointer)) {
            continue;
        }
        // The key state asked for is that of the master keyboard paired with the client's pointer.
        XISetClientPointer(display, None, keyboard.masterPointer);
        XQueryKeymap(display, cutOffMastersKeysDown_[keyboard.masterPointer].data());
    }
    if (!cutOffMastersKeysDown_.empty()) {
        XISetClientPointer(display, None, clientPointer_);
    }
}

void X11KeyboardHold::releasePassedOnKeys() {
    while (!passedOnDown_.empty()) {
        letGoOfPassedOn(passedOnDown_.begin()->first);
    }
}

void X11KeyboardHold::forgetPassedOn(unsigned keyCode) {
    Display* display = connection_.display();
    XDevice* posting = XOpenDevice(display, static_cast<XID>(postingDevice_));
    if (posting == nullptr) {
        letGoOfPassedOn(keyCode);
        return;
    }
    // The user may have pressed the key again by now, and the master would take the posting device's release for
    // that press's: a Shift or Alt held for the next key or chord would be gone. Grabbed, the posting device is cut
    // off from its master while the release goes, and no other client is served meanwhile, whose keys through that
    // device the grab would take.
    XGrabServer(display);
    std::array<unsigned char, XIMaskLen(XI_LASTEVENT)> bits{};
    XISetMask(bits.data(), XI_RawKeyRelease);
    XIEventMask mask{postingDevice_, static_cast<int>(bits.size()), bits.data()};
    const bool cutOff = XIGrabDevice(display, postingDevice_, connection_.root(), CurrentTime, None, XIGrabModeAsync,
                                     XIGrabModeAsync, False, &mask) == GrabSuccess;
    if (cutOff) {
        passedOnDown_.erase(keyCode);
        inputs_.expectOwnEvent();
        XTestFakeDeviceKeyEvent(display, posting, keyCode, False, nullptr, 0, CurrentTime);
        XIUngrabDevice(display, postingDevice_, CurrentTime);
    }
    XUngrabServer(display);
    XCloseDevice(display, posting);
    if (!cutOff) {
        // Another client holds the device: the key comes up at the master too, rather than stay down there.
        letGoOfPassedOn(keyCode);
    }
}

void X11KeyboardHold::letGoOfPassedOn(unsigned keyCode) {
    if (passedOnDown_.erase(keyCode) == 0) {
        return;
    }
    // The user's own release reaches everyone by itself; this one only brings the device up to date.
    inputs_.expectOwnEvent();
    XTestFakeKeyEvent(connection_.display(), keyCode, False, CurrentTime);
}

}  // namespace orv
