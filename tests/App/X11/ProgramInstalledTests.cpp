// The program installed as a user installs it, end to end: that copy starts at login.

#include "App/X11/ProgramOnX11Session.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

namespace orv {
namespace {

using InstalledProgram = test::ProgramOnX11Session;

TEST_F(InstalledProgram, WritesTheEntryThatStartsItAtLogin) {
    ASSERT_NO_FATAL_FAILURE(installProgram());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const std::filesystem::path entry = autostartFolder() / "com.orvelandis.menubar.desktop";
    const std::string text = readBytes(entry);
    EXPECT_NE(text.find("\nExec=" + program().string() + " --at-login\n"), std::string::npos) << text;
    EXPECT_EQ(permissionsOf(entry), 0600u);
}

}  // namespace
}  // namespace orv
