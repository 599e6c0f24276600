#pragma once

#include "Platform/Pasteboard.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <leptonica/allheaders.h>
#include <stdexcept>
#include <string>

namespace orv::testing {

// The image encoded in the format, the image destroyed.
inline PasteboardData encodedImage(Pix* pix, int format) {
    l_uint8* bytes = nullptr;
    size_t size = 0;
    const bool written = pixWriteMem(&bytes, &size, pix, format) == 0;
    pixDestroy(&pix);
    if (!written) {
        throw std::runtime_error("the test image could not be encoded");
    }
    PasteboardData data(bytes, bytes + size);
    lept_free(bytes);
    return data;
}

// A blank (white) image of that size, encoded in the format (IFF_PNG, IFF_TIFF, IFF_JFIF_JPEG, ...). One bit
// per pixel keeps a large image small in memory and tiny as a file.
inline PasteboardData blankImage(std::int32_t width, std::int32_t height, int format = IFF_PNG, int depth = 1) {
    Pix* pix = pixCreate(width, height, depth);
    if (depth > 1) {
        pixSetAll(pix);
    }
    return encodedImage(pix, format);
}

inline PasteboardData fixtureFile(const std::string& name) {
    std::ifstream file(std::filesystem::path(ORV_CLIPBOARD_FIXTURES) / name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("missing fixture " + name);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace orv::testing
