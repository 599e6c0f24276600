// The program on its X11 backend with the copies people make every day: what the selection fix leaves on the
// clipboard, and what the history keeps of a copy.

#include "App/X11/BusyLoops.hpp"
#include "App/X11/ProgramOnX11Session.hpp"
#include "Clipboard/ClipboardHistoryJson.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/X11/XcbSelectionSource.hpp"

#include <X11/keysym.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using Clock = std::chrono::steady_clock;

// More than any copy here.
constexpr std::size_t kLargestCopy = 64 << 20;
// The owner makes each type as it is asked, one at a time: a photo's take it seconds each, and many more on a busy
// machine.
constexpr std::chrono::milliseconds kTimeForARead = 60s;

const std::set<std::string> kAboutTheTransfer = {"TARGETS", "TIMESTAMP", "MULTIPLE", "SAVE_TARGETS"};

// The clipboard as any application reads it: every target its owner offers, or only those asked for, with the
// bytes of each that converts.
std::map<std::string, PasteboardData> clipboardContent(const std::string& display,
                                                       const std::set<std::string>& only = {}) {
    std::map<std::string, PasteboardData> content;
    const auto source = XcbSelectionSource::open(display, "CLIPBOARD", kTimeForARead);
    const auto targets = source ? source->targets() : std::nullopt;
    for (const std::string& target : targets.value_or(std::vector<std::string>{})) {
        if (!kAboutTheTransfer.contains(target) && (only.empty() || only.contains(target))) {
            SelectionTransfer transfer = source->transfer(target, kLargestCopy);
            content[target] =
                transfer.outcome == SelectionTransfer::Outcome::received ? std::move(transfer.bytes) : PasteboardData{};
        }
    }
    return content;
}

