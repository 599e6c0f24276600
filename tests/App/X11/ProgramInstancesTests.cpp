// One copy of the program per user, end to end: a later copy hands its launch over to the running one.

#include "App/X11/ProgramOnX11Session.hpp"
#include "Clipboard/ClipboardHistoryFiles.hpp"
#include "Clipboard/ClipboardHistoryJson.hpp"
#include "Platform/Foundation/PrivateFiles.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Support/Clock.hpp"

#include <string>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;

class ProgramInstances : public test::ProgramOnX11Session {
protected:
    // One copied text in the history, with its payload file.
    void keepOneCopiedText() {
        ClipboardHistoryItem item;
        item.id = Uuid::random();
        item.payloadID = Uuid::random();
        item.kind = ClipboardHistoryKind::text;
        item.title = "hello";
        item.plainText = "hello";
        item.createdAt = SystemClock().now();
        item.byteCount = 5;
        item.fingerprint = std::string(64, 'a');
        const ClipboardHistoryStoredPasteboardItem payload{{{"public.utf8-plain-text", {'h', 'e', 'l', 'l', 'o'}}}};
        ASSERT_FALSE(replaceFileAtomically(history().metadataFile, encodeClipboardHistoryArchive({item})));
        std::filesystem::create_directories(history().payloadsDirectory);
        ASSERT_FALSE(replaceFileAtomically(payloadFile(history(), item.payloadID),
                                           encodeClipboardHistoryPayloadArchive({payload})));
        kept_ = item;
    }

    // Whether the history still lists the copied text and its payload file is still there.
    bool historyHoldsTheCopiedText() const {
        std::error_code error;
        const auto items = decodeClipboardHistoryFile(readWholeFile(history().metadataFile, error).value_or(""));
        return items && items->skipped == 0 && items->values.size() == 1 && items->values.front().id == kept_.id &&
               std::filesystem::exists(payloadFile(history(), items->values.front().payloadID));
    }

    ClipboardHistoryPersistence history() const {
        return *resolveHistoryLocations(dataFolder() / "clipboard-history.json");
    }

    ClipboardHistoryItem kept_;
};

// Two copies write the same history over each other, each deleting the payloads the other added: an autostarted
// copy and one started by hand are enough.
TEST_F(ProgramInstances, ALaterCopyHandsItsLaunchOverAndExitsAndTheFirstKeepsItsHistory) {
    std::filesystem::create_directories(dataFolder());
    ASSERT_NO_FATAL_FAILURE(keepOneCopiedText());
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("clipboardHistoryEnabled": true)"));
    const struct {
        std::vector<std::string> arguments;
        std::string line;
        bool settingsShow;
    } cases[] = {
        {{"--at-login"}, "Orvelandis is already running: this copy exits.", false},
        {{}, "Orvelandis is already running: it opens its settings, and this copy exits.", true},
    };
    for (const auto& c : cases) {
        const std::string label = c.arguments.empty() ? "by hand" : c.arguments.front();
        std::optional<test::ChildProcess> copy = startAnotherCopy(c.arguments);
        ASSERT_TRUE(copy);
        std::vector<std::string> said;
        const auto deadline = Clock::now() + 15s;
        while (const std::optional<std::string> line = copy->readLine(deadline)) {
            said.push_back(*line);
        }
        EXPECT_EQ(said, std::vector<std::string>{c.line}) << label;
        EXPECT_EQ(copy->exitStatus(Clock::now() + 5s), 0) << label;
        EXPECT_EQ(windowShows("Orvelandis Settings", c.settingsShow ? 5s : 0s), c.settingsShow) << label;
    }

    EXPECT_TRUE(historyHoldsTheCopiedText());
    stopProgram();
    EXPECT_TRUE(historyHoldsTheCopiedText());
}

// A copy started without the session's runtime folder (none set, or another one) shares the running copy's files
// all the same: it hands its launch over at once rather than waiting in vain at a socket of its own.
TEST_F(ProgramInstances, ACopyWithAnotherRuntimeFolderHandsItsLaunchOverAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const TemporaryFolder otherRuntime;
    const std::filesystem::path home = dataFolder().parent_path().parent_path();
    for (const std::optional<std::string>& runtime :
         {std::optional<std::string>(), std::optional(otherRuntime.path().string())}) {
        const std::string label = runtime ? "another runtime folder" : "no runtime folder";
        auto environment = xEnvironment();
        environment["HOME"] = home.string();
        environment["XDG_CONFIG_HOME"] = (home / "config").string();
        environment["XDG_DATA_HOME"] = (home / "data").string();
        environment["XDG_CACHE_HOME"] = (home / "cache").string();
        environment["XDG_RUNTIME_DIR"] = runtime;
        std::string whyNot;
        const auto started = Clock::now();
        std::optional<test::ChildProcess> copy = test::ChildProcess::start(
            {program().string(), "--at-login"}, environment, whyNot, test::ChildProcess::Stream::errors);
        ASSERT_TRUE(copy) << whyNot;
        std::vector<std::string> said;
        while (const std::optional<std::string> line = copy->readLine(Clock::now() + 15s)) {
            said.push_back(*line);
        }
        EXPECT_EQ(copy->exitStatus(Clock::now() + 5s), 0) << label;
        EXPECT_LT(Clock::now() - started, 3s) << label;
        // Qt says first that it goes without a runtime folder.
        EXPECT_EQ(said.empty() ? "" : said.back(), "Orvelandis is already running: this copy exits.") << label;
    }
}

}  // namespace
}  // namespace orv
