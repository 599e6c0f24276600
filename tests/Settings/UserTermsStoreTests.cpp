#include "Settings/UserTermsStore.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/StoredText.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr std::string_view kTermsKey = "customTermsJSON";

TEST(UserTermsStore, ReadsOnlyAStoredArrayOfStrings) {
    struct Case {
        const char* name;
        std::optional<PropertyListValue> stored;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"array", storedText(R"(["Kubernetes","GitHub"])"), {"Kubernetes", "GitHub"}},
        {"untrimmed and unchecked", storedText(R"([" spaced ","","a b"])"), {" spaced ", "", "a b"}},
        {"empty array", storedText("[]"), {}},
        {"object", storedText(R"({"GitHub":"GitHub"})"), {}},
        {"one string", storedText(R"("GitHub")"), {}},
        {"a number among strings", storedText(R"(["GitHub",1])"), {"GitHub"}},
        {"malformed", storedText(R"(["GitHub")"), {}},
        {"not UTF-8", storedText("[\"Git\xFFHub\"]"), {}},
        {"text instead of data", PropertyListValue(R"(["GitHub"])"), {}},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        if (c.stored) {
            defaults.set(kTermsKey, *c.stored);
        }
        const UserTermsStore store(defaults, UserTermsStore::kSharedMaxTerms);
        EXPECT_EQ(store.terms(), c.expected) << c.name;
        EXPECT_EQ(store.contains("GitHub"), !c.expected.empty() && c.expected.back() == "GitHub") << c.name;
    }
}

TEST(UserTermsStore, ContainsIgnoresCaseAndCanonicalForm) {
    InMemoryUserDefaults defaults;
    defaults.set(kTermsKey, storedText(R"(["GitHub","Привет","Cafe\u0301","Stra\u00dfe"])"));
    const UserTermsStore store(defaults, UserTermsStore::kSharedMaxTerms);

    struct Case {
        const char* word;
        bool expected;
    };
    const Case cases[] = {
        {"github", true},      {"GITHUB", true},  {"ПРИВЕТ", true},  {"cafe\u0301", true}, {"CAF\u00c9", true},
        {"straße", true},      {"git", false},    {"GitHub ", false}, {"", false},          {"Привет!", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.contains(c.word), c.expected) << c.word;
    }
    // Stored decomposed, read as NFC like all text entering the program.
    EXPECT_EQ(store.terms(), (std::vector<std::string>{"GitHub", "Привет", "Caf\u00e9", "Straße"}));
}

TEST(UserTermsStore, KeepsWhatItReadUntilRemoveAll) {
    InMemoryUserDefaults defaults;
    defaults.set(kTermsKey, storedText(R"(["GitHub"])"));
    defaults.set("appProfilesJSON", storedText("{}"));
    UserTermsStore store(defaults, UserTermsStore::kSharedMaxTerms);
    ASSERT_TRUE(store.contains("github"));

    defaults.set(kTermsKey, storedText(R"(["Kubernetes"])"));
    EXPECT_EQ(store.terms(), std::vector<std::string>{"GitHub"});
    EXPECT_FALSE(store.contains("kubernetes"));

    store.removeAll();
    EXPECT_FALSE(defaults.contains(kTermsKey));
    EXPECT_TRUE(defaults.contains("appProfilesJSON"));

    // The reset dropped the cache too, so the next read sees what is stored by then.
    defaults.set(kTermsKey, storedText(R"(["Kubernetes"])"));
    EXPECT_TRUE(store.contains("KUBERNETES"));
    EXPECT_EQ(store.terms(), std::vector<std::string>{"Kubernetes"});
}

TEST(UserTermsStore, CapIsAtLeastThirtyTwo) {
    InMemoryUserDefaults defaults;
    for (const auto& [given, expected] : {std::pair<std::int64_t, std::int64_t>{-1, 32}, {0, 32}, {31, 32}, {32, 32},
                                          {512, 512}}) {
        EXPECT_EQ(UserTermsStore(defaults, given).maxTerms(), expected) << given;
    }
}

TEST(UserTermsStore, SharedStoreReadsTheInstalledDefaults) {
    static InMemoryUserDefaults first;
    static InMemoryUserDefaults second;
    first.set(kTermsKey, storedText(R"(["GitHub"])"));
    second.set(kTermsKey, storedText(R"(["Kubernetes"])"));

    UserTermsStore::installShared(first);
    EXPECT_TRUE(UserTermsStore::shared().contains("github"));
    EXPECT_EQ(UserTermsStore::shared().maxTerms(), 512);

    UserTermsStore::installShared(second);
    EXPECT_FALSE(UserTermsStore::shared().contains("github"));
    EXPECT_TRUE(UserTermsStore::shared().contains("kubernetes"));
}

}  // namespace
}  // namespace orv
