#include "Clipboard/ColourImageReaders.hpp"

#include <leptonica/allheaders.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace orv {
namespace {

// The bytes of a TIFF, read by the TIFF library as if they were a file.
struct MemoryFile {
    std::span<const std::uint8_t> data;
    toff_t position = 0;
};

MemoryFile& fileOf(thandle_t handle) {
    return *static_cast<MemoryFile*>(handle);
}

tmsize_t readFile(thandle_t handle, void* buffer, tmsize_t size) {
    MemoryFile& file = fileOf(handle);
    const toff_t left = file.position < file.data.size() ? file.data.size() - file.position : 0;
    const auto count = static_cast<tmsize_t>(std::min<toff_t>(left, static_cast<toff_t>(std::max<tmsize_t>(size, 0))));
    std::memcpy(buffer, file.data.data() + file.position, static_cast<std::size_t>(count));
    file.position += static_cast<toff_t>(count);
    return count;
}

tmsize_t refuseWrite(thandle_t /*handle*/, void* /*buffer*/, tmsize_t /*size*/) {
    return -1;
}

toff_t seekFile(thandle_t handle, toff_t offset, int whence) {
    MemoryFile& file = fileOf(handle);
    // Offsets from the current position or the end may be negative, carried in the unsigned type.
    const toff_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.data.size() : 0;
    const toff_t target = base + offset;
    if (target > file.data.size()) {
        return static_cast<toff_t>(-1);
    }
    file.position = target;
    return target;
}

int closeFile(thandle_t /*handle*/) {
    return 0;
}

toff_t fileSize(thandle_t handle) {
    return fileOf(handle).data.size();
}

int mapFile(thandle_t handle, void** base, toff_t* size) {
    MemoryFile& file = fileOf(handle);
    *base = const_cast<std::uint8_t*>(file.data.data());
    *size = file.data.size();
    return 1;
}

void unmapFile(thandle_t /*handle*/, void* /*base*/, toff_t /*size*/) {}

// The TIFF library reports every odd tag on stderr; pasteboard images come from any program.
void silenceTiffLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
    });
}

// Eight-bit red, green and blue side by side in strips: what a screenshot or a scan saved as TIFF holds, and
// what can be read a row at a time.
bool holdsPlainRgbRows(TIFF* tiff) {
    std::uint16_t bits = 0;
    std::uint16_t samples = 0;
    std::uint16_t photometric = 0;
    std::uint16_t planar = 0;
    return TIFFIsTiled(tiff) == 0 && TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) == 1 && bits == 8 &&
           TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples) == 1 && samples == 3 &&
           TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) == 1 && photometric == PHOTOMETRIC_RGB &&
           TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar) == 1 && planar == PLANARCONFIG_CONTIG;
}

using OpenTiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

OpenTiff openTiff(MemoryFile& file) {
    silenceTiffLibrary();
    return OpenTiff(TIFFClientOpen("clipboard image", "r", &file, readFile, refuseWrite, seekFile, closeFile, fileSize,
                                   mapFile, unmapFile),
                    TIFFClose);
}

std::uint16_t orientationOf(TIFF* tiff) {
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    return orientation >= ORIENTATION_TOPLEFT && orientation <= ORIENTATION_LEFTBOT ? orientation : ORIENTATION_TOPLEFT;
}

// The stored rows turned and mirrored as the orientation says they are shown; the image given is destroyed.
Pix* shownAsOriented(Pix* stored, std::uint16_t orientation) {
    if (orientation == ORIENTATION_TOPLEFT) {
        return stored;
    }
    Pix* shown = nullptr;
    switch (orientation) {
        case ORIENTATION_TOPRIGHT: shown = pixFlipLR(nullptr, stored); break;
        case ORIENTATION_BOTRIGHT: shown = pixRotate180(nullptr, stored); break;
        case ORIENTATION_BOTLEFT: shown = pixFlipTB(nullptr, stored); break;
        case ORIENTATION_LEFTTOP: {
            // The stored rows are the shown columns: a quarter turn clockwise, then mirrored.
            Pix* turned = pixRotate90(stored, 1);
            shown = turned ? pixFlipLR(nullptr, turned) : nullptr;
            pixDestroy(&turned);
            break;
        }
        case ORIENTATION_RIGHTTOP: shown = pixRotate90(stored, 1); break;
        case ORIENTATION_RIGHTBOT: {
            Pix* turned = pixRotate90(stored, -1);
            shown = turned ? pixFlipLR(nullptr, turned) : nullptr;
            pixDestroy(&turned);
            break;
        }
        case ORIENTATION_LEFTBOT: shown = pixRotate90(stored, -1); break;
        default: break;
    }
    pixDestroy(&stored);
    return shown;
}