std::optional<DecodedClipboardHistory> storedHistory(const std::filesystem::path& dataFolder) {
    std::ifstream file(dataFolder / "clipboard-history.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decodeClipboardHistoryFile(text);
}

class ProgramClipboard : public test::ProgramOnX11Session {
public:
    // An image copied as a GTK application copies one: offered in every type its savers write, converted on
    // request. A photo's fine grain, or a screenshot's flat areas.
    void copyGtkImage(int width, int height, bool flat) {
        std::vector<std::string> arguments{"/usr/bin/python3", ORV_GTK_IMAGE_COPY, std::to_string(width),
                                           std::to_string(height)};
        if (flat) {
            arguments.emplace_back("--flat");
        }
        startOwner(arguments, "copied");
    }
    // A copy as xclip makes it: one target.
    void copyWithXclip(const std::string& target, const std::string& bytes) {
        const std::string file = (folder_.path() / "copy").string();
        std::ofstream(file, std::ios::binary) << bytes;
        startOwner({"xclip", "-quiet", "-selection", "clipboard", "-t", target, "-i", file}, "");
        ASSERT_TRUE(test::comesTrueWithin(5s, [&] { return clipboardContent(displayName()).contains(target); }));
    }

private:
    void startOwner(const std::vector<std::string>& arguments, const std::string& readyLine) {
        auto environment = xEnvironment();
        environment["GDK_BACKEND"] = "x11";
        std::string whyNot;
        auto owner =
            ChildProcess::start(arguments, environment, whyNot,
                                readyLine.empty() ? ChildProcess::Stream::errors : ChildProcess::Stream::output);
        ASSERT_TRUE(owner) << whyNot;
        const auto deadline = Clock::now() + 30s;
        std::optional<std::string> line;
        while (!readyLine.empty() && line != readyLine) {
            line = owner->readLine(deadline);
            ASSERT_TRUE(line) << arguments[1] << " did not copy";
        }
        owners_.push_back(std::move(*owner));
    }

    TemporaryFolder folder_;
    std::vector<ChildProcess> owners_;
};

struct RestoreCase {
    const char* name;
    std::function<void(ProgramClipboard&)> copy;

    friend void PrintTo(const RestoreCase& example, std::ostream* stream) { *stream << example.name; }
};

class ProgramClipboardAfterSelectionFix : public ProgramClipboard, public ::testing::WithParamInterface<RestoreCase> {};

// The fix learns the selection where X keeps it, and leaves the clipboard as the user copied it: every type its
// owner offers, byte for byte, whatever its size; and the history lists no copy the user did not make.
TEST_P(ProgramClipboardAfterSelectionFix, TheClipboardIsWhatTheUserCopied) {
    ASSERT_NO_FATAL_FAILURE(startDesktop());
    ASSERT_NO_FATAL_FAILURE(startField(Toolkit::gtk));
    ASSERT_NO_FATAL_FAILURE(GetParam().copy(*this));
    const auto copied = clipboardContent(displayName());
    ASSERT_FALSE(copied.empty());
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("clipboardHistoryEnabled": true)"));
    typeKeys({XK_a, XK_space, XK_g, XK_h, XK_b, XK_d, XK_t, XK_n});
    ASSERT_EQ(fieldTextBecoming("a ghbdtn", 5s), "a ghbdtn");
    typeHeldChord({XK_Control_L, XK_Shift_R}, XK_Left, 0ms);
    const auto history = storedHistory(dataFolder());
    const std::size_t kept = history ? history->values.size() : 0;

    typeHeldChord({XK_Shift_R, XK_Alt_L}, XK_space, 0ms);

    EXPECT_EQ(fieldTextBecoming("a привет", 5s), "a привет");
    // Past the time in which a copy's content would have been put back.
    std::this_thread::sleep_for(2s);
    const auto now = clipboardContent(displayName());
    EXPECT_EQ(now.size(), copied.size());
    for (const auto& [target, bytes] : copied) {
        EXPECT_TRUE(now.contains(target) && now.at(target) == bytes) << target;
    }
    const auto historyAfter = storedHistory(dataFolder());
    EXPECT_EQ(historyAfter ? historyAfter->values.size() : 0, kept);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, ProgramClipboardAfterSelectionFix,
    ::testing::Values(RestoreCase{"GtkPhoto", [](ProgramClipboard& test) { test.copyGtkImage(1600, 1200, false); }},
                      RestoreCase{"LargeJpeg",
                                  [](ProgramClipboard& test) {
                                      test.copyWithXclip("image/jpeg", std::string(17 << 20, '\xd8'));
                                  }}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

struct KeptCase {
    const char* name;
    std::function<void(ProgramClipboard&)> copy;
    // The target whose content the history keeps, the type it keeps it as, and the text it reads, if any.
    std::string keptTarget;
    std::string keptType;
    std::optional<std::string> text;
    // Copied and kept beside a busy loop on each core.
    bool busy = false;

    friend void PrintTo(const KeptCase& example, std::ostream* stream) { *stream << example.name; }
};

class ProgramClipboardKeeps : public ProgramClipboard, public ::testing::WithParamInterface<KeptCase> {};

// A copy offered in several types is kept once, in the best type that fits, at that type's size; text offered in
// the old encodings is kept decoded.
TEST_P(ProgramClipboardKeeps, EachCopyAsOneItemOfItsBestType) {
    const KeptCase& example = GetParam();
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("clipboardHistoryEnabled": true)"));
    std::optional<test::BusyLoops> busy;
    if (example.busy) {
        busy.emplace();
    }
    ASSERT_NO_FATAL_FAILURE(example.copy(*this));
    ASSERT_TRUE(historyHolds(1, 20s));
    busy.reset();
    // Only the type kept, and once the program has read it: the owner answers one reader at a time, and makes
    // each of a photo's types as it is asked.
    const auto copied = clipboardContent(displayName(), {example.keptTarget});
    ASSERT_TRUE(copied.contains(example.keptTarget));

    const auto history = storedHistory(dataFolder());
    ASSERT_TRUE(history && history->values.size() == 1);
    const ClipboardHistoryItem& item = history->values.front();
    // Text is kept as UTF-8, whatever it came in.
    const std::size_t keptBytes = example.text ? example.text->size() : copied.at(example.keptTarget).size();
    EXPECT_EQ(item.byteCount, static_cast<std::int64_t>(keptBytes));
    EXPECT_EQ(item.plainText, example.text);
    const auto payloads = dataFolder() / "clipboard-history-payloads";
    std::ifstream payload(payloads / (item.payloadID.string() + ".json"));
    const std::string stored((std::istreambuf_iterator<char>(payload)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find('"' + example.keptType + '"'), std::string::npos) << stored.substr(0, 200);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, ProgramClipboardKeeps,
    ::testing::Values(KeptCase{"GtkScreenshot", [](ProgramClipboard& test) { test.copyGtkImage(2560, 1440, true); },
                               "image/png", "public.png", std::nullopt},
                      KeptCase{"GtkPhotoWhosePngIsTooLarge",
                               [](ProgramClipboard& test) { test.copyGtkImage(4000, 3000, false); }, "image/jpeg",
                               "public.jpeg", std::nullopt},
                      KeptCase{"GtkPhotoWhosePngIsTooLargeOnABusyMachine",
                               [](ProgramClipboard& test) { test.copyGtkImage(4000, 3000, false); }, "image/jpeg",
                               "public.jpeg", std::nullopt, true},
                      KeptCase{"Latin1String",
                               [](ProgramClipboard& test) { test.copyWithXclip("STRING", "caf\xe9 cr\xe8me"); },
                               "STRING", "public.utf8-plain-text", "café crème"}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orv
