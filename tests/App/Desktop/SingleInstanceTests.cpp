#include "App/Desktop/SingleInstance.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace orv {
namespace {

// Each case sets the variables that place the program's folders, and puts back what the test run had.
class SingleInstanceTest : public testing::Test {
protected:
    SingleInstanceTest() {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name)) {
                saved_[name] = value;
            }
        }
    }
    ~SingleInstanceTest() override {
        for (const char* name : kNames) {
            place(name, saved_.contains(name) ? std::optional(saved_[name]) : std::nullopt);
        }
    }

    // A folder of the temporary one; none leaves the variable unset.
    struct Folders {
        std::optional<std::string> runtime;
        std::optional<std::string> config;
        std::optional<std::string> data;
    };

    void placeFolders(const Folders& folders) const {
        place("XDG_RUNTIME_DIR", within(folders.runtime));
        place("XDG_CONFIG_HOME", within(folders.config));
        place("XDG_DATA_HOME", within(folders.data));
        place("HOME", temporary_.path().string());
    }

    TemporaryFolder temporary_;

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

    std::optional<std::string> within(const std::optional<std::string>& name) const {
        return name ? std::optional((temporary_.path() / *name).string()) : std::nullopt;
    }
    static void place(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    std::map<std::string, std::string> saved_;
};

// Two copies on the same settings or the same history write them over each other; the runtime folder only says
// where they meet, and a copy started without it, or with another, still shares the files.
TEST_F(SingleInstanceTest, CopiesSharingAnyOfTheProgramsFoldersExcludeEachOther) {
    const Folders first = {"run-1", "config-1", "data-1"};
    struct Case {
        const char* what;
        Folders second;
        bool laterCopy;
    };
    const Case cases[] = {
        {"another runtime folder", {"run-2", "config-1", "data-1"}, true},
        {"no runtime folder", {std::nullopt, "config-1", "data-1"}, true},
        {"the same settings", {"run-2", "config-1", "data-2"}, true},
        {"the same history", {"run-2", "config-2", "data-1"}, true},
        {"the same runtime folder", {"run-1", "config-2", "data-2"}, true},
        {"nothing shared", {"run-2", "config-2", "data-2"}, false},
    };
    for (const Case& c : cases) {
        placeFolders(first);
        const SingleInstance running = SingleInstance::claim();
        ASSERT_FALSE(running.isLaterCopy()) << c.what;
        placeFolders(c.second);
        EXPECT_EQ(SingleInstance::claim().isLaterCopy(), c.laterCopy) << c.what;
    }
}

// Without a runtime folder the lock of the data folder serves for both; settings and data in one folder, under
// two names, are still one folder.
TEST_F(SingleInstanceTest, FoldersThatAreOneAreLockedOnce) {
    std::filesystem::create_directories(temporary_.path() / "shared");
    std::filesystem::create_directory_symlink(temporary_.path() / "shared", temporary_.path() / "link");
    for (const char* config : {"shared", "link"}) {
        placeFolders({std::nullopt, config, "shared"});
        const SingleInstance only = SingleInstance::claim();
        EXPECT_FALSE(only.isLaterCopy()) << config;
        EXPECT_TRUE(SingleInstance::claim().isLaterCopy()) << config;
    }
}

}  // namespace
}  // namespace orv
