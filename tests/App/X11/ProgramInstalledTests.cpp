// The program installed as a user installs it, end to end: that copy starts at login.

#include "App/X11/ProgramOnX11Session.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

namespace orv {
namespace {

using InstalledProgram = test::ProgramOnX11Session;
using namespace std::chrono_literals;

TEST_F(InstalledProgram, WritesTheEntryThatStartsItAtLogin) {
    ASSERT_NO_FATAL_FAILURE(installProgram());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const std::filesystem::path entry = autostartFolder() / "com.orvelandis.menubar.desktop";
    const std::string text = readBytes(entry);
    EXPECT_NE(text.find("\nExec=" + program().string() + " --at-login\n"), std::string::npos) << text;
    EXPECT_EQ(permissionsOf(entry), 0600u);
}

// The desktop tells the program's windows as the menu entry's by the class the entry names.
TEST_F(InstalledProgram, ItsWindowsCarryTheClassItsMenuEntryNames) {
    ASSERT_NO_FATAL_FAILURE(installProgram());
    const std::string entry =
        readBytes(program().parent_path().parent_path() / "share/applications/com.orvelandis.menubar.desktop");
    const std::size_t start = entry.find("\nStartupWMClass=");
    ASSERT_NE(start, std::string::npos) << entry;
    const std::string named = entry.substr(start + 16, entry.find('\n', start + 1) - start - 16);
    ASSERT_NO_FATAL_FAILURE(startProgram());
    std::optional<test::ChildProcess> copy = startAnotherCopy({});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->exitStatus(Clock::now() + 15s), 0);
    ASSERT_TRUE(windowShows("Orvelandis Settings", 5s));
    EXPECT_EQ(classOfWindow("Orvelandis Settings"), named);
}

}  // namespace
}  // namespace orv
