#include "Settings/AutoMode.hpp"
#include "Settings/DesktopTexts.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/LayoutSwitchTrigger.hpp"
#include "Settings/PluralNouns.hpp"
#include "Settings/SystemLanguages.hpp"
#include "Settings/UILocale.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/StringsTable.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>

namespace orv {
namespace {

namespace fs = std::filesystem;

// The program's resources in miniature, beside a folder outside them that a stored language must never
// reach.
class InterfaceBundleTest : public testing::Test {
protected:
    InterfaceBundleTest() {
        fs::create_directories(resources_ / "en.lproj");
        fs::create_directories(resources_ / "ru.lproj");
        fs::create_directories(folder_.path() / "outside" / "evil.lproj");
        writeBytes(resources_ / "en.lproj/Localizable.strings",
                   R"("Greeting" = "Hello"; "Only English" = "Only in English"; "Same" = "Same in English";
                      "Blank" = "Blank in English";)");
        writeBytes(resources_ / "ru.lproj/Localizable.strings",
                   R"("Greeting" = "Привет"; "Same" = "Same"; "Blank" = "";)");
        writeBytes(resources_ / "ru.lproj/Menu.strings", R"("Quit" = "Выйти";)");
        // A file where a language folder would be.
        writeBytes(resources_ / "de.lproj", "");
        writeBytes(folder_.path() / "outside/evil.lproj/Localizable.strings", R"("Greeting" = "Hijacked";)");
    }

    void choose(std::optional<PropertyListValue> uiLanguage) {
        if (uiLanguage) {
            defaults_.set("uiLanguage", *uiLanguage);
        } else {
            defaults_.remove("uiLanguage");
        }
    }

    TemporaryFolder folder_;
    fs::path resources_ = folder_.path() / "resources";
    Bundle main_{resources_};
    InMemoryUserDefaults defaults_;
    SystemLanguages system_;
    LocalizedBundle bundle_{main_, defaults_, [this] { return system_; }};
};

TEST_F(InterfaceBundleTest, ChoosesTheTablesOfTheSettingOrElseOfTheFirstPreferredLanguage) {
    struct Case {
        const char* name;
        std::optional<PropertyListValue> uiLanguage;
        std::vector<std::string> preferred;
        const char* greeting;
    };
    const Case cases[] = {
        {"missing, no preferred languages", std::nullopt, {}, "Hello"},
        {"missing, Russian preferred", std::nullopt, {"ru-RU", "en"}, "Привет"},
        {"empty, Russian preferred with underscore", "", {"ru_RU"}, "Привет"},
        {"empty, Russian preferred in capitals", "", {"RU"}, "Привет"},
        {"empty, only the first preferred language counts", "", {"fr-FR", "ru"}, "Hello"},
        {"not a string counts as missing", std::int64_t{1}, {"ru"}, "Привет"},
        {"en", "en", {"ru"}, "Hello"},
        {"ru", "ru", {"en"}, "Привет"},
        {"ru-RU", "ru-RU", {}, "Привет"},
        {"ru_RU", "ru_RU", {}, "Привет"},
        {"RU", "RU", {}, "Привет"},
        {"Ru-ua", "Ru-ua", {}, "Привет"},
        {"unknown code", "xx", {"ru"}, "Hello"},
        {"code whose folder is a file", "de", {"ru"}, "Hello"},
        {"relative path", "../outside/evil", {"ru"}, "Hello"},
        {"absolute path", (folder_.path() / "outside/evil").string(), {"ru"}, "Hello"},
        {"parent folder", "..", {"ru"}, "Hello"},
        {"folder name", "ru.lproj", {"ru"}, "Hello"},
        {"padded", " ru", {"ru"}, "Hello"},
    };
    // One bundle throughout: each lookup reads the setting afresh.
    for (const Case& c : cases) {
        choose(c.uiLanguage);
        system_.preferredLanguages = c.preferred;
        EXPECT_EQ(bundle_.localizedString("Greeting"), c.greeting) << c.name;
    }
}

TEST_F(InterfaceBundleTest, WhatTheChosenTableLacksComesFromTheMainBundle) {
    choose("ru");
    struct Case {
        const char* key;
        const char* value;
        const char* table;
        const char* expected;
    };
    const Case cases[] = {
        {"Greeting", "", "", "Привет"},
        {"Greeting", "Hi", "Localizable", "Привет"},
        {"Only English", "", "", "Only in English"},
        {"Same", "", "", "Same in English"},
        {"Blank", "", "", "Blank in English"},
        {"Nowhere", "Fallback", "", "Fallback"},
        {"Nowhere", "", "", "Nowhere"},
        {"Quit", "", "Menu", "Выйти"},
        {"Quit", "", "", "Quit"},
        {"Greeting", "", "Menu", "Greeting"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bundle_.localizedString(c.key, c.value, c.table), c.expected) << c.key << " in " << c.table;
    }
}

TEST(SystemLanguages, ComeFromTheLanguageListAndTheMessagesLocale) {
    struct Case {
        std::map<std::string, std::string> environment;
        SystemLanguages expected;
    };
    const Case cases[] = {
        {{}, {{"en"}, "en"}},
        {{{"LANG", "ru_RU.UTF-8"}}, {{"ru-RU"}, "ru-RU"}},
        {{{"LANGUAGE", "ru:en_GB"}, {"LANG", "en_US.UTF-8"}}, {{"ru", "en-GB", "en-US"}, "en-US"}},
        {{{"LANGUAGE", "ru_RU"}, {"LANG", "ru_RU.UTF-8"}}, {{"ru-RU"}, "ru-RU"}},
        {{{"LANGUAGE", "::uk_UA:"}, {"LANG", "POSIX"}}, {{"uk-UA", "en"}, "en"}},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, {{"en"}, "en"}},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {{"ru-RU"}, "ru-RU"}},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "sr_RS.UTF-8@latin"}}, {{"sr-RS"}, "sr-RS"}},
        {{{"LANG", "C.UTF-8"}}, {{"en"}, "en"}},
        {{{"LANG", ".UTF-8"}}, {{"en"}, "en"}},
    };
    for (const Case& c : cases) {
        const SystemLanguages languages = systemLanguages([&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt : std::optional(found->second);
        });
        std::string described;
        for (const auto& [name, value] : c.environment) {
            described += name + "=" + value + " ";
        }
        EXPECT_EQ(languages, c.expected) << described;
    }
}