// Any other colour TIFF (an alpha channel, 16-bit samples, tiles, ...) as the TIFF library gives it in red, green,
// blue and alpha, straight into the image. Its rows are asked for as they are stored and turned here, as the rows
// read one at a time are: the library only mirrors, and leaves a quarter turn undone.
Pix* readTiffAsRgba(TIFF* tiff, std::uint32_t width, std::uint32_t height, std::uint16_t orientation) {
    std::array<char, 1024> message{};
    TIFFRGBAImage image{};
    if (TIFFRGBAImageOK(tiff, message.data()) == 0 || TIFFRGBAImageBegin(&image, tiff, 1, message.data()) == 0) {
        return nullptr;
    }
    image.req_orientation = orientation;
    Pix* pix = pixCreateNoInit(static_cast<l_int32>(width), static_cast<l_int32>(height), 32);
    // The rows of a 32-bit image follow one another without padding, as the library writes them.
    const bool read = pix != nullptr && TIFFRGBAImageGet(&image, pixGetData(pix), width, height) == 1;
    const bool alpha = image.alpha != 0;
    TIFFRGBAImageEnd(&image);
    if (!read) {
        pixDestroy(&pix);
        return nullptr;
    }
    l_uint32* pixel = pixGetData(pix);
    for (std::size_t i = 0, count = std::size_t(width) * height; i < count; ++i, ++pixel) {
        const std::uint32_t packed = *pixel;
        composeRGBAPixel(l_int32(TIFFGetR(packed)), l_int32(TIFFGetG(packed)), l_int32(TIFFGetB(packed)),
                         l_int32(TIFFGetA(packed)), pixel);
    }
    pixSetSpp(pix, alpha ? 4 : 3);
    return shownAsOriented(pix, orientation);
}

}  // namespace

bool tiffTurnsAQuarter(std::span<const std::uint8_t> data) {
    MemoryFile file{data};
    const OpenTiff tiff = openTiff(file);
    return tiff && orientationOf(tiff.get()) >= ORIENTATION_LEFTTOP;
}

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
    // Sixteen-bit samples with no gamma of their own are sRGB as eight-bit ones are, not linear light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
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

Pix* readColourTiff(std::span<const std::uint8_t> data, ImageDimensions claimed) {
    MemoryFile file{data};
    const OpenTiff tiff = openTiff(file);
    if (!tiff) {
        return nullptr;
    }
    const std::uint16_t orientation = orientationOf(tiff.get());
    // The size claimed is the one shown, which a quarter turn gives the stored rows' sides swapped.
    if (orientation >= ORIENTATION_LEFTTOP) {
        std::swap(claimed.width, claimed.height);
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 ||
        TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) != 1 || std::int64_t{width} != claimed.width ||
        std::int64_t{height} != claimed.height) {
        return nullptr;
    }
    if (!holdsPlainRgbRows(tiff.get())) {
        return readTiffAsRgba(tiff.get(), width, height, orientation);
    }
    Pix* pix = pixCreateNoInit(claimed.width, claimed.height, 32);
    if (pix == nullptr) {
        return nullptr;
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff.get())));
    if (row.size() < std::size_t(width) * 3) {
        pixDestroy(&pix);
        return nullptr;
    }
    for (std::uint32_t y = 0; y < height; ++y) {
        if (TIFFReadScanline(tiff.get(), row.data(), y, 0) != 1) {
            pixDestroy(&pix);
            return nullptr;
        }
        l_uint32* line = pixGetData(pix) + std::size_t(y) * pixGetWpl(pix);
        for (std::uint32_t x = 0; x < width; ++x) {
            composeRGBPixel(row[3 * x], row[3 * x + 1], row[3 * x + 2], line + x);
        }
    }
    pixSetSpp(pix, 3);
    return shownAsOriented(pix, orientation);
}

}  // namespace orv
