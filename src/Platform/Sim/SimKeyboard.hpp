#pragma once

#include <string>
#include <string_view>

namespace orv {

enum class SimInputSource { us, russian };

// The keyboard and its selected input source. Keys are named by what they give on the US layout.
struct SimKeyboard {
    SimInputSource inputSource = SimInputSource::us;

    // What the key types with the selected input source.
    std::string characterOf(std::string_view usKey) const;
};

}  // namespace orv