TEST(UILocale, IsTheChosenLanguageOrElseTheSessionLocale) {
    struct Case {
        std::optional<const char*> uiLanguage;
        const char* sessionLocale;
        const char* locale;
        bool russian;
    };
    const Case cases[] = {
        {std::nullopt, "ru-RU", "ru-RU", true},
        {"", "en-US", "en-US", false},
        {std::nullopt, "en", "en", false},
        {"ru", "en-US", "ru", true},
        {"RU", "en", "RU", true},
        {"ru_RU", "en", "ru_RU", true},
        {"en", "ru-RU", "en", false},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        if (c.uiLanguage) {
            defaults.set("uiLanguage", *c.uiLanguage);
        }
        const SystemLanguages system{{}, c.sessionLocale};
        EXPECT_EQ(UILocale::current(defaults, system), c.locale) << c.uiLanguage.value_or("(missing)");
        EXPECT_EQ(PluralNouns::isRussianUI(defaults, system), c.russian) << c.uiLanguage.value_or("(missing)");
    }
}

TEST(PluralNouns, FollowEnglishAndRussianPluralRules) {
    using Noun = std::string_view (*)(std::int64_t, bool);
    struct Forms {
        Noun noun;
        std::string_view englishOne, englishOther, russianOne, russianFew, russianMany;
    };
    const Forms nouns[] = {
        {PluralNouns::characters, "char", "chars", "символ", "символа", "символов"},
        {PluralNouns::apps, "app", "apps", "приложение", "приложения", "приложений"},
        {PluralNouns::fixes, "fix", "fixes", "исправление", "исправления", "исправлений"},
        {PluralNouns::savedKeystrokes, "saved key", "saved keys", "сохранённая клавиша", "сохранённые клавиши",
         "сохранённых клавиш"},
        {PluralNouns::entries, "entry", "entries", "запись", "записи", "записей"},
        {PluralNouns::pairs, "pair", "pairs", "пара", "пары", "пар"},
    };
    enum class Russian { one, few, many };
    struct Count {
        std::int64_t n;
        bool englishSingular;
        Russian russian;
    };
    const Count counts[] = {
        {0, false, Russian::many},
        {1, true, Russian::one},
        {2, false, Russian::few},
        {4, false, Russian::few},
        {5, false, Russian::many},
        {11, false, Russian::many},
        {12, false, Russian::many},
        {14, false, Russian::many},
        {21, false, Russian::one},
        {22, false, Russian::few},
        {101, false, Russian::one},
        {104, false, Russian::few},
        {111, false, Russian::many},
        {112, false, Russian::many},
        {-1, false, Russian::one},
        {-3, false, Russian::few},
        {-11, false, Russian::many},
        {std::numeric_limits<std::int64_t>::max(), false, Russian::many},
        {std::numeric_limits<std::int64_t>::min(), false, Russian::many},
    };
    for (const Forms& forms : nouns) {
        for (const Count& count : counts) {
            EXPECT_EQ(forms.noun(count.n, false), count.englishSingular ? forms.englishOne : forms.englishOther)
                << forms.englishOne << ' ' << count.n;
            const std::string_view russian = count.russian == Russian::one   ? forms.russianOne
                                             : count.russian == Russian::few ? forms.russianFew
                                                                             : forms.russianMany;
            EXPECT_EQ(forms.noun(count.n, true), russian) << forms.englishOne << ' ' << count.n;
        }
    }
}

