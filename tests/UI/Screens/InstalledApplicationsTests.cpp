#include "UI/Screens/InstalledApplications.hpp"

#include "Platform/Foundation/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace orv {

void PrintTo(const InstalledApplication& application, std::ostream* stream) {
    *stream << "{\"" << application.identifier << "\", \"" << application.name << "\", \"" << application.icon << "\"}";
}

namespace {

// Two data folders, the user's and the system's, each with an "applications" folder of entries, in a folder of
// this test's own: another run of the tests on the machine has its own.
class DesktopEntries : public ::testing::Test {
protected:
    void write(const std::string& folder, const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = root_ / folder / "applications" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::vector<InstalledApplication> read(const std::string& language = "") const {
        return DesktopEntryApplications({root_ / "user", root_ / "system"}, language).applications();
    }

    TemporaryFolder folder_;
    const std::filesystem::path root_ = folder_.path() / "data";
};

TEST_F(DesktopEntries, ListsShownApplicationsWithTheirIdentifiersNamesAndIcons) {
    write("system", "org.gnome.Terminal.desktop",
          "[Desktop Entry]\nType=Application\nName=Terminal\nName[ru]=Терминал\nIcon=utilities-terminal\n"
          "[Desktop Action new-window]\nName=New Window\n");
    write("system", "kde/konsole.desktop", "# comment\n[Desktop Entry]\r\nName = Konsole\r\nType=Application\r\n");
    write("system", "hidden.desktop", "[Desktop Entry]\nType=Application\nName=Hidden\nNoDisplay=true\n");
    write("system", "gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nHidden=true\n");
    write("system", "link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.com\n");
    write("system", "nameless.desktop", "[Desktop Entry]\nType=Application\n");
    write("system", "notes.txt", "[Desktop Entry]\nType=Application\nName=Notes\n");
    write("system", "spaced.desktop", "[Desktop Entry]\nType=Application\nName=Text\\sEditor\n");

    const std::vector<InstalledApplication> expected = {
        {"kde-konsole", "Konsole", ""},
        {"org.gnome.Terminal", "Terminal", "utilities-terminal"},
        {"spaced", "Text Editor", ""},
    };
    EXPECT_EQ(read(), expected);
    // Listed by the name shown.
    EXPECT_EQ(read("ru").back(), (InstalledApplication{"org.gnome.Terminal", "Терминал", "utilities-terminal"}));
}

TEST_F(DesktopEntries, TheUsersEntryHidesTheSystemsEvenWhenItHidesTheApplication) {
    write("user", "org.gnome.gedit.desktop", "[Desktop Entry]\nType=Application\nName=My Editor\n");
    write("system", "org.gnome.gedit.desktop", "[Desktop Entry]\nType=Application\nName=Text Editor\n");
    write("user", "org.gnome.Calculator.desktop", "[Desktop Entry]\nType=Application\nName=Calculator\nHidden=true\n");
    write("system", "org.gnome.Calculator.desktop", "[Desktop Entry]\nType=Application\nName=Calculator\n");
    EXPECT_EQ(read(), (std::vector<InstalledApplication>{{"org.gnome.gedit", "My Editor", ""}}));
}

// A rule picked in the list is matched against the class of the application's windows.
struct IdentityCase {
    const char* entry;
    // The keys of an application's entry besides its type.
    const char* keys;
    const char* language;
    InstalledApplication expected;
};

TEST_F(DesktopEntries, NamesAnApplicationAsItsWindowsAreNamedInTheLanguageAskedFor) {
    const IdentityCase cases[] = {
        {"code.desktop", "Name=Visual Studio Code\nStartupWMClass=Code\n", "", {"Code", "Visual Studio Code", ""}},
        {"org.gnome.TextEditor.desktop", "Name=Text Editor\n", "", {"org.gnome.TextEditor", "Text Editor", ""}},
        {"blank-class.desktop", "Name=Blank\nStartupWMClass=\n", "", {"blank-class", "Blank", ""}},
        {"kde/okular.desktop", "Name=Okular\nStartupWMClass=okular\n", "", {"okular", "Okular", ""}},
        {"xterm.desktop", "Name=XTerm\nName[ru]=\nStartupWMClass=XTerm\n", "ru", {"XTerm", "XTerm", ""}},
        {"notes.desktop", "Name=Notes\nName[ru]=Заметки\n", "ru", {"notes", "Заметки", ""}},
    };
    for (const IdentityCase& example : cases) {
        std::filesystem::remove_all(root_);
        write("system", example.entry, std::string("[Desktop Entry]\nType=Application\n") + example.keys);
        EXPECT_EQ(read(example.language), std::vector<InstalledApplication>{example.expected}) << example.entry;
    }
}

TEST_F(DesktopEntries, MissingFoldersListNothing) {
    EXPECT_TRUE(read().empty());
}

TEST(DesktopEntryFolders, UserDataFirstThenTheAbsoluteSharedFolders) {
    ::setenv("XDG_DATA_HOME", "/home/ann/data", 1);
    ::setenv("XDG_DATA_DIRS", "/opt/share:relative/share::/usr/share", 1);
    EXPECT_EQ(DesktopEntryApplications::standardDataFolders(),
              (std::vector<std::filesystem::path>{"/home/ann/data", "/opt/share", "/usr/share"}));
    ::unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(DesktopEntryApplications::standardDataFolders(),
              (std::vector<std::filesystem::path>{"/home/ann/data", "/usr/local/share", "/usr/share"}));
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace orv
