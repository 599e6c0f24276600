#pragma once

#include "Platform/HotkeyRegistrar.hpp"
#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyAction.hpp"
#include "Support/MainQueue.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace orv {

// Registers the program's global hotkeys, one combination per action, and turns their presses into actions.
// Main thread only.
class HotkeyManager final {
public:
    using Handler = std::function<void(HotkeyAction)>;
    // The status of the last failed registration of each action; an action without entry is registered, or
    // was not asked for.
    using RegistrationErrors = std::map<HotkeyAction, HotkeyRegistrar::Status>;

    // Every registration of the program carries this four-character code ("OrvH").
    static constexpr std::uint32_t kSignature = 0x4F727648;

    // Becomes the registrar's press handler until the manager goes away.
    HotkeyManager(HotkeyRegistrar& registrar, MainQueue& mainQueue);
    // Frees every combination and removes the press handler.
    ~HotkeyManager();
    HotkeyManager(const HotkeyManager&) = delete;
    HotkeyManager& operator=(const HotkeyManager&) = delete;

    // Frees the action's combination, then registers the new one, if any. Answers kNoError when nothing was
    // asked for or the registration succeeded, else the status, which is also kept in registrationErrors().
    HotkeyRegistrar::Status setHotkey(const std::optional<Hotkey>& hotkey, HotkeyAction action);
    // Frees every combination and forgets every error.
    void unregisterAll();

    const RegistrationErrors& registrationErrors() const { return registrationErrors_; }
    // Called for each press, on a later turn of the main queue than the press itself.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

private:
    HotkeyRegistrar::Status handleHotkeyEvent(HotkeyRegistrar::HotkeyID id);

    Handler handler_;
    RegistrationErrors registrationErrors_;
    std::map<HotkeyAction, HotkeyRegistrar::HotkeyRef> hotkeyRefs_;
    HotkeyRegistrar& registrar_;
    MainQueue& mainQueue_;
    // Presses queued for later find this expired once the manager is gone.
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
