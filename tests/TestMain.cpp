#include "HungCaseReport.hpp"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Every test program starts with HOME and XDG_CONFIG_HOME pointing into a fresh private folder, so nothing
// a test does, directly or through a shared store created on first use, can reach the user's real files.
int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvelandis-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return 2;
    }
    const std::filesystem::path home(pattern);
    std::filesystem::create_directories(home / ".config");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);

    testing::InitGoogleMock(&argc, argv);
    orv::test::reportHungCases();
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
