#include "Engine/InputSourceSwitching.hpp"

namespace orv {

std::string_view toString(InputSourceLanguage language) {
    return language == InputSourceLanguage::english ? "english" : "russian";
}

}  // namespace orv
