#include "Platform/Sim/SimKeyboard.hpp"

#include "Detection/LayoutConverter.hpp"

namespace orv {

std::string SimKeyboard::characterOf(std::string_view usKey) const {
    return inputSource == SimInputSource::russian ? LayoutConverter::convertCharacter(usKey, LayoutDirection::enToRu)
                                                  : std::string(usKey);
}

}  // namespace orv
