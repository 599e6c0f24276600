#include "Platform/Sim/SimInputSourceSwitching.hpp"

namespace orv {

void SimInputSourceSwitching::select(LayoutDirection direction) {
    if (direction == LayoutDirection::enToRu) {
        keyboard_.selectLayout(SimInputSource::russian);
    } else if (direction == LayoutDirection::ruToEn) {
        keyboard_.selectLayout(SimInputSource::us);
    }
}

void SimInputSourceSwitching::toggle() {
    keyboard_.selectLayout(keyboard_.inputSource() == SimInputSource::us ? SimInputSource::russian
                                                                         : SimInputSource::us);
}

std::optional<InputSourceLanguage> SimInputSourceSwitching::currentLanguage() const {
    switch (keyboard_.inputSource()) {
        case SimInputSource::us: return InputSourceLanguage::english;
        case SimInputSource::russian: return InputSourceLanguage::russian;
        case SimInputSource::ukrainian: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace orv
