#include "Detection/Lexicon.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/StoredText.hpp"
#include "Settings/UserTermsStore.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace orv {
namespace {

TEST(Lexicon, KnownLanguagesLowercaseAndFoldYo) {
    struct Case {
        const char* word;
        KnownLanguages expected;
    };
    const Case cases[] = {
        {"Hello", {true, false}},
        {"chatgpt", {true, false}},  // brands compare lowercased
        {"CHATGPT", {true, false}},
        {"SwiftUI", {true, false}},
        {"ЁЖ", {false, true}},       // lowercased, then found as written
        {"еж", {false, true}},       // found through the ё-folded companion
        {"ЕЩЕ", {false, true}},
        {"привет", {false, true}},
        {"привет,", {false, false}},  // punctuation is looked up as it is
        {"", {false, false}},
        {"ghbdtn", {false, false}},
        {"b2b", {true, false}},
        {"tl;dr", {true, false}},
        {"по-моему", {false, true}},
        {"в общем", {false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lexicon::knownLanguages(c.word), c.expected) << c.word;
    }
}

// The installed terms are process-wide; each test takes them away again.
class LexiconUserTerms : public testing::Test {
protected:
    void TearDown() override { Lexicon::installUserTerms({}); }
};

TEST_F(LexiconUserTerms, CountAsEnglishWhateverTheirScriptOnceInstalled) {
    InMemoryUserDefaults defaults;
    defaults.set("customTermsJSON", storedText(R"(["Кубер", "GitHub"])"));
    const UserTermsStore terms(defaults, UserTermsStore::kSharedMaxTerms);
    EXPECT_EQ(Lexicon::knownLanguages("кубер"), (KnownLanguages{false, false}));

    Lexicon::installUserTerms([&terms](std::string_view word) { return terms.contains(word); });
    EXPECT_EQ(Lexicon::knownLanguages("кубер"), (KnownLanguages{true, false}));
    EXPECT_TRUE(Lexicon::containsWord("GITHUB"));
    EXPECT_FALSE(Lexicon::containsWord("kubernetesx"));

    Lexicon::installUserTerms({});
    EXPECT_EQ(Lexicon::knownLanguages("кубер"), (KnownLanguages{false, false}));
}

// The test programs point XDG_CONFIG_HOME at a fresh empty folder; a lookup must leave it so.
TEST_F(LexiconUserTerms, WithNoneInstalledALookupOpensNoUserDefaults) {
    const std::filesystem::path configHome = std::getenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(Lexicon::containsWord("kubernetesx"));
    EXPECT_TRUE(std::filesystem::is_empty(configHome));
}

TEST(Lexicon, PrefixIndexesAreSortedLowercaseAndFolded) {
    for (const auto* index : {&Lexicon::englishPrefixIndex(), &Lexicon::russianPrefixIndex()}) {
        EXPECT_TRUE(std::is_sorted(index->begin(), index->end()));
        EXPECT_EQ(std::adjacent_find(index->begin(), index->end()), index->end());
    }
    EXPECT_TRUE(Lexicon::sortedContains("chatgpt", Lexicon::englishPrefixIndex()));
    EXPECT_TRUE(Lexicon::sortedContains("еж", Lexicon::russianPrefixIndex()));
    EXPECT_FALSE(Lexicon::sortedContains("ёж", Lexicon::russianPrefixIndex()));
}

TEST(Lexicon, PrefixSearches) {
    const Lexicon::SortedIndex index = {"abc", "abcd", "abce", "abd", "b"};
    struct Case {
        const char* prefix;
        std::size_t limit;
        std::size_t completions;
        bool hasCompletion;
    };
    const Case cases[] = {
        {"abc", 10, 2, true},  // the entry equal to the prefix is not a completion
        {"abc", 1, 1, true},   // stops at the limit
        {"ab", 10, 4, true},
        {"abd", 10, 0, true},  // equals an entry, starts no longer one
        {"", 10, 0, false},
        {"c", 10, 0, false},   // past the end
        {"aa", 10, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lexicon::completionCount(c.prefix, c.limit, index), c.completions) << c.prefix;
        EXPECT_EQ(Lexicon::hasCompletion(c.prefix, index), c.hasCompletion) << c.prefix;
    }
    EXPECT_TRUE(Lexicon::sortedContains("abd", index));
    EXPECT_FALSE(Lexicon::sortedContains("ab", index));
    EXPECT_FALSE(Lexicon::sortedContains("abc", {}));
    EXPECT_FALSE(Lexicon::hasCompletion("a", {}));
}

}  // namespace
}  // namespace orv
