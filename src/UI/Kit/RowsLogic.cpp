#include "UI/Kit/RowsLogic.hpp"

namespace orv {

std::vector<bool> hairlinesAbove(const std::vector<bool>& present) {
    std::vector<bool> result(present.size(), false);
    bool seenRow = false;
    for (std::size_t index = 0; index < present.size(); ++index) {
        if (present[index]) {
            result[index] = seenRow;
            seenRow = true;
        }
    }
    return result;
}

}  // namespace orv
