#include "Input/HotkeyManager.hpp"

#include <utility>

namespace orv {

HotkeyManager::HotkeyManager(HotkeyRegistrar& registrar, MainQueue& mainQueue)
    : registrar_(registrar), mainQueue_(mainQueue) {
    registrar_.setPressHandler([this](HotkeyRegistrar::HotkeyID id) { return handleHotkeyEvent(id); });
}

HotkeyManager::~HotkeyManager() {
    unregisterAll();
    registrar_.setPressHandler(nullptr);
}

HotkeyRegistrar::Status HotkeyManager::setHotkey(const std::optional<Hotkey>& hotkey, HotkeyAction action) {
    if (const auto registered = hotkeyRefs_.find(action); registered != hotkeyRefs_.end()) {
        const HotkeyRegistrar::HotkeyRef ref = registered->second;
        hotkeyRefs_.erase(registered);
        registrar_.unregisterHotkey(ref);
    }
    registrationErrors_.erase(action);
    if (!hotkey) {
        return HotkeyRegistrar::kNoError;
    }
    // Escape closes the program's windows and every dialog; it is never taken from the user.
    if (hotkey->keyCode == Hotkey::kEscapeKey) {
        registrationErrors_[action] = HotkeyRegistrar::kHotkeyExists;
        return HotkeyRegistrar::kHotkeyExists;
    }
    const HotkeyRegistrar::Registration registration =
        registrar_.registerHotkey(hotkey->keyCode, hotkey->modifiers, {kSignature, rawValue(action)});
    if (registration.status == HotkeyRegistrar::kNoError && registration.ref) {
        hotkeyRefs_[action] = *registration.ref;
        return HotkeyRegistrar::kNoError;
    }
    // A success without a handle registered nothing either; it shows as its status.
    registrationErrors_[action] = registration.status;
    return registration.status;
}

void HotkeyManager::unregisterAll() {
    for (const auto& [action, ref] : std::exchange(hotkeyRefs_, {})) {
        registrar_.unregisterHotkey(ref);
    }
    registrationErrors_.clear();
}

HotkeyRegistrar::Status HotkeyManager::handleHotkeyEvent(HotkeyRegistrar::HotkeyID id) {
    // Only the number counts: every registration of the program carries the same signature.
    if (const std::optional<HotkeyAction> action = hotkeyActionFromRaw(id.id)) {
        // The action runs after the system's callback has returned, never inside it.
        mainQueue_.async([this, alive = std::weak_ptr<char>(liveness_), action = *action] {
            if (alive.expired()) {
                return;
            }
            if (const Handler handler = handler_) {
                handler(action);
            }
        });
    }
    // Consumed either way: a combination the program registered never types into the application in front.
    return HotkeyRegistrar::kNoError;
}

}  // namespace orv
