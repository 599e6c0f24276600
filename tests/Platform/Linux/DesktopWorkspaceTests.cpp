#include "Platform/Linux/DesktopWorkspace.hpp"

#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

const std::filesystem::path kSettingsFile = "/home/ann/.config/orvelandis/com.orvelandis.menubar.json";

// The desktop as the workspace sees it: the file manager's requests, held until the test answers them, the
// opener's starts, which fail when the test says so, and what the user is told.
class DesktopWorkspaceTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopWorkspace> makeWorkspace() {
        return std::make_unique<DesktopWorkspace>(DesktopWorkspace::Collaborators{
            .showItems =
                [this](const std::vector<std::string>& uris, std::function<void()> unanswered) {
                    shownItems.push_back(uris);
                    pendingUnanswered.push_back(std::move(unanswered));
                },
            .open =
                [this](const std::string& uri, std::function<void()> failed) {
                    opened.push_back(uri);
                    pendingFailures.push_back(std::move(failed));
                },
            .cannotShow = [this](const std::filesystem::path& item) { toldWhere.push_back(item); },
        });
    }

    std::vector<std::vector<std::string>> shownItems;
    std::vector<std::function<void()>> pendingUnanswered;
    std::vector<std::string> opened;
    std::vector<std::function<void()>> pendingFailures;
    std::vector<std::filesystem::path> toldWhere;
};

// Whether a step of the way to showing a file fails: the file manager's answer or the opener's start.
enum class Failure { none, whileTheWorkspaceLives, afterTheWorkspaceWent };

struct RevealCase {
    const char* name;
    Failure fileManager;
    Failure opener;
    std::vector<std::string> opened;
    // What the user is told the file's place is, when nothing could show it.
    std::vector<std::filesystem::path> toldWhere;
};

TEST_F(DesktopWorkspaceTest, AsksTheFileManagerToShowTheFileOpensItsFolderWhereNoneAnswersAndElseSaysWhereItIs) {
    using enum Failure;
    const std::string folder = "file:///home/ann/.config/orvelandis";
    const RevealCase cases[] = {
        {"a file manager on the bus", none, none, {}, {}},
        {"none on the bus", whileTheWorkspaceLives, none, {folder}, {}},
        {"none on the bus, and no application for folders", whileTheWorkspaceLives, whileTheWorkspaceLives, {folder},
         {kSettingsFile}},
        {"none, once the program has let the workspace go", afterTheWorkspaceWent, none, {}, {}},
        {"the opener failing once the program has let the workspace go", whileTheWorkspaceLives,
         afterTheWorkspaceWent, {folder}, {}},
    };
    for (const RevealCase& example : cases) {
        SCOPED_TRACE(example.name);
        shownItems.clear();
        pendingUnanswered.clear();
        opened.clear();
        pendingFailures.clear();
        toldWhere.clear();
        std::unique_ptr<DesktopWorkspace> workspace = makeWorkspace();
        // Answers the one request the step holds with its failure, once the program has let the workspace go where
        // the case says so.
        const auto fail = [&workspace](Failure failure, std::vector<std::function<void()>>& pending) {
            if (failure == afterTheWorkspaceWent) {
                workspace.reset();
            }
            if (failure != none) {
                ASSERT_EQ(pending.size(), 1U);
                pending.front()();
            }
        };

        workspace->revealInFileViewer(kSettingsFile);
        EXPECT_EQ(shownItems, (std::vector<std::vector<std::string>>{
                                  {"file:///home/ann/.config/orvelandis/com.orvelandis.menubar.json"}}));
        EXPECT_TRUE(opened.empty()) << "opened before the file manager answered";
        fail(example.fileManager, pendingUnanswered);
        EXPECT_EQ(opened, example.opened);
        fail(example.opener, pendingFailures);
        EXPECT_EQ(toldWhere, example.toldWhere);
    }
}

TEST_F(DesktopWorkspaceTest, OpensAUrlAsGivenAndKeepsItOutOfTheLogWhenTheOpenerFails) {
    const std::unique_ptr<DesktopWorkspace> workspace = makeWorkspace();
    const LogCapture log;

    workspace->openUrl("https://example.com/a b?q=1");
    ASSERT_EQ(pendingFailures.size(), 1U);
    pendingFailures.front()();

    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a b?q=1"});
    EXPECT_TRUE(log.contains("opener could not be started, or could not open"));
    EXPECT_FALSE(log.contains("example.com"));
    EXPECT_TRUE(toldWhere.empty());
}

struct UriCase {
    std::filesystem::path path;
    std::string uri;
};

TEST(DesktopWorkspaceFileUri, EncodesEveryByteAFileManagerCouldMisreadAndLeavesSlashes) {
    const UriCase cases[] = {
        {kSettingsFile, "file:///home/ann/.config/orvelandis/com.orvelandis.menubar.json"},
        {"/home/анна/My Notes/-n 100%#?.json",
         "file:///home/%D0%B0%D0%BD%D0%BD%D0%B0/My%20Notes/-n%20100%25%23%3F.json"},
        {"/tmp/a+b;c=d&e'f\"g\\h", "file:///tmp/a%2Bb%3Bc%3Dd%26e%27f%22g%5Ch"},
        {"/", "file:///"},
    };
    for (const UriCase& example : cases) {
        EXPECT_EQ(DesktopWorkspace::fileUri(example.path), example.uri) << example.path;
    }
    EXPECT_EQ(DesktopWorkspace::fileUri("notes.json"),
              DesktopWorkspace::fileUri(std::filesystem::current_path() / "notes.json"));
}

}  // namespace
}  // namespace orv
