#include "App/X11/GrabbedHotkeyKeys.hpp"

#include <algorithm>
#include <utility>

namespace orv {

bool GrabbedHotkeyKeys::create(Callback callback) {
    held_.clear();
    return tap_.create([this, callback = std::move(callback)](const TapEvent& event) {
        return !isHotkeyKey(event) && callback(event);
    });
}

bool GrabbedHotkeyKeys::isHotkeyKey(const TapEvent& event) {
    const std::int64_t keyCode = event.keyCode();
    switch (event.type()) {
        case TapEventType::keyDown:
            if (held_.contains(keyCode)) {
                return true;
            }
            if (std::ranges::any_of(registered_, [&](const auto& entry) {
                    return entry.second.matches(static_cast<std::uint32_t>(keyCode), event.flags());
                })) {
                held_.insert(keyCode);
                return true;
            }
            return false;
        case TapEventType::keyUp: return held_.erase(keyCode) > 0;
        default: return false;
    }
}

HotkeyRegistrar::Registration GrabbedHotkeyKeys::registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers,
                                                                HotkeyID id) {
    Registration registration = registrar_.registerHotkey(keyCode, modifiers, id);
    if (registration.ref) {
        registered_[registration.ref->value] = Hotkey{keyCode, modifiers};
    }
    return registration;
}

void GrabbedHotkeyKeys::unregisterHotkey(HotkeyRef ref) {
    registered_.erase(ref.value);
    registrar_.unregisterHotkey(ref);
}

}  // namespace orv
