#include "Clipboard/ClipboardImagePreparer.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Clipboard/ImageDecoding.hpp"
#include "Clipboard/PasteboardCaptureRules.hpp"
#include "Clipboard/TesseractClipboardTextRecognizer.hpp"
#include "ImageFixtures.hpp"
#include "Support/ThreadScheduling.hpp"
#include "WaitableMainQueue.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::mutex trimmedMutex;
// The nice value of each thread that handed freed memory back, in order.
std::vector<int> trimmedAt;

}  // namespace

// Stands in for the C library's, which it still calls, to see which thread hands freed memory back.
extern "C" int malloc_trim(std::size_t pad) {
    {
        const std::lock_guard lock(trimmedMutex);
        trimmedAt.push_back(orv::schedulingOfThisThread().nice);
    }
    using Trim = int (*)(std::size_t);
    static const auto real = reinterpret_cast<Trim>(dlsym(RTLD_NEXT, "malloc_trim"));
    return real != nullptr ? real(pad) : 0;
}

namespace orv {
namespace {

using testing::fixtureFile;
using testing::WaitableMainQueue;

std::vector<int> takeTrims() {
    const std::lock_guard lock(trimmedMutex);
    return std::exchange(trimmedAt, {});
}

Task<void> whenPrepared(ClipboardImagePreparer::Answer answer, std::shared_ptr<bool> done) {
    co_await std::move(answer);
    *done = true;
}

Task<void> whenRead(Task<std::optional<std::string>> reading, std::shared_ptr<bool> done) {
    co_await std::move(reading);
    *done = true;
}

// Handing freed memory back locks every heap of the C library, the main thread's too. Done by the lowered
// thread that decoded the image or read its text, it left the main thread waiting on a busy machine for as long
// as that thread was kept off the processor: tens of milliseconds, for a millisecond or two of work.
TEST(FreedImageMemory, GoesBackAtTheMainThreadsPriorityBeforeTheAnswer) {
    WaitableMainQueue mainQueue;
    const DecodedClipboardImages images;
    ClipboardImagePreparer preparer(images, mainQueue);
    TesseractClipboardTextRecognizer recognizer(mainQueue);
    const PasteboardData lines = fixtureFile("english-and-russian-lines.png");
    using Started = std::function<TaskHandle(std::shared_ptr<bool>)>;
    struct Case {
        const char* name;
        Started start;
    };
    const Case cases[] = {
        {"the image decoded",
         [&](std::shared_ptr<bool> done) {
             const ClipboardHistoryTypeData png{std::string(pasteboardCapture::kPngType), lines};
             auto payload = std::make_shared<const ClipboardImagePreparer::Payload>(
                 ClipboardImagePreparer::Payload{ClipboardHistoryStoredPasteboardItem{{png}}});
             return startTask(mainQueue, whenPrepared(preparer.prepare(payload, {.preview = true}), done));
         }},
        {"its text read",
         [&](std::shared_ptr<bool> done) {
             const std::optional<DecodedImage> decoded = decodeImage(lines);
             return startTask(mainQueue, whenRead(recognizer.recognize(*greyCopy(*decoded)), done));
         }},
    };
    const int mainNice = schedulingOfThisThread().nice;
    for (const Case& c : cases) {
        takeTrims();
        auto done = std::make_shared<bool>(false);
        const TaskHandle handle = c.start(done);
        mainQueue.runUntil([&] { return *done; });
        const std::vector<int> trims = takeTrims();
        ASSERT_FALSE(trims.empty()) << c.name;
        for (const int nice : trims) {
            EXPECT_EQ(nice, mainNice) << c.name;
        }
    }
}

}  // namespace
}  // namespace orv
