#include "Engine/KeyEvent.hpp"

#include "Vocabulary/TextForm.hpp"

namespace orv {

MonotonicInstant KeyEvent::at() const {
    return std::visit([](const auto& event) { return event.at; }, value);
}

std::string toString(const KeyEvent& event) {
    using namespace textform;
    if (const auto* down = std::get_if<KeyEvent::KeyDown>(&event.value)) {
        return withPayload("keyDown", {labelled("key", number(std::uint64_t{down->key})),
                                       labelled("mods", bits(down->mods)), labelled("at", instant(down->at))});
    }
    if (const auto* up = std::get_if<KeyEvent::KeyUp>(&event.value)) {
        return withPayload("keyUp", {labelled("key", number(std::uint64_t{up->key})),
                                     labelled("mods", bits(up->mods)), labelled("at", instant(up->at))});
    }
    const auto& flags = std::get<KeyEvent::FlagsChanged>(event.value);
    return withPayload("flagsChanged", {labelled("flags", bits(flags.flags)), labelled("at", instant(flags.at))});
}

}  // namespace orv
