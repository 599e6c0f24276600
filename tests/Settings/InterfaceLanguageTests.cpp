#include "Settings/PluralNouns.hpp"
#include "Settings/SystemLanguages.hpp"
#include "Settings/UILocale.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>

namespace orv {
namespace {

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

}  // namespace
}  // namespace orv
