#include "Clipboard/ImageDecoding.hpp"
#include "Clipboard/TesseractClipboardTextRecognizer.hpp"
#include "ImageFixtures.hpp"
#include "WaitableMainQueue.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace orv {
namespace {

using testing::blankImage;
using testing::fixtureFile;
using testing::WaitableMainQueue;

GreyImage greyOf(const PasteboardData& data) {
    const std::optional<DecodedImage> image = decodeImage(data);
    if (!image) {
        throw std::runtime_error("the test image does not decode");
    }
    return *greyCopy(*image);
}

using Answer = std::shared_ptr<std::optional<std::optional<std::string>>>;

Task<void> keep(Task<std::optional<std::string>> recognition, Answer answer) {
    *answer = co_await std::move(recognition);
}

class TesseractRecognizerTest : public ::testing::Test {
protected:
    struct Started {
        TaskHandle handle;
        Answer answer;
    };

    Started start(TesseractClipboardTextRecognizer& recognizer, GreyImage image) {
        auto answer = std::make_shared<std::optional<std::optional<std::string>>>();
        return {startTask(mainQueue, keep(recognizer.recognize(std::move(image)), answer)), answer};
    }

    std::optional<std::string> recognize(TesseractClipboardTextRecognizer& recognizer, GreyImage image) {
        const Started started = start(recognizer, std::move(image));
        mainQueue.runUntil([&] { return started.answer->has_value(); });
        return started.answer->value_or("<no answer>");
    }

    WaitableMainQueue mainQueue;
};

TEST_F(TesseractRecognizerTest, ReadsEachLineAndNothingFromImagesWithoutText) {
    TesseractClipboardTextRecognizer recognizer(mainQueue);
    struct Case {
        const char* name;
        GreyImage image;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"English and Russian lines", greyOf(fixtureFile("english-and-russian-lines.png")),
         "Paste the copied text\nВставить этот текст"},
        {"blank image", greyOf(blankImage(200, 80)), std::nullopt},
        {"no pixels", GreyImage{}, std::nullopt},
        {"fewer pixels than its size", GreyImage{200, 80, std::vector<std::uint8_t>(100, 255)}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recognize(recognizer, c.image), c.expected) << c.name;
    }
}

TEST_F(TesseractRecognizerTest, WithoutLanguageDataEveryAnswerIsNone) {
    TesseractClipboardTextRecognizer recognizer(mainQueue, ::testing::TempDir());
    EXPECT_EQ(recognize(recognizer, greyOf(fixtureFile("english-and-russian-lines.png"))), std::nullopt);
}

TEST_F(TesseractRecognizerTest, CancelledRecognitionsAnswerNoneAndTheOthersGoOnInOrder) {
    TesseractClipboardTextRecognizer recognizer(mainQueue);
    const GreyImage lines = greyOf(fixtureFile("english-and-russian-lines.png"));
    const CancellationToken cancelledEarly;
    cancelledEarly.cancel();
    auto early = std::make_shared<std::optional<std::optional<std::string>>>();
    startTask(mainQueue, keep(recognizer.recognize(lines), early), cancelledEarly);

    const Started first = start(recognizer, lines);
    const Started waiting = start(recognizer, lines);
    const Started last = start(recognizer, lines);
    mainQueue.runUntil([] { return true; });
    // The first may be under way or still queued; either way it stops with no text.
    first.handle.cancel();
    waiting.handle.cancel();
    mainQueue.runUntil([&] { return last.answer->has_value(); });

    const std::optional<std::optional<std::string>> noText(std::in_place);
    EXPECT_EQ(*early, noText);
    EXPECT_EQ(*first.answer, noText);
    EXPECT_EQ(*waiting.answer, noText);
    EXPECT_EQ(*last.answer, std::optional<std::optional<std::string>>("Paste the copied text\nВставить этот текст"));
}

}  // namespace
}  // namespace orv
