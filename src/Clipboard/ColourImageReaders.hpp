#pragma once

#include "Clipboard/ImageDecoding.hpp"

#include <cstdint>
#include <span>

struct Pix;

namespace orv {

// Readers of colour images that write the decoded pixels straight into the image: the image library's own
// readers first decode the whole picture into a buffer of theirs and copy it over, which for a photo of
// dozens of megapixels costs as much memory again. Each gives the image with three samples a pixel, or four
// with an alpha channel, or nothing when the bytes do not decode or are not of the claimed size.
Pix* readColourPng(std::span<const std::uint8_t> data, ImageDimensions claimed);
// Eight-bit RGB in strips is read a row at a time, any other colour TIFF as the TIFF library's red, green, blue and
// alpha. The image is shown as its orientation tag says.
Pix* readColourTiff(std::span<const std::uint8_t> data, ImageDimensions claimed);
// Whether a TIFF's orientation tag has it shown a quarter turn from its stored rows, its sides swapped.
bool tiffTurnsAQuarter(std::span<const std::uint8_t> data);

}  // namespace orv
