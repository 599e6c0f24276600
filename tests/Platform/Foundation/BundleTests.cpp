#include "Platform/Foundation/Bundle.hpp"

#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdlib.h>

namespace orv {
namespace {

namespace fs = std::filesystem;

// A bundle folder inside a fresh temporary folder; "outside.txt" sits next to the bundle, where no
// lookup may reach.
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orv-bundle-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        root_ = base_ / "App";
        write(base_ / "outside.txt", "secret");

        write(root_ / "icon.png", "shared icon");
        write(root_ / "ru.lproj/icon.png", "russian icon");
        write(root_ / "notes", "no extension");
        write(root_ / "a/b.txt", "nested");
        write(root_ / "Localizable.strings", R"("Shared" = "from root"; "Hello" = "root hello";)");
        write(root_ / "en.lproj/Localizable.strings", R"("Hello" = "Hi"; "Only English" = "English";)");
        write(root_ / "ru.lproj/Localizable.strings", R"("Hello" = "Привет";)");
        write(root_ / "en.lproj/Help.strings", R"("Title" = "Help";)");
        write(root_ / "ru.lproj/Broken.strings", "\"Title\" = \"Сломано\"\n");
        write(root_ / "en.lproj/Broken.strings", R"("Title" = "Fine";)");
    }

    void TearDown() override { fs::remove_all(base_); }

    static void write(const fs::path& file, std::string_view text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path base_;
    fs::path root_;
};

TEST_F(BundleTest, LocalizedResourcesWinInPreferenceOrder) {
    struct Case {
        std::vector<std::string> localizations;
        const char* name;
        const char* type;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {{"ru", "en"}, "icon", "png", "ru.lproj/icon.png"},
        {{"en", "ru"}, "icon", "png", "ru.lproj/icon.png"},
        {{"en"}, "icon", "png", "icon.png"},
        {{}, "icon", "png", "icon.png"},
        {{"ru", "en"}, "Localizable", "strings", "ru.lproj/Localizable.strings"},
        {{"en", "ru"}, "Localizable", "strings", "en.lproj/Localizable.strings"},
        {{"en"}, "Help", "strings", "en.lproj/Help.strings"},
        {{"en"}, "ru", "lproj", "ru.lproj"},
        {{"en"}, "notes", "", "notes"},
        {{"en"}, "icon", "jpg", std::nullopt},
        {{"de"}, "Help", "strings", std::nullopt},
    };
    for (const auto& c : cases) {
        const Bundle bundle(root_, c.localizations);
        const std::optional<fs::path> expected = c.expected ? std::optional(root_ / *c.expected) : std::nullopt;
        EXPECT_EQ(bundle.pathForResource(c.name, c.type), expected) << c.name << "." << c.type;
    }
}

TEST_F(BundleTest, ResourceFolderOpensAsABundle) {
    const std::optional<fs::path> folder = Bundle(root_).pathForResource("ru", "lproj");
    ASSERT_TRUE(folder);
    const Bundle russian(*folder, {});
    EXPECT_EQ(russian.pathForResource("icon", "png"), *folder / "icon.png");
    EXPECT_EQ(russian.localizedString("Hello", "", ""), "Привет");
}

TEST_F(BundleTest, NamesThatLeaveTheFolderFindNothing) {
    struct Case {
        std::string name;
        std::string type;
    };
    const Case cases[] = {
        {"../outside", "txt"},
        {"..", ""},
        {".", ""},
        {"", "png"},
        {"", ""},
        {"a/b", "txt"},
        {"a\\b", "txt"},
        {"/etc/hostname", ""},
        {std::string("icon\0", 5), "png"},
        {"icon", std::string("png\0", 4)},
        {"ru", "lproj/../icon.png"},
        {"App", "..\\outside.txt"},
        {"icon", ".."},
        {"icon", "."},
    };
    const Bundle bundle(root_, {"ru", "en"});
    for (const auto& c : cases) {
        EXPECT_EQ(bundle.pathForResource(c.name, c.type), std::nullopt) << c.name << " / " << c.type;
    }
    EXPECT_EQ(bundle.localizedString("Title", "fallback", "../App/en.lproj/Help"), "fallback");
}

TEST_F(BundleTest, BundleWithoutAFolderFindsNothingInTheWorkingDirectory) {
    const fs::path previous = fs::current_path();
    fs::current_path(root_);
    const Bundle bundle(fs::path{}, {"ru"});
    const std::optional<fs::path> found = bundle.pathForResource("icon", "png");
    const std::string hello = bundle.localizedString("Hello", "", "");
    fs::current_path(previous);
    EXPECT_EQ(found, std::nullopt);
    EXPECT_EQ(hello, "Hello");
}

TEST_F(BundleTest, LocalizationNamesThatLeaveTheFolderAreIgnored) {
    LogCapture capture;
    const Bundle bundle(root_, {"../App/ru", "/tmp", "", "en"});
    EXPECT_EQ(bundle.preferredLocalizations(), std::vector<std::string>{"en"});
    EXPECT_EQ(bundle.pathForResource("icon", "png"), root_ / "icon.png");
    EXPECT_EQ(capture.entries().size(), 3u);
    EXPECT_FALSE(capture.contains("../App/ru"));
}

TEST_F(BundleTest, LocalizedStringFallsBackThroughTablesToValueAndKey) {
    struct Case {
        std::vector<std::string> localizations;
        const char* key;
        const char* value;
        const char* table;
        const char* expected;
    };
    const Case cases[] = {
        {{"ru", "en"}, "Hello", "", "", "Привет"},
        {{"en", "ru"}, "Hello", "", "Localizable", "Hi"},
        {{"de", "ru"}, "Hello", "", "", "Привет"},
        {{"de"}, "Hello", "", "", "root hello"},
        {{"ru", "en"}, "Shared", "", "", "from root"},
        // Russian has a Localizable table, so the English one is never consulted.
        {{"ru", "en"}, "Only English", "", "", "Only English"},
        {{"ru", "en"}, "Title", "", "Help", "Help"},
        {{"ru", "en"}, "Missing", "Default", "", "Default"},
        {{"ru", "en"}, "Missing", "", "", "Missing"},
        {{"ru", "en"}, "Title", "Default", "NoSuchTable", "Default"},
        {{"ru", "en"}, "Title", "", "NoSuchTable", "Title"},
    };
    for (const auto& c : cases) {
        const Bundle bundle(root_, c.localizations);
        EXPECT_EQ(bundle.localizedString(c.key, c.value, c.table), c.expected) << c.key << " in " << c.table;
    }
}

TEST_F(BundleTest, MalformedTableIsSkippedAndReportedOnce) {
    LogCapture capture;
    const Bundle bundle(root_, {"ru", "en"});
    EXPECT_EQ(bundle.localizedString("Title", "", "Broken"), "Fine");
    EXPECT_EQ(bundle.localizedString("Title", "", "Broken"), "Fine");
    const std::vector<LogEntry> entries = capture.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].message.find("ru.lproj/Broken.strings: line 1"), std::string::npos) << entries[0].message;
}

