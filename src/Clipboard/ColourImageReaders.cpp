#include "Clipboard/ColourImageReaders.hpp"

#include <leptonica/allheaders.h>
#include <png.h>

#include <bit>

namespace orv {

Pix* readColourPng(std::span<const std::uint8_t> data, ImageDimensions claimed) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, data.data(), data.size()) == 0) {
        return nullptr;
    }
    if (std::int64_t{png.width} != claimed.width || std::int64_t{png.height} != claimed.height) {
        png_image_free(&png);
        return nullptr;
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // A pixel of the image library is one word, red in its high byte and alpha in its low one.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_ABGR : PNG_FORMAT_RGBA;
    Pix* pix = pixCreateNoInit(claimed.width, claimed.height, 32);
    if (pix == nullptr) {
        png_image_free(&png);
        return nullptr;
    }
    // The rows of a 32-bit image follow one another without padding, as the reader writes them.
    if (png_image_finish_read(&png, nullptr, pixGetData(pix), 0, nullptr) == 0) {
        png_image_free(&png);
        pixDestroy(&pix);
        return nullptr;
    }
    pixSetSpp(pix, alpha ? 4 : 3);
    return pix;
}

}  // namespace orv
