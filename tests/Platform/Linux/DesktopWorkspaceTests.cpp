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

// The desktop as the workspace sees it: the file manager's requests, held until the test answers them, and
// the opener's starts.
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
                [this](const std::string& uri) {
                    opened.push_back(uri);
                    return openerStarts;
                },
        });
    }

    std::vector<std::vector<std::string>> shownItems;
    std::vector<std::function<void()>> pendingUnanswered;
    std::vector<std::string> opened;
    bool openerStarts = true;
};

enum class FileManager { answers, noneAnswers, answersNoneAfterTheWorkspaceWent };

struct RevealCase {
    const char* name;
    FileManager fileManager;
    std::vector<std::string> opened;
};

TEST_F(DesktopWorkspaceTest, AsksTheFileManagerToShowTheFileAndOpensItsFolderWhereNoneAnswers) {
    const RevealCase cases[] = {
        {"a file manager on the bus", FileManager::answers, {}},
        {"none on the bus", FileManager::noneAnswers, {"file:///home/ann/.config/orvelandis"}},
        {"none, once the program has let the workspace go", FileManager::answersNoneAfterTheWorkspaceWent, {}},
    };
    for (const RevealCase& example : cases) {
        shownItems.clear();
        pendingUnanswered.clear();
        opened.clear();
        std::unique_ptr<DesktopWorkspace> workspace = makeWorkspace();

        workspace->revealInFileViewer(kSettingsFile);
        EXPECT_EQ(shownItems, (std::vector<std::vector<std::string>>{
                                  {"file:///home/ann/.config/orvelandis/com.orvelandis.menubar.json"}}))
            << example.name;
        EXPECT_TRUE(opened.empty()) << example.name << ": opened before the file manager answered";
        if (example.fileManager == FileManager::answersNoneAfterTheWorkspaceWent) {
            workspace.reset();
        }
        if (example.fileManager != FileManager::answers) {
            ASSERT_EQ(pendingUnanswered.size(), 1U) << example.name;
            pendingUnanswered.front()();
        }
        EXPECT_EQ(opened, example.opened) << example.name;
    }
}

TEST_F(DesktopWorkspaceTest, OpensAUrlAsGivenAndKeepsItOutOfTheLogWhenTheOpenerCannotStart) {
    const std::unique_ptr<DesktopWorkspace> workspace = makeWorkspace();
    openerStarts = false;
    const LogCapture log;

    workspace->openUrl("https://example.com/a b?q=1");

    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a b?q=1"});
    EXPECT_TRUE(log.contains("opener could not be started"));
    EXPECT_FALSE(log.contains("example.com"));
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
