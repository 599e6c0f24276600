#pragma once

#include <cstdint>
#include <vector>

namespace orv {

// An image as one byte of brightness a pixel, row after row with nothing between them: all that text
// recognition reads, and a quarter of the image decoded in colour.
struct GreyImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;

    bool operator==(const GreyImage&) const = default;
};

}  // namespace orv
