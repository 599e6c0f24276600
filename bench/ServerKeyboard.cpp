#include "ServerKeyboard.hpp"

#include "Platform/X11/X11KeySymbols.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <map>

namespace orv {
namespace {

class XTestKeyboard final : public ServerKeyboard {
public:
    explicit XTestKeyboard(Display* display) : display_(display) {
        groupAtOpening_ = lockedGroup();
        shiftKey_ = XKeysymToKeycode(display_, XK_Shift_L);
        backspaceKey_ = XKeysymToKeycode(display_, XK_BackSpace);
        readMap();
    }

    ~XTestKeyboard() override {
        // The server's keyboard is shared: leave it in the layout it was found in.
        XkbLockGroup(display_, XkbUseCoreKbd, groupAtOpening_);
        XCloseDisplay(display_);
    }

    std::optional<Stroke> strokeFor(char32_t character) override {
        const auto found = strokes_.find(character);
        return found == strokes_.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<Stroke> backspace() override {
        return backspaceKey_ == 0 ? std::nullopt : std::optional(Stroke{backspaceKey_, lockedGroup(), false});
    }

    bool typesInto(std::uint32_t window) override {
        Window focus = 0;
        int revertTo = 0;
        XGetInputFocus(display_, &focus, &revertTo);
        return focus == window;
    }

    bool getReady(const Stroke& stroke) override {
        const bool switchGroup = lockedGroup() != stroke.group;
        if (switchGroup) {
            XkbLockGroup(display_, XkbUseCoreKbd, stroke.group);
        }
        if (stroke.shifted) {
            XTestFakeKeyEvent(display_, shiftKey_, True, CurrentTime);
        }
        XSync(display_, False);
        return switchGroup || stroke.shifted;
    }

    void press(const Stroke& stroke) override {
        XTestFakeKeyEvent(display_, stroke.keyCode, True, CurrentTime);
        XFlush(display_);
    }

    void release(const Stroke& stroke) override {
        XTestFakeKeyEvent(display_, stroke.keyCode, False, CurrentTime);
        if (stroke.shifted) {
            XTestFakeKeyEvent(display_, shiftKey_, False, CurrentTime);
        }
        XFlush(display_);
    }

private:
    // The first group, then the first level, that has the character wins: a character of the US group is
    // typed there, unshifted where it can be.
    void readMap() {
        XkbDescPtr map = XkbGetMap(display_, XkbAllClientInfoMask, XkbUseCoreKbd);
        if (map == nullptr) {
            return;
        }
        for (unsigned group = 0; group < XkbNumKbdGroups; ++group) {
            for (const bool shifted : {false, true}) {
                for (int keyCode = map->min_key_code; keyCode <= map->max_key_code; ++keyCode) {
                    if (group >= XkbKeyNumGroups(map, keyCode)) {
                        continue;
                    }
                    const KeySym symbol = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(keyCode),
                                                             static_cast<int>(group), shifted ? 1 : 0);
                    const char32_t character = x11keysyms::character(symbol);
                    if (character >= 0x20 && character != 0x7f) {
                        strokes_.try_emplace(character, Stroke{static_cast<unsigned>(keyCode), group, shifted});
                    }
                }
            }
        }
        XkbFreeKeyboard(map, 0, True);
    }

    unsigned lockedGroup() {
        XkbStateRec state{};
        XkbGetState(display_, XkbUseCoreKbd, &state);
        return state.locked_group;
    }

    Display* display_;
    unsigned groupAtOpening_ = 0;
    unsigned shiftKey_ = 0;
    unsigned backspaceKey_ = 0;
    std::map<char32_t, Stroke> strokes_;
};

}  // namespace

std::unique_ptr<ServerKeyboard> ServerKeyboard::open() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return nullptr;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    int opcode = 0;
    int xkbMajor = XkbMajorVersion;
    int xkbMinor = XkbMinorVersion;
    if (XTestQueryExtension(display, &event, &error, &major, &minor) == False ||
        XkbQueryExtension(display, &opcode, &event, &error, &xkbMajor, &xkbMinor) == False) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<XTestKeyboard>(display);
}

}  // namespace orv
