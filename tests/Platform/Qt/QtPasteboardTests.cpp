#include "Platform/Qt/QtPasteboard.hpp"

#include "Clipboard/ClipboardManager.hpp"
#include "Clipboard/DecodedClipboardImages.hpp"
#include "Clipboard/HistoryItemCapture.hpp"
#include "Clipboard/ImageFixtures.hpp"
#include "Clipboard/PasteboardCaptureRules.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/PasteboardFixtures.hpp"
#include "Platform/Linux/PasteboardMimeTypes.hpp"

#include <QByteArray>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace orv {
namespace {

class QtPasteboardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
            static int argc = 1;
            static char name[] = "qt_pasteboard_tests";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    QtPasteboard pasteboard;
    ClipboardManager manager{pasteboard};
};

TEST_F(QtPasteboardTest, MarkedWriteReadsBackWithItsMarkersAndItsCountStays) {
    const std::int64_t before = pasteboard.changeCount();

    const std::int64_t written = manager.writeMarkedString("привет ");
    QGuiApplication::processEvents();

    EXPECT_GT(written, before);
    EXPECT_EQ(pasteboard.changeCount(), written);
    const PasteboardSnapshot expected = {{
        entry("public.utf8-plain-text", "привет "),
        entry("com.orvelandis.transient", ""),
        entry("org.nspasteboard.ConcealedType", ""),
    }};
    EXPECT_EQ(manager.snapshot(), expected);
    EXPECT_EQ(manager.readString(), "привет ");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "привет ");
}

TEST_F(QtPasteboardTest, AnotherProgramsWriteMovesTheCountAndStopsARestore) {
    const std::int64_t written = manager.writeMarkedString("word ");

    QGuiApplication::clipboard()->setText("copied elsewhere");
    QGuiApplication::processEvents();
    manager.restore({plainText("user's")}, written);

    EXPECT_GT(pasteboard.changeCount(), written);
    EXPECT_EQ(manager.readString(), "copied elsewhere");
}

TEST_F(QtPasteboardTest, ARestoredSnapshotReadsBackTheSame) {
    const PasteboardSnapshot snapshot = {{
        entry("public.html", "<b>bold</b>"),
        entry("public.utf8-plain-text", "bold"),
        entry("public.png", std::string("\x89PNG\0\x01", 6)),
        entry("public.file-url", "file:///tmp/a.txt"),
        entry("public.jpeg", "jpeg bytes"),
        entry("com.example.layers", ""),
    }};

    manager.restore(snapshot);

    EXPECT_EQ(manager.snapshot(), snapshot);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->html().toStdString(), "<b>bold</b>");
    EXPECT_EQ(data->data("image/jpeg").toStdString(), "jpeg bytes");
}

TEST_F(QtPasteboardTest, PasswordManagersCopiesCarryTheConcealedMarker) {
    const struct {
        const char* hint;
        bool concealed;
    } cases[] = {{"secret", true}, {"public", false}, {"", false}};
    for (const auto& c : cases) {
        auto* data = new QMimeData;
        data->setText("hunter2");
        data->setData("x-kde-passwordManagerHint", QByteArray(c.hint));
        QGuiApplication::clipboard()->setMimeData(data);

        const std::vector<PasteboardItem> items = pasteboard.items();
        EXPECT_EQ(pasteboardCapture::hasSkippedMarkerType(items), c.concealed) << c.hint;
        EXPECT_EQ(pasteboard.string(), "hunter2") << c.hint;
    }
}

TEST_F(QtPasteboardTest, ImagesCopiedInTheFormatsOfThisDesktopAreKeptAsImages) {
    const struct {
        const char* mimeType;
        int format;
        int depth;
    } cases[] = {
        {"image/jpeg", IFF_JFIF_JPEG, 8},
        {"image/gif", IFF_GIF, 8},
        {"image/bmp", IFF_BMP, 8},
        {"image/webp", IFF_WEBP, 32},
    };
    const DecodedClipboardImages images;
    InMemoryUserDefaults defaults;
    const LocalizedBundle texts{Bundle::main(), defaults, [] { return SystemLanguages{}; }};
    for (const auto& c : cases) {
        const PasteboardData image = testing::blankImage(300, 200, c.format, c.depth);
        auto* data = new QMimeData;
        data->setData(c.mimeType, QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size())));
        QGuiApplication::clipboard()->setMimeData(data);

        const std::optional<ClipboardHistoryItem> item =
            makeHistoryItem({pasteboard, images, {texts}}, std::nullopt, Date(), kHistoryCopySizeLimit);

        ASSERT_TRUE(item) << c.mimeType;
        EXPECT_EQ(item->kind, ClipboardHistoryKind::image) << c.mimeType;
        ASSERT_EQ(item->pasteboardItems.size(), 1U) << c.mimeType;
        EXPECT_EQ(item->pasteboardItems[0].types[0].data, image) << c.mimeType;
        EXPECT_TRUE(images.prepareImage(item->pasteboardItems, {.preview = true}).preview) << c.mimeType;
    }
}

// Reads handed to the test, which answers them when it likes.
class ScriptedReader final : public ForeignClipboardReading {
public:
    explicit ScriptedReader(std::vector<Done>& reads) : reads_(reads) {}
    void read(Done done) override { reads_.push_back(std::move(done)); }

private:
    std::vector<Done>& reads_;
};

