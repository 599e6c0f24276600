#pragma once

#include "Platform/Pasteboard.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <leptonica/allheaders.h>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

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

// A PNG of 16-bit RGB samples, row after row, with no chunk but the header, the pixels and the end: no gamma.
inline PasteboardData sixteenBitRgbPng(std::uint32_t width, std::uint32_t height,
                                       const std::vector<std::uint16_t>& samples) {
    const auto bigEndian = [](std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
            out.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    PasteboardData png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        bigEndian(png, static_cast<std::uint32_t>(data.size()), 4);
        std::vector<std::uint8_t> typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        png.insert(png.end(), typed.begin(), typed.end());
        bigEndian(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))), 4);
    };
    std::vector<std::uint8_t> header;
    bigEndian(header, width, 4);
    bigEndian(header, height, 4);
    header.insert(header.end(), {16, 2, 0, 0, 0});
    chunk("IHDR", header);
    std::vector<std::uint8_t> rows;
    for (std::uint32_t y = 0; y < height; ++y) {
        rows.push_back(0);
        for (std::uint32_t i = 0; i < width * 3; ++i) {
            bigEndian(rows, samples.at(y * width * 3 + i), 2);
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return png;
}

inline PasteboardData fixtureFile(const std::string& name) {
    std::ifstream file(std::filesystem::path(ORV_CLIPBOARD_FIXTURES) / name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("missing fixture " + name);
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace orv::testing
