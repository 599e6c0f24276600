#pragma once

#include "Clipboard/GreyImage.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct Pix;

namespace orv {

// How much of an image from another program the clipboard history agrees to decode. Its header is read
// first, so an image that claims too many pixels is refused before any of them is allocated.
struct ImageDecodingLimits {
    std::size_t maxBytes = 64 * 1024 * 1024;
    std::int32_t maxSide = 16384;
    std::int64_t maxPixels = 50'000'000;
};

struct ImageDimensions {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const ImageDimensions&) const = default;
};

// A decoded image (PNG, JPEG, TIFF, and the other formats the image library reads), released with it.
class DecodedImage {
public:
    explicit DecodedImage(Pix* pix);

    Pix* pix() const { return pix_.get(); }
    ImageDimensions dimensions() const;

private:
    struct Release {
        void operator()(Pix* pix) const;
    };
    std::unique_ptr<Pix, Release> pix_;
};

// The image's size from its header alone; none when the bytes hold no readable image or it is over the limits.
std::optional<ImageDimensions> readImageDimensions(std::span<const std::uint8_t> data,
                                                   const ImageDecodingLimits& limits = {});
// None when the bytes hold no readable image or it is over the limits.
std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> data, const ImageDecodingLimits& limits = {});

// Scaled down to fit the bound on its longer side (never enlarged) and encoded as PNG.
std::optional<std::vector<std::uint8_t>> makePreviewPng(const DecodedImage& image, std::int32_t bound);

// The brightness of each pixel at full size, a transparent one taken as over white paper; none when the
// image's depth cannot be read as grey.
std::optional<GreyImage> greyCopy(const DecodedImage& image);

}  // namespace orv
