#pragma once

#include "App/Simulated/TypedKeyRouting.hpp"

#include <QKeyEvent>

#include <cstdint>
#include <optional>

namespace orv {

// A modifier key pressed or released alone: its key code and the flags held after the change.
struct ModifierChange {
    std::int64_t keyCode = 0;
    std::uint64_t flags = 0;
};

// Qt's modifiers as event flags. Command is Ctrl on this desktop, Option is Alt, Control is the Super key.
std::uint64_t eventFlags(Qt::KeyboardModifiers modifiers);

// The change for a modifier key's press or release; none for any other key.
std::optional<ModifierChange> modifierChange(const QKeyEvent& event, bool pressed);

// The key as the simulated session takes it; none for a key it has no use for.
std::optional<TypedKey> typedKey(const QKeyEvent& event);

}  // namespace orv
