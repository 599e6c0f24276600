#include "Clipboard/DecodedClipboardImages.hpp"
#include "Clipboard/ImageDecoding.hpp"
#include "Clipboard/PasteboardCaptureRules.hpp"
#include "ImageFixtures.hpp"

#include <gtest/gtest.h>

#include <string>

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
