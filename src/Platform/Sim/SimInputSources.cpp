#include "Platform/Sim/SimInputSources.hpp"

namespace orv {

void SimInputSources::select(LayoutDirection direction) {
    if (direction == LayoutDirection::enToRu) {
        keyboard_.inputSource = SimInputSource::russian;
    } else if (direction == LayoutDirection::ruToEn) {
        keyboard_.inputSource = SimInputSource::us;
    }
}

void SimInputSources::toggle() {
    keyboard_.inputSource = keyboard_.inputSource == SimInputSource::us ? SimInputSource::russian : SimInputSource::us;
}

std::optional<InputSourceLanguage> SimInputSources::currentLanguage() const {
    return keyboard_.inputSource == SimInputSource::russian ? InputSourceLanguage::russian
                                                            : InputSourceLanguage::english;
}

}  // namespace orv
