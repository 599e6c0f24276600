#include "Clipboard/DecodedClipboardImages.hpp"
#include "Clipboard/ImageDecoding.hpp"
#include "Clipboard/PasteboardCaptureRules.hpp"
#include "ImageFixtures.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <tiffio.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

namespace orv {
namespace {

using testing::blankImage;

PasteboardData notAnImage() {
    const std::string text = "\x89PNG but not really an image";
    return {text.begin(), text.end()};
}

PasteboardData truncated(PasteboardData data) {
    data.resize(data.size() / 2);
    return data;
}

TEST(ImageDecoding, DecodesOnlyWithinTheLimits) {
    const ImageDecodingLimits limits{.maxBytes = 64 * 1024, .maxSide = 10'000, .maxPixels = 40'000'000};
    struct Case {
        const char* name;
        PasteboardData data;
        std::optional<ImageDimensions> expected;
    };
    const Case cases[] = {
        {"PNG", blankImage(40, 30), ImageDimensions{40, 30}},
        {"colour PNG", blankImage(40, 30, IFF_PNG, 32), ImageDimensions{40, 30}},
        {"colour TIFF", blankImage(40, 30, IFF_TIFF_ZIP, 32), ImageDimensions{40, 30}},
        {"TIFF", blankImage(40, 30, IFF_TIFF), ImageDimensions{40, 30}},
        {"JPEG", blankImage(40, 30, IFF_JFIF_JPEG, 8), ImageDimensions{40, 30}},
        {"empty", {}, std::nullopt},
        {"not an image", notAnImage(), std::nullopt},
        {"header without the pixels", truncated(blankImage(400, 300, IFF_PNG, 8)), std::nullopt},
        {"colour header without the pixels", truncated(blankImage(400, 300, IFF_PNG, 32)), std::nullopt},
        {"colour TIFF without its pixels", truncated(blankImage(200, 100, IFF_TIFF, 32)), std::nullopt},
        {"more bytes than allowed", blankImage(1000, 1000, IFF_TIFF, 8), std::nullopt},
        {"a side longer than allowed", blankImage(10'001, 1), std::nullopt},
        // A few hundred bytes that would decode into many megabytes.
        {"more pixels than allowed", blankImage(9000, 9000), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedImage> image = decodeImage(c.data, limits);
        EXPECT_EQ(image ? std::optional(image->dimensions()) : std::nullopt, c.expected) << c.name;
    }
}

TEST(ImageDecoding, ReadsTheSizeFromTheHeaderWithinTheLimits) {
    EXPECT_EQ(readImageDimensions(blankImage(640, 480)), (ImageDimensions{640, 480}));
    EXPECT_EQ(readImageDimensions(blankImage(9000, 9000), {.maxPixels = 1'000'000}), std::nullopt);
    EXPECT_EQ(readImageDimensions(notAnImage()), std::nullopt);
}

// Each pixel the given colour (0xRRGGBBAA), as a PNG with an alpha channel or an image without one.
PasteboardData pixelsOf(std::initializer_list<l_uint32> colours, int format = IFF_PNG, bool alpha = true) {
    Pix* pix = pixCreate(std::int32_t(colours.size()), 1, 32);
    pixSetSpp(pix, alpha ? 4 : 3);
    l_int32 x = 0;
    for (const l_uint32 colour : colours) {
        pixSetPixel(pix, x++, 0, colour);
    }
    return testing::encodedImage(pix, format);
}

TEST(ImageDecoding, GreyCopiesHoldTheBrightnessTheEyeSeesOverWhitePaper) {
    struct Case {
        const char* name;
        PasteboardData data;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"black, white, red, green, blue",
         pixelsOf({0x000000FF, 0xFFFFFFFF, 0xFF0000FF, 0x00FF00FF, 0x0000FFFF}),
         {0, 255, 77, 149, 29}},
        {"black, white, red, green, blue in a TIFF",
         pixelsOf({0x000000FF, 0xFFFFFFFF, 0xFF0000FF, 0x00FF00FF, 0x0000FFFF}, IFF_TIFF_ZIP, false),
         {0, 255, 77, 149, 29}},
        {"transparent black and half-transparent black", pixelsOf({0x00000000, 0x00000080}), {255, 127}},
        {"one bit a pixel", blankImage(3, 1), {255, 255, 255}},
        {"grey bytes", blankImage(2, 1, IFF_PNG, 8), {255, 255}},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedImage> image = decodeImage(c.data);
        ASSERT_TRUE(image) << c.name;
        const std::optional<GreyImage> grey = greyCopy(*image);
        ASSERT_TRUE(grey) << c.name;
        EXPECT_EQ(grey->width, std::int32_t(c.expected.size())) << c.name;
        EXPECT_EQ(grey->height, 1) << c.name;
        EXPECT_EQ(grey->pixels, c.expected) << c.name;
    }
}

// How a TIFF stores its pixels: which reader reads it. Every sample of the pixel at column c of row r is written so
// that it reads as (10c, 10r, 200) in colour, or as 20 + 10c + 60r in grey, opaque.
struct TiffLayout {
    const char* name;
    std::uint16_t samples;
    std::uint16_t bits;
    bool alpha;
};

bool isGrey(const TiffLayout& layout) {
    return layout.samples - (layout.alpha ? 1 : 0) == 1;
}

std::array<std::uint8_t, 3> tiffColourAt(const TiffLayout& layout, std::int32_t c, std::int32_t r) {
    if (isGrey(layout)) {
        const auto grey = std::uint8_t(20 + 10 * c + 60 * r);
        return {grey, grey, grey};
    }
    return {std::uint8_t(10 * c), std::uint8_t(10 * r), 200};
}

PasteboardData orientedTiff(const TiffLayout& layout, std::uint32_t width, std::uint32_t height,
                            std::uint16_t orientation) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "oriented.tif").string();
    TIFF* tiff = TIFFOpen(file.c_str(), "w");
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout.samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, isGrey(layout) ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, orientation);
    if (layout.alpha) {
        const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    const std::uint32_t opaque = (1U << layout.bits) - 1;
    for (std::uint32_t r = 0; r < height; ++r) {
        std::vector<std::uint32_t> samples;
        for (std::uint32_t c = 0; c < width; ++c) {
            const std::array<std::uint8_t, 3> colour = tiffColourAt(layout, std::int32_t(c), std::int32_t(r));
            // A 16-bit sample of the same brightness: the byte repeated.
            for (std::size_t i = 0; i < (isGrey(layout) ? 1U : 3U); ++i) {
                samples.push_back(layout.bits == 16 ? colour[i] * 257U : colour[i]);
            }
            if (layout.alpha) {
                samples.push_back(opaque);
            }
        }
        std::vector<std::uint8_t> row;
        for (const std::uint32_t sample : samples) {
            if (layout.bits == 16) {
                const auto wide = std::uint16_t(sample);
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(&wide);
                row.insert(row.end(), bytes, bytes + 2);
            } else {
                row.push_back(std::uint8_t(sample));
            }
        }
        TIFFWriteScanline(tiff, row.data(), r, 0);
    }
    TIFFClose(tiff);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The image shows as its orientation tag says, whichever reader reads it: the stored rows turned or mirrored, a
// quarter turn swapping the sides.
TEST(ImageDecoding, ATiffShowsAsItsOrientationSays) {
    constexpr std::int32_t kWidth = 3;
    constexpr std::int32_t kHeight = 2;
    // Where the stored pixel (c, r) shows, for each orientation 1 to 8 (TIFF 6.0, the Orientation tag).
    const std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t, std::int32_t)> shownAt[] = {
        [](std::int32_t c, std::int32_t r) { return std::pair(c, r); },
        [](std::int32_t c, std::int32_t r) { return std::pair(kWidth - 1 - c, r); },
        [](std::int32_t c, std::int32_t r) { return std::pair(kWidth - 1 - c, kHeight - 1 - r); },
        [](std::int32_t c, std::int32_t r) { return std::pair(c, kHeight - 1 - r); },
        [](std::int32_t c, std::int32_t r) { return std::pair(r, c); },
        [](std::int32_t c, std::int32_t r) { return std::pair(kHeight - 1 - r, c); },
        [](std::int32_t c, std::int32_t r) { return std::pair(kHeight - 1 - r, kWidth - 1 - c); },
        [](std::int32_t c, std::int32_t r) { return std::pair(r, kWidth - 1 - c); },
    };
    const TiffLayout layouts[] = {
        {"8-bit RGB", 3, 8, false},
        {"8-bit RGBA", 4, 8, true},
        {"16-bit RGB", 3, 16, false},
        {"8-bit grey", 1, 8, false},
        {"8-bit grey with alpha", 2, 8, true},
    };
    for (const TiffLayout& layout : layouts) {
        for (std::uint16_t orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(std::string(layout.name) + ", orientation " + std::to_string(orientation));
            const PasteboardData tiff = orientedTiff(layout, kWidth, kHeight, orientation);
            const bool quarterTurn = orientation >= 5;
            const ImageDimensions shown =
                quarterTurn ? ImageDimensions{kHeight, kWidth} : ImageDimensions{kWidth, kHeight};
            EXPECT_EQ(readImageDimensions(tiff), shown);
            const std::optional<DecodedImage> image = decodeImage(tiff);
            ASSERT_TRUE(image);
            ASSERT_EQ(image->dimensions(), shown);
            Pix* colour = pixConvertTo32(image->pix());
            ASSERT_TRUE(colour);
            for (std::int32_t r = 0; r < kHeight; ++r) {
                for (std::int32_t c = 0; c < kWidth; ++c) {
                    const auto [x, y] = shownAt[orientation - 1](c, r);
                    l_int32 red = 0;
                    l_int32 green = 0;
                    l_int32 blue = 0;
                    pixGetRGBPixel(colour, x, y, &red, &green, &blue);
                    const std::array<std::uint8_t, 3> stored = tiffColourAt(layout, c, r);
                    EXPECT_EQ(std::tuple(red, green, blue), std::tuple(l_int32{stored[0]}, l_int32{stored[1]},
                                                                       l_int32{stored[2]}))
                        << "stored at " << c << ", " << r;
                }
            }
            pixDestroy(&colour);
        }
    }
}

// A PNG of 16-bit samples with no gamma of its own is in sRGB, as its 8-bit form is: each sample's high byte.
TEST(ImageDecoding, ASixteenBitPngWithoutGammaKeepsItsBrightness) {
    const std::vector<std::uint16_t> samples = {0x0000, 0x4040, 0x8080, 0xC0C0, 0xFFFF, 0x2020};
    const PasteboardData png = testing::sixteenBitRgbPng(2, 1, samples);
    const std::optional<DecodedImage> image = decodeImage(png);
    ASSERT_TRUE(image);
    std::vector<l_int32> read;
    for (l_int32 x = 0; x < 2; ++x) {
        l_int32 red = 0;
        l_int32 green = 0;
        l_int32 blue = 0;
        pixGetRGBPixel(image->pix(), x, 0, &red, &green, &blue);
        read.insert(read.end(), {red, green, blue});
    }
    EXPECT_EQ(read, (std::vector<l_int32>{0x00, 0x40, 0x80, 0xC0, 0xFF, 0x20}));
}

ClipboardHistoryStoredPasteboardItem storedAs(std::string_view type, PasteboardData data) {
    return {{{std::string(type), std::move(data)}}};
}

TEST(DecodedClipboardImages, PreviewFitsTheBoundWithoutEnlargingAndTheGreyCopyKeepsTheFullSize) {
    const DecodedClipboardImages images;
    struct Case {
        const char* name;
        std::vector<ClipboardHistoryStoredPasteboardItem> payload;
        std::optional<ClipboardImages::Size> expected;
    };
    const ClipboardHistoryStoredPasteboardItem text = storedAs(Pasteboard::kPlainTextType, PasteboardData{'h', 'i'});
    const Case cases[] = {
        {"large TIFF",
         {storedAs(pasteboardCapture::kTiffType, blankImage(4000, 3000, IFF_TIFF))},
         ClipboardImages::Size{128, 96}},
        {"tall PNG", {storedAs(pasteboardCapture::kPngType, blankImage(300, 1200))}, ClipboardImages::Size{32, 128}},
        {"small PNG", {storedAs(pasteboardCapture::kPngType, blankImage(64, 64))}, ClipboardImages::Size{64, 64}},
        {"thin strip", {storedAs(pasteboardCapture::kPngType, blankImage(5000, 2))}, ClipboardImages::Size{128, 1}},
        {"image after text in another item",
         {text, storedAs(pasteboardCapture::kPngType, blankImage(256, 128))},
         ClipboardImages::Size{128, 64}},
        {"unreadable image, then a readable one",
         {storedAs(pasteboardCapture::kPngType, notAnImage()),
          storedAs(pasteboardCapture::kTiffType, blankImage(20, 10, IFF_TIFF))},
         ClipboardImages::Size{20, 10}},
        {"image bytes under a text type",
         {storedAs(Pasteboard::kPlainTextType, blankImage(20, 10))},
         std::nullopt},
        {"text only", {text}, std::nullopt},
        {"image over the limits", {storedAs(pasteboardCapture::kPngType, blankImage(20'000, 1))}, std::nullopt},
    };
    for (const Case& c : cases) {
        const ClipboardImages::Prepared prepared = images.prepareImage(c.payload, {.preview = true});
        ASSERT_EQ(prepared.preview.has_value(), c.expected.has_value()) << c.name;
        EXPECT_EQ(prepared.greyImage, std::nullopt) << c.name << ": not asked for";
        if (prepared.preview) {
            const std::optional<ClipboardImages::Size> size = images.imageSize(*prepared.preview);
            ASSERT_TRUE(size) << c.name;
            EXPECT_EQ(size->width, c.expected->width) << c.name;
            EXPECT_EQ(size->height, c.expected->height) << c.name;
        }
    }
    const ClipboardImages::Prepared both = images.prepareImage(
        {storedAs(pasteboardCapture::kPngType, blankImage(300, 1200))}, {.preview = true, .recognition = true});
    ASSERT_TRUE(both.preview && both.greyImage);
    EXPECT_EQ(both.greyImage->width, 300);
    EXPECT_EQ(both.greyImage->height, 1200);
    EXPECT_EQ(both.greyImage->pixels, std::vector<std::uint8_t>(300 * 1200, 255));
    EXPECT_FALSE(
        images.prepareImage({storedAs(pasteboardCapture::kPngType, notAnImage())}, {.recognition = true}).greyImage);
}

}  // namespace
}  // namespace orv
