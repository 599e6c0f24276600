#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UILocale.hpp"
#include "Support/Clock.hpp"
#include "UI/Screens/TermsPageRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using namespace TermsScreenContent;

class TermsPageRulesTest : public ::testing::Test {
protected:
    TermsPageRulesTest() {
        learn("ghbdtn", "привет", 3);
        learn("vbh", "мир", 2);
        learn("cgfcb,j", "спасибо", 1);
        model_.reload();
    }

    void learn(const std::string& typed, const std::string& correction, int times) {
        for (int time = 0; time < times; ++time) {
            learned_.record(typed, correction, clock_.now(), true);
            clock_.advance(1);
        }
    }

    std::vector<std::string> ids(const std::vector<LearnedPairRow>& rows) const {
        std::vector<std::string> found;
        for (const LearnedPairRow& row : rows) {
            found.push_back(row.id);
        }
        return found;
    }

    InMemoryUserDefaults defaults_;
    LearnedCorrectionsStore learned_{defaults_, 32};
    NegativeCorrectionsStore blocked_{defaults_, 32};
    FakeClock clock_{Date::fromTimeIntervalSince1970(1700000000)};
    TermsPageModel model_{learned_, blocked_, clock_};
    LocalizedBundle texts_{Bundle::main(), defaults_, [] { return SystemLanguages{{"en"}, "en_US"}; }};
};

TEST_F(TermsPageRulesTest, RowsKeepTheStoreOrderWithCountsAndConfidence) {
    const std::vector<LearnedPairRow> expected = {
        {"ghbdtn", "ghbdtn", "привет", "3x", "99%"},
        {"vbh", "vbh", "мир", "2x", "93%"},
        {"cgfcb,j", "cgfcb,j", "спасибо", "1x", "55%"},
    };
    EXPECT_EQ(model_.pairs(), expected);
    EXPECT_EQ(pairCountText(3, false), "3 pairs");
    EXPECT_EQ(pairCountText(1, false), "1 pair");
    EXPECT_EQ(pairCountText(0, false), "0 pairs");
}