TEST_F(BundleTest, TablesAreReadOncePerBundle) {
    const Bundle bundle(root_, {"ru"});
    EXPECT_EQ(bundle.localizedString("Hello", "", ""), "Привет");
    write(root_ / "ru.lproj/Localizable.strings", R"("Hello" = "Здравствуйте";)");
    EXPECT_EQ(bundle.localizedString("Hello", "", ""), "Привет");
    EXPECT_EQ(Bundle(root_, {"ru"}).localizedString("Hello", "", ""), "Здравствуйте");
}

TEST_F(BundleTest, ProgramResourcesAreUnderItsInstallPrefixOrBesideItsBuild) {
    write(base_ / "prefix/bin/orvelandis", "");
    write(base_ / "prefix/share/orvelandis/en.lproj/Localizable.strings", "");
    write(base_ / "build/bin/orvelandis", "");
    write(base_ / "build/resources/en.lproj/Localizable.strings", "");
    write(base_ / "copied/bin/orvelandis", "");
    struct Case {
        const char* executable;
        const char* root;  // empty: none found
    };
    const Case cases[] = {
        {"prefix/bin/orvelandis", "prefix/share/orvelandis"},
        {"build/bin/orvelandis", "build/resources"},
        {"copied/bin/orvelandis", ""},
    };
    for (const Case& c : cases) {
        const LogCapture logs;
        const fs::path root = Bundle::programResourceRoot(base_ / c.executable);
        if (*c.root == '\0') {
            EXPECT_EQ(root, fs::path()) << c.executable;
            EXPECT_TRUE(logs.contains("no resources found for " + (base_ / c.executable).string())) << c.executable;
        } else {
            EXPECT_EQ(root, base_ / c.root) << c.executable;
            EXPECT_TRUE(logs.entries().empty()) << c.executable;
        }
    }
}

TEST(Bundle, MainBundleIsTheBuildsResourcesFolder) {
    const fs::path resources = Bundle::main().resourcePath();
    EXPECT_TRUE(fs::is_directory(resources)) << resources;
    EXPECT_TRUE(fs::equivalent(resources, ORV_BUILD_RESOURCES)) << resources;
}

}  // namespace
}  // namespace orv