TEST(ProgramStringTables, ParseAndTranslateEveryTitleIntoRussian) {
    LogCapture capture;
    for (const char* language : {"en", "ru"}) {
        const std::optional<fs::path> folder = Bundle::main().pathForResource(language, "lproj");
        ASSERT_TRUE(folder) << language;
        EXPECT_TRUE(StringsTable::parse(readBytes(*folder / "Localizable.strings"), language)) << language;
    }
    EXPECT_TRUE(capture.entries().empty());

    InMemoryUserDefaults defaults;
    const LocalizedBundle bundle(Bundle::main(), defaults, [] { return SystemLanguages{}; });
    const auto titlesIn = [&](const char* language) {
        defaults.set("uiLanguage", language);
        std::vector<std::string> titles{bundle.localizedString("System default")};
        for (const AutoMode mode : kAllAutoModes) {
            titles.push_back(localizedTitle(mode, bundle));
        }
        for (const LayoutSwitchTrigger trigger : kAllLayoutSwitchTriggers) {
            titles.push_back(displayName(trigger, bundle));
        }
        return titles;
    };
    const std::vector<std::string> english = titlesIn("en");
    const std::vector<std::string> russian = titlesIn("ru");
    ASSERT_EQ(russian.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        // Key names stay as printed on the keys.
        if (english[i] == "Caps Lock") {
            EXPECT_EQ(russian[i], english[i]);
        } else {
            EXPECT_NE(russian[i], english[i]);
        }
    }
}

