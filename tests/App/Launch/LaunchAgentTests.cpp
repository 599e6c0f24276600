#include "App/Launch/LaunchAgent.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>

namespace orv {
namespace {

using Outcome = LaunchAgent::Outcome;

std::string execLine(const std::filesystem::path& executable) {
    const std::string text = LaunchAgent::entryText(executable).value_or("");
    const std::size_t start = text.find("\nExec=") + 6;
    return text.substr(start, text.find('\n', start) - start);
}

TEST(LaunchAgent, TheEntryStartsTheProgramEnabledInTheSession) {
    EXPECT_EQ(LaunchAgent::entryText("/usr/local/bin/../bin/orvelandis"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Orvelandis\n"
              "Exec=/usr/local/bin/orvelandis --at-login\n"
              "Terminal=false\n"
              "Hidden=false\n"
              "X-GNOME-Autostart-enabled=true\n");
}

TEST(LaunchAgent, OddPathsComeBackAsOneArgument) {
    struct Case {
        const char* path;
        const char* exec;
    };
    const Case cases[] = {
        {"/home/anna/.local/bin/orvelandis", "/home/anna/.local/bin/orvelandis"},
        {"/home/anna smith/bin/orvelandis", R"("/home/anna smith/bin/orvelandis")"},
        {R"(/opt/say "hi"/orvelandis)", R"("/opt/say \\"hi\\"/orvelandis")"},
        {"/opt/it's/orvelandis", R"("/opt/it's/orvelandis")"},
        // A percent sign would start a field code, quoted or not.
        {"/opt/100%/orvelandis", "/opt/100%%/orvelandis"},
        {"/opt/100% sure/orvelandis", R"("/opt/100%% sure/orvelandis")"},
        // Backslashes are escaped for the quoting, then again for the value.
        {R"(/opt/a\b/orvelandis)", R"("/opt/a\\\\b/orvelandis")"},
        {"/opt/$HOME/`id`/orvelandis", R"("/opt/\\$HOME/\\`id\\`/orvelandis")"},
        {"/opt/a;b|c&d/orvelandis", R"("/opt/a;b|c&d/orvelandis")"},
        {"/opt/line\nbreak/orvelandis", R"("/opt/line\nbreak/orvelandis")"},
        {"/opt/Программы/orvelandis", "/opt/Программы/orvelandis"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(execLine(c.path), std::string(c.exec) + " --at-login") << c.path;
    }
}

TEST(LaunchAgent, APathTheEntryCannotHoldGivesNoEntry) {
    for (const char* path : {"/opt/\xff\xfe/orvelandis", "/opt/bell\a/orvelandis", "/opt/del\x7f/orvelandis"}) {
        EXPECT_EQ(LaunchAgent::entryText(path), std::nullopt) << path;
    }
}

TEST(LaunchAgent, OnlyAnInstalledCopyStartsAtLogin) {
    struct Case {
        const char* executable;
        bool installed;
    };
    const Case cases[] = {
        {"/usr/bin/orvelandis", true},
        {"/usr/local/bin/orvelandis", true},
        {"/home/anna/.local/bin/orvelandis", true},
        {"/home/anna/.local/bin/./orvelandis", true},
        {"/home/anna/src/orvelandis/build/default/bin/orvelandis", false},
        {"/home/bob/.local/bin/orvelandis", false},
        {"/usr/bin/orvelandis-replay", false},
        {"/usr/bin/sub/orvelandis", false},
        {"/opt/orvelandis", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LaunchAgent::isInstalledExecutable(c.executable, "/home/anna"), c.installed) << c.executable;
    }
}

TEST(LaunchAgent, TheAutostartFolderFollowsTheConfigHome) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    const std::string config = savedConfig ? savedConfig : "";
    const std::string home = savedHome ? savedHome : "";
    struct Case {
        const char* configHome;  // null: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/config", "/tmp/config/autostart"},
        {nullptr, "/home/anna/.config/autostart"},
        {"", "/home/anna/.config/autostart"},
        {"relative/config", "/home/anna/.config/autostart"},
    };
    ::setenv("HOME", "/home/anna", 1);
    for (const Case& c : cases) {
        if (c.configHome) {
            ::setenv("XDG_CONFIG_HOME", c.configHome, 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        EXPECT_EQ(LaunchAgent::autostartFolder(), std::filesystem::path(c.expected))
            << (c.configHome ? c.configHome : "(unset)");
    }
    savedConfig ? ::setenv("XDG_CONFIG_HOME", config.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
}

class LaunchAgentRefreshTest : public testing::Test {
protected:
    LaunchAgent::Request request(const std::filesystem::path& executable, bool enabled = true) const {
        return {.executable = executable, .home = home, .autostartFolder = autostart, .enabled = enabled};
    }

    // Inode and modification time: a rewrite through a temporary file changes at least one of them.
    std::pair<ino_t, std::filesystem::file_time_type> identity() const {
        struct stat status {};
        ::stat(entry.c_str(), &status);
        return {status.st_ino, std::filesystem::last_write_time(entry)};
    }

    TemporaryFolder folder;
    const std::filesystem::path home = folder.path() / "home";
    const std::filesystem::path autostart = folder.path() / "config/autostart";
    const std::filesystem::path entry = autostart / "com.orvelandis.menubar.desktop";
    const std::filesystem::path installed = home / ".local/bin/orvelandis";
    LogCapture logs;
};

TEST_F(LaunchAgentRefreshTest, WrittenOncePrivatelyThenLeftAloneUntilItChanges) {
    EXPECT_EQ(LaunchAgent::refresh(request(installed)), Outcome::written);
    EXPECT_EQ(readBytes(entry), LaunchAgent::entryText(installed));
    EXPECT_EQ(permissionsOf(autostart), 0700u);
    EXPECT_EQ(permissionsOf(entry), 0600u);
    EXPECT_EQ(namesIn(autostart), std::set<std::string>{"com.orvelandis.menubar.desktop"});
    EXPECT_TRUE(logs.contains("launch at login agent ready: " + entry.string()));

    // Back-date it, so that any rewrite would show in the time as well as in the inode.
    std::filesystem::last_write_time(entry, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    const auto before = identity();
    EXPECT_EQ(LaunchAgent::refresh(request(installed)), Outcome::unchanged);
    EXPECT_EQ(identity(), before);

    EXPECT_EQ(LaunchAgent::refresh(request("/usr/bin/orvelandis")), Outcome::written);
    EXPECT_EQ(readBytes(entry), LaunchAgent::entryText("/usr/bin/orvelandis"));
    EXPECT_NE(identity(), before);
    EXPECT_EQ(namesIn(autostart), std::set<std::string>{"com.orvelandis.menubar.desktop"});
}

TEST_F(LaunchAgentRefreshTest, AnEntryWithOtherContentIsReplaced) {
    for (const char* content : {"", "[Desktop Entry]\nExec=/tmp/elsewhere\n"}) {
        std::filesystem::create_directories(autostart);
        writeBytes(entry, content);
        EXPECT_EQ(LaunchAgent::refresh(request(installed)), Outcome::written) << content;
        EXPECT_EQ(readBytes(entry), LaunchAgent::entryText(installed)) << content;
    }
}

TEST_F(LaunchAgentRefreshTest, RemovedWhenTurnedOff) {
    ASSERT_EQ(LaunchAgent::refresh(request(installed)), Outcome::written);
    EXPECT_EQ(LaunchAgent::refresh(request(installed, false)), Outcome::removed);
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_EQ(LaunchAgent::refresh(request(installed, false)), Outcome::removed);
}

TEST_F(LaunchAgentRefreshTest, ACopyThatIsNotInstalledTouchesNothing) {
    std::filesystem::create_directories(autostart);
    writeBytes(entry, "kept");
    for (bool enabled : {true, false}) {
        EXPECT_EQ(LaunchAgent::refresh(request(folder.path() / "build/bin/orvelandis", enabled)), Outcome::skipped);
        EXPECT_EQ(readBytes(entry), "kept");
    }
    EXPECT_TRUE(logs.contains("launch at login skipped"));
}

TEST_F(LaunchAgentRefreshTest, FailuresAreReportedAndLeaveNoFile) {
    LaunchAgent::Request noFolder = request(installed);
    noFolder.autostartFolder.reset();
    EXPECT_EQ(LaunchAgent::refresh(noFolder), Outcome::failed);

    // The autostart folder's place is taken by a file.
    std::filesystem::create_directories(autostart.parent_path());
    writeBytes(autostart, "not a folder");
    EXPECT_EQ(LaunchAgent::refresh(request(installed)), Outcome::failed);
    EXPECT_TRUE(logs.contains("launch at login agent write failed"));
    EXPECT_EQ(readBytes(autostart), "not a folder");
}

}  // namespace
}  // namespace orv
