#pragma once

#include <string_view>

namespace orv {

// The actions of the trigger-key gestures.
enum class TapIntent { toggleLayout, fixLastWord, undoAndBlock };

std::string_view toString(TapIntent intent);

}  // namespace orv
