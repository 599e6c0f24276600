#include "Platform/X11/X11KeymapChanges.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <memory>

namespace orv {
namespace {

// FNV-1a, over the values in the order they are added.
class Fingerprint {
public:
    void add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ ((value >> (byte * 8)) & 0xFF)) * 0x100000001B3ULL;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

struct FreeKeyboard {
    void operator()(XkbDescPtr keyboard) const { XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True); }
};

}  // namespace

bool X11KeymapChanges::isNewKeymap(int device) {
    const std::optional<Keymap> now = read();
    if (!now) {
        last_.reset();
        return true;
    }
    if (now->device != device) {
        // A keymap set on one of the keyboards behind it: the core keyboard takes it on once that one types, and
        // its report of that is checked then.
        return true;
    }
    const bool changed = now != last_;
    last_ = now;
    return changed;
}

std::optional<X11KeymapChanges::Keymap> X11KeymapChanges::read() const {
    const std::unique_ptr<XkbDescRec, FreeKeyboard> keyboard(XkbGetMap(
        connection_.display(), XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask, XkbUseCoreKbd));
    if (!keyboard || keyboard->map == nullptr) {
        return std::nullopt;
    }
    const XkbClientMapRec& map = *keyboard->map;
    Fingerprint fingerprint;
    fingerprint.add(keyboard->min_key_code);
    fingerprint.add(keyboard->max_key_code);
    fingerprint.add(map.num_types);
    for (int i = 0; i < map.num_types; ++i) {
        const XkbKeyTypeRec& type = map.types[i];
        fingerprint.add(type.mods.mask);
        fingerprint.add(type.num_levels);
        fingerprint.add(type.map_count);
        for (int entry = 0; entry < type.map_count; ++entry) {
            fingerprint.add(type.map[entry].active);
            fingerprint.add(type.map[entry].level);
            fingerprint.add(type.map[entry].mods.mask);
        }
    }
    for (int keyCode = keyboard->min_key_code; keyCode <= keyboard->max_key_code; ++keyCode) {
        const XkbSymMapRec& key = map.key_sym_map[keyCode];
        fingerprint.add(key.group_info);
        fingerprint.add(key.width);
        for (const unsigned char type : key.kt_index) {
            fingerprint.add(type);
        }
        const KeySym* symbols = XkbKeySymsPtr(keyboard.get(), keyCode);
        for (int i = 0; i < XkbKeyNumSyms(keyboard.get(), keyCode); ++i) {
            fingerprint.add(symbols[i]);
        }
        fingerprint.add(map.modmap != nullptr ? map.modmap[keyCode] : 0);
    }
    return Keymap{keyboard->device_spec, fingerprint.value()};
}

}  // namespace orv
