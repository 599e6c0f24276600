#include "Platform/Sim/SimDesktop.hpp"

namespace orv {

std::string SimDesktop::pressKey(std::string_view usKey) {
    std::string typed = keyboard.characterOf(usKey);
    if (SimTextField* field = applications.focusedField()) {
        field->insert(typed);
    }
    return typed;
}

}  // namespace orv