TEST_F(QtPasteboardTest, AnotherApplicationsCopyIsTheReadersAndCountsOnceItHasCome) {
    std::vector<ForeignClipboardReading::Done> reads;
    QtPasteboard reading(std::make_unique<ScriptedReader>(reads));
    ClipboardManager clipboard(reading);
    ASSERT_EQ(reads.size(), 1U);
    reads[0]({entry("public.utf8-plain-text", "before the start")});
    QGuiApplication::processEvents();
    const std::int64_t atStart = reading.changeCount();
    EXPECT_EQ(reading.string(), "before the start");

    auto* data = new QMimeData;
    data->setData("image/jpeg", QByteArray("jpeg bytes"));
    QGuiApplication::clipboard()->setMimeData(data);
    QGuiApplication::processEvents();
    EXPECT_EQ(reading.changeCount(), atStart);
    EXPECT_TRUE(reading.items().empty());

    const PasteboardItem content = {entry("public.jpeg", "read off the main thread")};
    ASSERT_EQ(reads.size(), 2U);
    reads[1](content);
    QGuiApplication::processEvents();
    EXPECT_EQ(reading.changeCount(), atStart + 1);
    EXPECT_EQ(reading.items(), std::vector<PasteboardItem>{content});
    EXPECT_EQ(reading.string(), std::nullopt);

    // The program's own write is its own to read; a read that comes after it is of a copy no longer there.
    const std::int64_t written = clipboard.writeMarkedString("word ");
    reads[1]({entry("public.jpeg", "late")});
    QGuiApplication::processEvents();
    EXPECT_EQ(reading.changeCount(), written);
    EXPECT_EQ(clipboard.readString(), "word ");
}

// An application that holds the clipboard already may copy anew without claiming it again: read again, its copy
// counts once if it differs, and the earlier one stays readable until the read has come.
TEST_F(QtPasteboardTest, ACopyThatClaimsNothingAnewCountsOnceReadAgain) {
    std::vector<ForeignClipboardReading::Done> reads;
    QtPasteboard reading(std::make_unique<ScriptedReader>(reads));
    ClipboardManager clipboard(reading);
    ASSERT_EQ(reads.size(), 1U);
    reads[0]({entry("public.utf8-plain-text", "first")});
    QGuiApplication::processEvents();
    const std::int64_t atStart = reading.changeCount();

    reading.recheckForeignContent();
    ASSERT_EQ(reads.size(), 2U);
    reads[1]({entry("public.utf8-plain-text", "first")});
    QGuiApplication::processEvents();
    EXPECT_EQ(reading.changeCount(), atStart) << "the same copy";

    reading.recheckForeignContent();
    ASSERT_EQ(reads.size(), 3U);
    EXPECT_EQ(reading.string(), "first") << "while the read is on its way";
    reads[2]({entry("public.utf8-plain-text", "second")});
    QGuiApplication::processEvents();
    EXPECT_EQ(reading.changeCount(), atStart + 1);
    EXPECT_EQ(reading.string(), "second");

    reading.recheckForeignContent();
    ASSERT_EQ(reads.size(), 4U);
    reads[3]({});
    QGuiApplication::processEvents();
    EXPECT_EQ(reading.changeCount(), atStart + 2) << "emptied";
    EXPECT_EQ(reading.string(), std::nullopt);
    EXPECT_TRUE(reading.items().empty());

    // The program's own write is not another application's copy.
    clipboard.writeMarkedString("word ");
    reading.recheckForeignContent();
    EXPECT_EQ(reads.size(), 4U);
}

void runEventsFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// After a copy chord the clipboard is read again, twice, unless a copy that claimed the clipboard came meanwhile and
// was read whole.
TEST_F(QtPasteboardTest, ACopyChordHasTheClipboardReadAgainUnlessTheCopyWasAnnounced) {
    std::vector<ForeignClipboardReading::Done> reads;
    QtPasteboard reading(std::make_unique<ScriptedReader>(reads));
    ASSERT_EQ(reads.size(), 1U);

    reading.copyChordTyped();
    runEventsFor(std::chrono::milliseconds(1100));
    EXPECT_EQ(reads.size(), 3U);

    reading.copyChordTyped();
    auto* data = new QMimeData;
    data->setText("copied anew");
    QGuiApplication::clipboard()->setMimeData(data);
    QGuiApplication::processEvents();
    ASSERT_EQ(reads.size(), 4U);
    runEventsFor(std::chrono::milliseconds(1100));
    EXPECT_EQ(reads.size(), 4U);
}

TEST(PasteboardMimeTypes, TypesMapBothWaysAndUnknownOnesSurvive) {
    struct Case {
        std::string type;
        std::string mimeType;
    };
    const std::vector<Case> cases = {
        {"public.utf8-plain-text", "text/plain"},
        {"public.html", "text/html"},
        {"public.png", "image/png"},
        {"public.rtf", "text/rtf"},
        {"public.tiff", "image/tiff"},
        {"public.file-url", "text/uri-list"},
        {"com.orvelandis.transient", "application/x-orvelandis-uti;type=com.orvelandis.transient"},
        {"org.nspasteboard.ConcealedType", "application/x-orvelandis-uti;type=org.nspasteboard.ConcealedType"},
        {"public.jpeg", "image/jpeg"},
        {"com.compuserve.gif", "image/gif"},
        {"com.microsoft.bmp", "image/bmp"},
        {"org.webmproject.webp", "image/webp"},
        {"image/x-portable-anymap", "image/x-portable-anymap"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mimeTypeForPasteboardType(c.type), c.mimeType) << c.type;
        EXPECT_EQ(pasteboardTypeForMimeType(c.mimeType), c.type) << c.mimeType;
    }
    EXPECT_EQ(pasteboardTypeForMimeType("text/plain;charset=utf-8"), "public.utf8-plain-text");
    EXPECT_EQ(pasteboardTypeForMimeType("image/jpg"), "public.jpeg");
    EXPECT_EQ(pasteboardTypeForMimeType("image/x-ms-bmp"), "com.microsoft.bmp");
}

}  // namespace
}  // namespace orv
