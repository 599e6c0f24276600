#include "Clipboard/ImageDecoding.hpp"

#include "Clipboard/ColourImageReaders.hpp"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace orv {
namespace {

// The library reports every unreadable image on stderr; pasteboard data is often not an image at all.
void silenceImageLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

bool withinLimits(ImageDimensions dimensions, const ImageDecodingLimits& limits) {
    return dimensions.width > 0 && dimensions.height > 0 && dimensions.width <= limits.maxSide &&
           dimensions.height <= limits.maxSide &&
           std::int64_t{dimensions.width} * dimensions.height <= limits.maxPixels;
}

}  // namespace

DecodedImage::DecodedImage(Pix* pix) : pix_(pix) {}

void DecodedImage::Release::operator()(Pix* pix) const {
    pixDestroy(&pix);
}

ImageDimensions DecodedImage::dimensions() const {
    return {pixGetWidth(pix_.get()), pixGetHeight(pix_.get())};
}

namespace {

struct ImageHeader {
    l_int32 format = 0;
    ImageDimensions dimensions;
    l_int32 samplesPerPixel = 0;
    l_int32 colormapped = 0;
};

bool isTiff(l_int32 format) {
    constexpr std::array formats = {IFF_TIFF,    IFF_TIFF_PACKBITS, IFF_TIFF_RLE, IFF_TIFF_G3,
                                    IFF_TIFF_G4, IFF_TIFF_LZW,      IFF_TIFF_ZIP, IFF_TIFF_JPEG};
    return std::ranges::find(formats, format) != formats.end();
}

std::optional<ImageHeader> readHeader(std::span<const std::uint8_t> data, const ImageDecodingLimits& limits) {
    if (data.empty() || data.size() > limits.maxBytes) {
        return std::nullopt;
    }
    silenceImageLibrary();
    ImageHeader header;
    if (pixReadHeaderMem(data.data(), data.size(), &header.format, &header.dimensions.width, &header.dimensions.height,
                         nullptr, &header.samplesPerPixel, &header.colormapped) != 0 ||
        !withinLimits(header.dimensions, limits)) {
        return std::nullopt;
    }
    if (isTiff(header.format) && tiffTurnsAQuarter(data)) {
        std::swap(header.dimensions.width, header.dimensions.height);
    }
    return header;
}

Pix* readPixels(std::span<const std::uint8_t> data, const ImageHeader& header) {
    const bool colour = header.samplesPerPixel >= 3 && header.colormapped == 0;
    if (colour && header.format == IFF_PNG) {
        return readColourPng(data, header.dimensions);
    }
    if (colour && isTiff(header.format)) {
        return readColourTiff(data, header.dimensions);
    }
    return pixReadMem(data.data(), data.size());
}

}  // namespace

std::optional<ImageDimensions> readImageDimensions(std::span<const std::uint8_t> data,
                                                   const ImageDecodingLimits& limits) {
    const std::optional<ImageHeader> header = readHeader(data, limits);
    if (!header) {
        return std::nullopt;
    }
    return header->dimensions;
}

std::optional<DecodedImage> decodeImage(std::span<const std::uint8_t> data, const ImageDecodingLimits& limits) {
    const std::optional<ImageHeader> header = readHeader(data, limits);
    if (!header) {
        return std::nullopt;
    }
    Pix* pix = readPixels(data, *header);
    if (pix == nullptr) {
        return std::nullopt;
    }
    DecodedImage image(pix);
    // The header is all that was checked; the decoder has the last word on the size.
    if (!withinLimits(image.dimensions(), limits)) {
        return std::nullopt;
    }
    return image;
}

std::optional<std::vector<std::uint8_t>> makePreviewPng(const DecodedImage& image, std::int32_t bound) {
    const ImageDimensions source = image.dimensions();
    const double scale = std::min(1.0, double(bound) / std::max(source.width, source.height));
    const auto width = std::max<l_int32>(1, l_int32(std::lround(source.width * scale)));
    const auto height = std::max<l_int32>(1, l_int32(std::lround(source.height * scale)));
    const float scaleX = float(width) / float(source.width);
    const float scaleY = float(height) / float(source.height);
    Pix* scaled = pixGetSpp(image.pix()) == 4 ? pixScaleWithAlpha(image.pix(), scaleX, scaleY, nullptr, 1.0F)
                                              : pixScaleToSize(image.pix(), width, height);
    if (scaled == nullptr) {
        return std::nullopt;
    }
    const DecodedImage preview(scaled);
    l_uint8* bytes = nullptr;
    size_t size = 0;
    if (pixWriteMem(&bytes, &size, preview.pix(), IFF_PNG) != 0 || bytes == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> png(bytes, bytes + size);
    lept_free(bytes);
    return png;
}

namespace {

// Rec. 601 weights in 256ths: the brightness the eye sees, which is what tells text from its background.
std::uint8_t brightness(l_int32 red, l_int32 green, l_int32 blue, l_int32 alpha) {
    const l_int32 lit = (77 * red + 150 * green + 29 * blue + 128) >> 8;
    return static_cast<std::uint8_t>((lit * alpha + 255 * (255 - alpha) + 127) / 255);
}

}  // namespace

std::optional<GreyImage> greyCopy(const DecodedImage& image) {
    const ImageDimensions size = image.dimensions();
    GreyImage grey{size.width, size.height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * std::size_t(size.height))};
    std::uint8_t* out = grey.pixels.data();
    if (pixGetDepth(image.pix()) == 32) {
        // Read straight from the colour pixels: a grey image of the library's own would be a second full copy.
        const bool opaque = pixGetSpp(image.pix()) != 4;
        for (l_int32 y = 0; y < size.height; ++y) {
            const l_uint32* line = pixGetData(image.pix()) + std::ptrdiff_t(y) * pixGetWpl(image.pix());
            for (l_int32 x = 0; x < size.width; ++x) {
                l_int32 red = 0;
                l_int32 green = 0;
                l_int32 blue = 0;
                l_int32 alpha = 0;
                extractRGBAValues(line[x], &red, &green, &blue, &alpha);
                *out++ = brightness(red, green, blue, opaque ? 255 : alpha);
            }
        }
        return grey;
    }
    // Fewer bits a pixel, or a colour map: the library spreads them to a byte.
    Pix* eight = pixConvertTo8(image.pix(), 0);
    if (eight == nullptr) {
        return std::nullopt;
    }
    const DecodedImage bytes(eight);
    for (l_int32 y = 0; y < size.height; ++y) {
        const l_uint32* line = pixGetData(bytes.pix()) + std::ptrdiff_t(y) * pixGetWpl(bytes.pix());
        for (l_int32 x = 0; x < size.width; ++x) {
            *out++ = static_cast<std::uint8_t>(GET_DATA_BYTE(line, x));
        }
    }
    return grey;
}

}  // namespace orv
