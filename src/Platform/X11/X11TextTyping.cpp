#include "Platform/X11/X11TextTyping.hpp"

#include "Platform/X11/X11KeySymbols.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>

namespace orv {
namespace {

// The shift level a key of this type gives in a modifier state.
int levelOf(const XkbKeyTypeRec& type, unsigned modifiers) {
    const unsigned relevant = modifiers & type.mods.mask;
    for (int i = 0; i < type.map_count; ++i) {
        if (type.map[i].active && type.map[i].mods.mask == relevant) {
            return type.map[i].level;
        }
    }
    return 0;
}

}  // namespace

X11TextTyping::X11TextTyping(X11Connection& connection, X11NewKeymaps& newKeymaps, Scheduler& scheduler,
                             KeyPoster postKey)
    : connection_(connection), scheduler_(scheduler), postKey_(std::move(postKey)) {
    XkbSelectEvents(connection.display(), XkbUseCoreKbd, XkbMapNotifyMask, XkbMapNotifyMask);
    mapChanges_ = connection.onKeyboardEvent(XkbMapNotify, [this](XEvent& event) {
        // Lending a key out and taking it back changes only keys the map as read leaves empty anyway.
        if (!changesOnlySpareKeys(reinterpret_cast<const XkbMapNotifyEvent&>(event))) {
            mapChanged_ = true;
        }
    });
    newKeymaps_ = newKeymaps.observe([this] { mapChanged_ = true; });
}

X11TextTyping::~X11TextTyping() {
    while (!borrowed_.empty()) {
        giveBack(borrowed_.begin()->first);
    }
    connection_.flush();
    if (map_ != nullptr) {
        XkbFreeKeyboard(map_, XkbAllComponentsMask, True);
    }
}

void X11TextTyping::loadMap() {
    if (map_ != nullptr) {
        XkbFreeKeyboard(map_, XkbAllComponentsMask, True);
    }
    map_ = XkbGetMap(connection_.display(), XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
    mapChanged_ = false;
    if (map_ == nullptr) {
        return;
    }
    shiftKey_ = 0;
    groupCount_ = 1;
    const bool findSpares = spareKeys_.empty();
    for (int keyCode = map_->min_key_code; keyCode <= map_->max_key_code; ++keyCode) {
        const auto code = static_cast<unsigned>(keyCode);
        if (XkbKeyNumGroups(map_, keyCode) == 0) {
            if (findSpares && !borrowed_.contains(code)) {
                spareKeys_.push_back(code);
            }
            continue;
        }
        groupCount_ = std::max(groupCount_, XkbKeyNumGroups(map_, keyCode));
        if (shiftKey_ == 0 && XkbKeySymEntry(map_, keyCode, 0, 0) == XK_Shift_L) {
            shiftKey_ = code;
        }
    }
}

bool X11TextTyping::changesOnlySpareKeys(const XkbMapNotifyEvent& change) const {
    if ((change.changed & (XkbKeyTypesMask | XkbKeySymsMask)) != XkbKeySymsMask || change.num_key_syms == 0) {
        return false;
    }
    for (int keyCode = change.first_key_sym; keyCode < change.first_key_sym + change.num_key_syms; ++keyCode) {
        if (std::ranges::find(spareKeys_, static_cast<unsigned>(keyCode)) == spareKeys_.end()) {
            return false;
        }
    }
    return true;
}

std::optional<X11TextTyping::Key> X11TextTyping::findKey(unsigned long keysym, int group, unsigned locked) const {
    for (int keyCode = map_->min_key_code; keyCode <= map_->max_key_code; ++keyCode) {
        const int groups = XkbKeyNumGroups(map_, keyCode);
        if (groups == 0 || borrowed_.contains(static_cast<unsigned>(keyCode))) {
            continue;
        }
        // A key with fewer groups gives its first group's symbols in the others.
        const int keyGroup = group < groups ? group : 0;
        const XkbKeyTypeRec& type = *XkbKeyKeyType(map_, keyCode, keyGroup);
        for (const bool shifted : {false, true}) {
            if (shifted && shiftKey_ == 0) {
                continue;
            }
            const int level = levelOf(type, locked | (shifted ? ShiftMask : 0));
            if (XkbKeySymEntry(map_, keyCode, level, keyGroup) == keysym) {
                return Key{static_cast<unsigned>(keyCode), shifted};
            }
        }
    }
    return std::nullopt;
}

std::optional<X11TextTyping::Key> X11TextTyping::findKeyInAnyGroup(unsigned long keysym, int group,
                                                                  unsigned locked) const {
    if (auto key = findKey(keysym, group, locked)) {
        return key;
    }
    for (int latch = 1; latch < groupCount_; ++latch) {
        if (auto key = findKey(keysym, (group + latch) % groupCount_, locked)) {
            // The server wraps the latched group into the keyboard's groups.
            key->groupLatch = latch;
            return key;
        }
    }
    return std::nullopt;
}

bool X11TextTyping::mapReady() {
    if (mapChanged_) {
        loadMap();
    }
    return map_ != nullptr;
}

X11TextTyping::KeyboardState X11TextTyping::state() {
    if (runState_) {
        return *runState_;
    }
    XkbStateRec read{};
    XkbGetState(connection_.display(), XkbUseCoreKbd, &read);
    const KeyboardState state{read.group, static_cast<unsigned>(read.locked_mods | read.latched_mods)};
    // A latched modifier (sticky keys) goes with the run's first key, so the state after it is read again.
    if (inRun_ && read.latched_mods == 0) {
        runState_ = state;
    }
    return state;
}

bool X11TextTyping::hasKeysFor(std::u32string_view text) {
    if (!mapReady()) {
        return false;
    }
    const KeyboardState state = this->state();
    return std::ranges::all_of(text, [&](char32_t character) {
        const unsigned long keysym = x11keysyms::keysym(character);
        return keysym != 0 && findKeyInAnyGroup(keysym, state.group, state.modifiers).has_value();
    });
}

bool X11TextTyping::type(std::u32string_view text) {
    if (!mapReady()) {
        return text.empty();
    }
    const KeyboardState state = this->state();
    bool typedAll = true;
    for (const char32_t character : text) {
        const unsigned long keysym = x11keysyms::keysym(character);
        if (auto key = keysym != 0 ? findKeyInAnyGroup(keysym, state.group, state.modifiers) : std::nullopt) {
            press(*key);
        } else if (auto borrowed = keysym != 0 ? borrowKey(keysym) : std::nullopt) {
            press(Key{*borrowed, false});
        } else {
            typedAll = false;
        }
    }
    return typedAll;
}

std::optional<unsigned> X11TextTyping::borrowKey(unsigned long keysym) {
    for (auto& [keyCode, borrowed] : borrowed_) {
        if (borrowed.keysym == keysym) {
            scheduleGiveBack(borrowed);
            return keyCode;
        }
    }
    if (spareKeys_.empty()) {
        return std::nullopt;
    }
    // Past the last spare, the one lent longest ago goes again.
    const unsigned keyCode = spareKeys_[nextSpare_++ % spareKeys_.size()];
    // Both levels, so that neither Shift nor Caps Lock changes the character.
    std::array<KeySym, 2> symbols = {keysym, keysym};
    XChangeKeyboardMapping(connection_.display(), static_cast<int>(keyCode), 2, symbols.data(), 1);
    BorrowedKey& borrowed = borrowed_[keyCode];
    borrowed.keyCode = keyCode;
    borrowed.keysym = keysym;
    scheduleGiveBack(borrowed);
    return keyCode;
}

void X11TextTyping::scheduleGiveBack(BorrowedKey& borrowed) {
    if (borrowed.giveBack) {
        borrowed.giveBack->cancel();
    }
    borrowed.giveBack =
        scheduler_.schedule(kBorrowedKeyLifetime, [this, alive = std::weak_ptr(alive_), keyCode = borrowed.keyCode] {
            if (alive.lock()) {
                giveBack(keyCode);
                connection_.flush();
            }
        });
}

void X11TextTyping::giveBack(unsigned keyCode) {
    std::array<KeySym, 2> none = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(connection_.display(), static_cast<int>(keyCode), 2, none.data(), 1);
    if (auto found = borrowed_.find(keyCode); found != borrowed_.end()) {
        if (found->second.giveBack) {
            found->second.giveBack->cancel();
        }
        borrowed_.erase(found);
    }
}

void X11TextTyping::press(const Key& key) {
    if (key.shifted) {
        postKey_(shiftKey_, true);
    }
    // After Shift, whose press would not end the latch anyway: the next key press does, once it is typed.
    if (key.groupLatch != 0) {
        XkbLatchGroup(connection_.display(), XkbUseCoreKbd, static_cast<unsigned>(key.groupLatch));
    }
    postKey_(key.keyCode, true);
    postKey_(key.keyCode, false);
    if (key.shifted) {
        postKey_(shiftKey_, false);
    }
}

}  // namespace orv