TEST_F(TermsPageRulesTest, SearchMatchesEitherSideTrimmedAndLowerCased) {
    struct Case {
        std::string search;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases = {
        {"", {"ghbdtn", "vbh", "cgfcb,j"}},
        {"   ", {"ghbdtn", "vbh", "cgfcb,j"}},
        {"  GHB ", {"ghbdtn"}},
        {"ПРИВ", {"ghbdtn"}},
        {"ир", {"vbh"}},
        {"2x", {}},
        {"93%", {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(ids(filteredPairs(model_.pairs(), test.search)), test.ids) << "'" << test.search << "'";
    }
    EXPECT_EQ(noMatchMessage(" 2x ", texts_), "No pair matches \" 2x \".");
}

TEST_F(TermsPageRulesTest, AddFormNamesTheFirstProblemInItsOrder) {
    struct Case {
        std::string typed;
        std::string correction;
        std::optional<std::string> message;
    };
    const std::string max64 = "Max 64 characters.";
    const std::vector<Case> cases = {
        {"  ", "", "Fill in the “typed” field."},
        {"GHBDTN", "", "Pair with “GHBDTN” already exists: ghbdtn → привет."},
        {"ntcn", " ", "Fill in the “correction” field."},
        {"ab", "ab", "Typed and correction are the same."},
        {"a", "bc", "“Typed” needs at least 2 characters."},
        {"ab", "c", "“Correction” needs at least 2 characters."},
        {std::string(65, 'q'), "ok", max64},
        {"ab", std::string(65, 'q'), max64},
        {"nt cn", "тест", "No spaces or line breaks allowed."},
        {"ntcn", "те\u2028ст", "No spaces or line breaks allowed."},
        {"a@b", "тест", "No “@” allowed (looks like an email)."},
        {"HTTP://x", "тест", "URLs are not learnable pairs."},
        {"ntcn", "www.site", "URLs are not learnable pairs."},
        {"--", "ok", "Each side needs at least one letter or digit."},
        {"ntcn", "тeст", "Correction can't mix Latin and Cyrillic letters."},
        {"ntcn", "тест", std::nullopt},
        {"Ab", "ab", "This doesn't look like a wrong-layout fix, so it can't be learned."},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(newPairValidationMessage(model_.pairs(), test.typed, test.correction, texts_), test.message)
            << test.typed << " / " << test.correction;
    }
    // 64 characters pass the length check and reach the later ones.
    EXPECT_NE(newPairValidationMessage(model_.pairs(), std::string(64, 'q'), "ok", texts_), max64);
}

TEST_F(TermsPageRulesTest, MessageShowsOnlyOnceAFieldHoldsText) {
    EXPECT_EQ(model_.shownValidationMessage(texts_), std::nullopt);
    EXPECT_TRUE(model_.validationMessage(texts_).has_value());
    model_.newReplacement = "тест";
    EXPECT_EQ(model_.shownValidationMessage(texts_), "Fill in the “typed” field.");
}

TEST_F(TermsPageRulesTest, AddingStoresTheTrimmedPairAndEmptiesTheFormAndSearch) {
    model_.newSource = " ntcn ";
    model_.newReplacement = "тест\n";
    model_.search = "zzz";
    model_.submitNewPair(texts_);
    // After the higher counts, before the older pair with the same count.
    EXPECT_EQ(ids(model_.pairs()), (std::vector<std::string>{"ghbdtn", "vbh", "ntcn", "cgfcb,j"}));
    EXPECT_EQ(model_.pairs()[2], (LearnedPairRow{"ntcn", "ntcn", "тест", "1x", "55%"}));
    EXPECT_TRUE(model_.newSource.empty() && model_.newReplacement.empty() && model_.search.empty());

    // A refused pair keeps the form as typed.
    model_.newSource = "ntcn";
    model_.newReplacement = "тест";
    model_.submitNewPair(texts_);
    EXPECT_EQ(model_.newSource, "ntcn");
    EXPECT_EQ(model_.pairs().size(), 4u);
}

TEST_F(TermsPageRulesTest, RemoveSelectedLeavesTheRowsTheSearchHides) {
    model_.setSelected("ghbdtn", true);
    model_.setSelected("vbh", true);
    model_.search = "ghb";
    EXPECT_EQ(model_.shownSelection(), std::set<std::string>{"ghbdtn"});
    model_.removeSelected();
    EXPECT_EQ(ids(model_.pairs()), (std::vector<std::string>{"vbh", "cgfcb,j"}));
    EXPECT_EQ(model_.selection(), std::set<std::string>{"vbh"});
    model_.search.clear();
    model_.removeSelected();
    EXPECT_EQ(ids(model_.pairs()), (std::vector<std::string>{"cgfcb,j"}));
    EXPECT_TRUE(model_.selection().empty());
}

TEST_F(TermsPageRulesTest, EditingSavesOnlyWhatTheStoreWouldLearnAndNoOtherRowsTyped) {
    struct Case {
        std::string typed;
        std::string correction;
        bool canSave;
    };
    const std::vector<Case> cases = {
        {"ghbdtn", "привет", true},   {"  Ghbdtn ", "привет", true}, {"VBH", "привет", false},
        {"ghb dtn", "привет", false}, {"ghbdtn", "", false},         {"ghbdtn", "пpивет", false},
    };
    const LearnedPairRow first = model_.pairs().front();
    for (const Case& test : cases) {
        model_.beginEdit(first);
        model_.editingSource = test.typed;
        model_.editingReplacement = test.correction;
        EXPECT_EQ(model_.canSaveEdit(), test.canSave) << test.typed << " / " << test.correction;
    }

    // A new letter case keeps the entry's count and place.
    model_.beginEdit(first);
    model_.editingSource = "Ghbdtn";
    model_.saveEdit();
    EXPECT_EQ(model_.editingID(), std::nullopt);
    EXPECT_EQ(model_.pairs().front(), (LearnedPairRow{"Ghbdtn", "Ghbdtn", "привет", "3x", "99%"}));

    // The store refuses a typed text with another pair's key; the edit stays open.
    model_.beginEdit(model_.pairs()[1]);
    model_.editingSource = "cgfcb<j";
    ASSERT_TRUE(model_.canSaveEdit());
    model_.saveEdit();
    EXPECT_EQ(model_.editingID(), "vbh");
    EXPECT_EQ(model_.pairs()[1].source, "vbh");
}

TEST_F(TermsPageRulesTest, EditEndsOnlyWhenItsPairIsGone) {
    model_.beginEdit(model_.pairs()[1]);
    model_.editingSource = "vbhh";
    learned_.updatePair("vbh", "VBH", "мир");
    model_.reload();
    EXPECT_EQ(model_.editingID(), "vbh") << "the same pair in another letter case";
    EXPECT_EQ(model_.editingSource, "vbhh");
    model_.removePair(model_.pairs().front());
    EXPECT_EQ(model_.editingID(), "vbh");
    learned_.remove("vbh");
    model_.reload();
    EXPECT_EQ(model_.editingID(), std::nullopt);
    EXPECT_TRUE(model_.editingSource.empty());
}

TEST_F(TermsPageRulesTest, BlocksAreRemovedOneByOneOrBySource) {
    blocked_.record("ghbdtn", "привет", NegativeCorrectionMode::sourceWide, clock_.now());
    blocked_.record("ghbdtn", "пример", NegativeCorrectionMode::pairOnly, clock_.now());
    blocked_.record("[fq", "хай", NegativeCorrectionMode::pairOnly, clock_.now());
    blocked_.record("{fq", "хой", NegativeCorrectionMode::pairOnly, clock_.now());
    model_.reload();
    ASSERT_EQ(model_.blocked().size(), 4u);
    EXPECT_EQ(model_.blocked().front().id, "ghbdtn\x01привет");

    model_.removeBlock(model_.blocked()[1]);
    EXPECT_EQ(model_.blocked().size(), 3u);
    model_.removeBlocks("[fq");
    ASSERT_EQ(model_.blocked().size(), 1u);
    EXPECT_EQ(model_.blocked().front().mode, NegativeCorrectionMode::sourceWide);
    model_.forgetAllBlocks();
    EXPECT_TRUE(model_.blocked().empty());
    EXPECT_EQ(model_.pairs().size(), 3u);
}

TEST_F(TermsPageRulesTest, EmptyHintNamesTheTapKey) {
    EXPECT_EQ(emptyPairsHint(LayoutSwitchTrigger::off, texts_),
              "Created when you run Fix last word while learning is on.");
    EXPECT_EQ(emptyPairsHint(LayoutSwitchTrigger::rightOption, texts_),
              "Created by Right Option 2x or manual Fix last word while learning is on.");
}

}  // namespace
}  // namespace orv