TEST(ProgramStringTables, TextsNamingTheOriginalPlatformReadAsTheXSessionsOnIt) {
    InMemoryUserDefaults defaults;
    const auto english = [] { return SystemLanguages{{"en"}, "en_US"}; };
    const auto textsOn = [&](DesktopVocabulary vocabulary) {
        return LocalizedBundle(Bundle::main(), defaults, english, vocabulary);
    };
    const LocalizedBundle simulated = textsOn(DesktopVocabulary::mac);
    const LocalizedBundle x11 = textsOn(DesktopVocabulary::x11);
    const LocalizedBundle standIn = textsOn(DesktopVocabulary::standIn);
    struct Case {
        std::string key;
        std::string simulatedEnglish, simulatedRussian, x11English, x11Russian;
        // Where the simulated desktop stands in for the user's session, in English.
        std::string standInEnglish;
    };
    const std::string fixesAfterSpace =
        "Fixes text after Space or Enter when Orvelandis is confident the layout was wrong.";
    const std::vector<Case> cases = {
        {"Reveal in Finder", "Reveal in Finder", "Показать в файлах", "Show in File Manager",
         "Показать в файловом менеджере", "Reveal in Finder"},
        {"Data on this Mac", "Data on this Mac", "Данные на этом Mac", "Data on this computer",
         "Данные на этом компьютере", "Data on this computer"},
        {"Local Mac toolkit", "Local Mac toolkit", "Локальный набор инструментов для Mac", "Local Linux toolkit",
         "Локальный набор инструментов для Linux", "Local Linux toolkit"},
        {"macOS 13.0+ · local-only", "macOS 13.0+ · local-only", "macOS 13.0+ · только локально", "Linux · local-only",
         "Linux · только локально", "Linux · local-only"},
        // The keys are this keyboard's wherever the program runs on Linux: the simulated desktop's window takes Ctrl
        // as Command.
        {"Left Command", "Left Command", "Левый Command", "Left Ctrl", "Левый Ctrl", "Left Ctrl"},
        {"Right Control", "Right Control", "Правый Control", "Right Super", "Правый Super", "Right Super"},
        // What the X session does otherwise: a word ended by Return is left as typed there.
        {fixesAfterSpace, fixesAfterSpace,
         "Исправляет текст после пробела или Enter, когда Orvelandis уверен, что раскладка была не та.",
         "Fixes text after Space when Orvelandis is confident the layout was wrong. A word ended by Enter or Tab is "
         "left as typed.",
         "Исправляет текст после пробела, когда Orvelandis уверен, что раскладка была не та. Слово, завершённое "
         "Enter или Tab, остаётся как набрано.",
         fixesAfterSpace},
        // Texts that name nothing of the original platform read the same on both.
        {"Left Shift", "Left Shift", "Левый Shift", "Left Shift", "Левый Shift", "Left Shift"},
    };
    for (const Case& c : cases) {
        defaults.set("uiLanguage", std::string("en"));
        EXPECT_EQ(simulated.localizedString(c.key), c.simulatedEnglish);
        EXPECT_EQ(x11.localizedString(c.key), c.x11English);
        EXPECT_EQ(standIn.localizedString(c.key), c.standInEnglish);
        defaults.set("uiLanguage", std::string("ru"));
        EXPECT_EQ(simulated.localizedString(c.key), c.simulatedRussian);
        EXPECT_EQ(x11.localizedString(c.key), c.x11Russian);
    }
    // The value given beside the key is the original platform's wording, and not the X session's.
    defaults.set("uiLanguage", std::string("en"));
    EXPECT_EQ(x11.localizedString("Mac", "Mac"), "Computer");
    EXPECT_EQ(simulated.localizedString("Mac", "Mac"), "Mac");
}

TEST(ProgramStringTables, EveryXSessionWordingIsTranslatedAndNamesNothingOfTheOriginalPlatform) {
    const std::optional<fs::path> folder = Bundle::main().pathForResource("ru", "lproj");
    ASSERT_TRUE(folder);
    const std::optional<StringsTable> russian = StringsTable::parse(readBytes(*folder / "Localizable.strings"), "ru");
    ASSERT_TRUE(russian);
    const auto namesTheOriginalPlatform = [](std::string_view text) {
        for (const std::string_view name : {"Mac", "Finder", "Apple", "Option", "Command", "Control"}) {
            if (text.find(name) != std::string_view::npos) {
                return true;
            }
        }
        return false;
    };
    for (const DesktopWording& wording : x11Wordings()) {
        SCOPED_TRACE(wording.macKey);
        // A key the program's texts use, as the Russian table knows them.
        EXPECT_TRUE(russian->lookup(wording.macKey));
        const std::optional<std::string_view> translated = russian->lookup(wording.x11Key);
        ASSERT_TRUE(translated);
        EXPECT_NE(*translated, wording.x11Key);
        EXPECT_FALSE(namesTheOriginalPlatform(wording.x11Key));
        EXPECT_FALSE(namesTheOriginalPlatform(*translated));
    }
}

}  // namespace
}  // namespace orv
