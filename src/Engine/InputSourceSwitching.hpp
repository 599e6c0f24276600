#pragma once

#include "Detection/LayoutConverter.hpp"

#include <optional>
#include <string_view>

namespace orv {

enum class InputSourceLanguage { english, russian };

std::string_view toString(InputSourceLanguage language);

// How the engine reaches the keyboard input sources.
class InputSourceSwitching {
public:
    virtual ~InputSourceSwitching() = default;

    // enToRu selects the Russian source, ruToEn the English one, automatic selects nothing.
    virtual void select(LayoutDirection direction) = 0;
    // As select(), as long as the user has typed nothing the program has not seen yet, which may begin a word the
    // switch would split. False when they have, or when the switch fails; automatic selects nothing and is true.
    virtual bool selectUnlessTypedOn(LayoutDirection direction) = 0;
    virtual void toggle() = 0;
    // None when the current source is of neither language.
    virtual std::optional<InputSourceLanguage> currentLanguage() const = 0;
};

}  // namespace orv
