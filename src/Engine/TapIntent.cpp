#include "Engine/TapIntent.hpp"

namespace orv {

std::string_view toString(TapIntent intent) {
    switch (intent) {
        case TapIntent::toggleLayout: return "toggleLayout";
        case TapIntent::fixLastWord: return "fixLastWord";
        case TapIntent::undoAndBlock: return "undoAndBlock";
    }
    return "toggleLayout";
}

}  // namespace orv
