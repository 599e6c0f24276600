#include "ClipboardPanelFixture.hpp"
#include "Support/Unicode.hpp"
#include "UI/ClipboardPanel/ClipboardHistorySearch.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ClipboardHistorySearch, KeepsTheItemsWithAnyTextContainingTheQuery) {
    const auto items = makeItems({
        {.number = 1, .title = "Screenshot.PNG"},
        {.number = 2, .subtitle = "image/png, 20 KB"},
        {.number = 3, .plainText = "convert to Png first"},
        {.number = 4, .ocrText = "EXPORT AS PNG"},
        {.number = 5, .title = "report.pdf", .plainText = "quarterly report"},
        {.number = 6, .title = "Ёлка", .plainText = "Новогодняя ЁЛКА в парке"},
        {.number = 7, .title = "Café menu", .subtitle = "Straße"},
        {.number = 8, .plainText = "hello world", .ocrText = "good morning"},
        {.number = 9, .title = "Jazz quiz"},
    });
    struct Case {
        const char* query;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"   ", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {" \n\t", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {" PNG ", {1, 2, 3, 4}},
        {"png", {1, 2, 3, 4}},
        {"\nreport\n", {5}},
        {"ёлка", {6}},
        {"ЁЛКА В", {6}},
        {"CAFÉ", {7}},
        // Diacritics count: a letter without its accent is another letter.
        {"cafe", {}},
        {"STRASSE", {}},
        {"hello world", {8}},
        {"hello  world", {}},
        {"world hello", {}},
        {"good morning", {8}},
        // The fields are searched one by one, never across their joint.
        {"item 8hello", {}},
        {"zebra", {}},
        // Rare letters at either end of the query and of the text.
        {"quiz", {9}},
        {"JAZ", {9}},
        {"zz qu", {9}},
        {"zj", {}},
        {"quizz", {}},
    };
    ClipboardHistorySearch search;
    for (const Case& c : cases) {
        EXPECT_EQ(numbersOf(search.filtered(items, c.query)), c.kept) << '"' << c.query << '"';
    }
}

TEST(ClipboardHistorySearch, LeavesOtherFieldsUnsearched) {
    auto items = makeItems({{.number = 1, .title = "note"}});
    items[0].sourceBundleID = "com.example.editor";
    items[0].kind = ClipboardHistoryKind::image;
    for (const char* query : {"example", "image", "editor"}) {
        EXPECT_TRUE(ClipboardHistorySearch().filtered(items, query).empty()) << query;
    }
}

// A change to an item after a search, and what a search for the query must keep after it.
struct ChangeCase {
    const char* name;
    void (*change)(ClipboardHistoryItem&);
    const char* query;
    std::vector<int> kept;
};

// The search remembers lower-cased texts; an item whose texts changed since must be searched as it is now.
TEST(ClipboardHistorySearch, FindsWhatAnItemSaysNowNotWhatItSaidBefore) {
    const ChangeCase cases[] = {
        {"unchanged", [](ClipboardHistoryItem&) {}, "scan", {1}},
        {"its image text recognised since", [](auto& item) { item.ocrText = "INVOICE 12"; }, "invoice", {1}},
        {"renamed", [](auto& item) { item.title = "Invoice draft"; }, "invoice", {1}},
        {"another item under the same identifier",
         [](auto& item) { item = makeItem({.number = 1, .plainText = "invoice"}); },
         "invoice",
         {1}},
        {"its text no longer matching", [](auto& item) { item.subtitle = "photo"; }, "scan", {}},
        {"its Russian text replaced by another as long", [](auto& item) { item.plainText = "Счёт"; }, "счёт", {1}},
        {"its Russian text replaced by English", [](auto& item) { item.plainText = "INVOICE"; }, "invoice", {1}},
        {"its Russian text gone", [](auto& item) { item.plainText.reset(); }, "скан", {}},
    };
    for (const ChangeCase& c : cases) {
        ClipboardHistorySearch search;
        auto items = makeItems(
            {{.number = 1, .title = "Image", .subtitle = "scan", .plainText = "Скан"}, {.number = 2, .plainText = "receipt"}});
        search.filtered(items, c.query);
        c.change(items[0]);
        EXPECT_EQ(numbersOf(search.filtered(items, c.query)), c.kept) << c.name;
    }
}

// Long texts are lower-cased a piece at a time, and only those beyond ASCII whole: a match must be found
// wherever it lies, across the joint of two pieces, in a text whose first letters beyond ASCII come late, and
// not where lower-casing the whole text composes its last letter with an accent that follows it.
TEST(ClipboardHistorySearch, FindsMatchesAnywhereInLongTexts) {
    const std::size_t piece = 16 * 1024;
    const auto filler = [](std::size_t length) { return std::string(length, 'x'); };
    const auto items = makeItems({
        {.number = 1, .plainText = filler(piece - 5) + "NeedleAcross" + filler(piece)},
        {.number = 2, .plainText = filler(2 * piece + 100) + "X ЧАЙ С ЛИМОНОМ"},
        {.number = 3, .ocrText = filler(piece - 1) + "E\u0301" + filler(10)},
        {.number = 4, .plainText = "Quarterly " + filler(3 * piece) + " REPORT"},
        {.number = 5, .plainText = std::string(piece, 'y') + "Ёжик В Тумане " + std::string(piece, 'Y')},
        // The first and last letters of a query fit often before the whole of it does.
        {.number = 6, .plainText = "rp RxP r-p Rp re p " + filler(40) + "[Re-P]"},
    });
    struct Case {
        const char* query;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {"needleacross", {1}},
        {"NEEDLE", {1}},
        {"чай с лимоном", {2}},
        {"x чай", {2}},
        {"xe", {}},
        {"x\u00E9x", {3}},
        {"x report", {4}},
        {"quarterly x", {4}},
        {"ёжик в тумане yy", {5}},
        {"yyyyyyyy", {5}},
        {"xx", {1, 2, 3, 4, 6}},
        {"re-p", {6}},
        {"{re-p}", {}},
        {"x[r", {6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbersOf(ClipboardHistorySearch().filtered(items, c.query)), c.kept) << c.query;
    }
}

// Texts are read a block of starts at a time, sifted by the query's first and last bytes: a match, or a near miss
// whose first and last bytes fit, must be told apart wherever it lies against the blocks, the pieces and the end
// of the text, as lower-casing the whole text and looking for the query there tells them.
TEST(ClipboardHistorySearch, FindsWhatTheLowerCasedTextHoldsWhereverItLiesAgainstTheBlocks) {
    const std::vector<std::string> queries = {"q", "ab#", "a#b", "x x", "ёж"};
    const std::vector<std::string> placed = {"Q", "AB#", "aB#", "A#b", "A-#", "X X", "x\tx", "ЁЖ", "ЁЕЖ"};
    const std::vector<std::size_t> lengths = {0, 1, 31, 32, 63, 64, 65, 127, 128, 129, 200, 16 * 1024 + 70};
    const std::vector<std::size_t> lanes = {0, 1, 2, 31, 32, 33, 61, 62, 63, 64, 65, 126, 127, 128};
    for (const std::size_t length : lengths) {
        std::vector<TestItem> rows;
        for (const std::string& text : placed) {
            for (const std::size_t lane : lanes) {
                for (const std::size_t at : {lane, length > lane + text.size() ? length - lane - text.size() : lane}) {
                    if (at + text.size() <= length) {
                        std::string filler(length, 'y');
                        rows.push_back({.number = static_cast<int>(rows.size()),
                                        .plainText = filler.replace(at, text.size(), text)});
                    }
                }
            }
        }
        ASSERT_LT(rows.size(), 256u) << "item numbers are one byte";
        const std::vector<ClipboardHistoryItem> items = makeItems(rows);
        for (const std::string& query : queries) {
            std::vector<int> expected;
            for (const ClipboardHistoryItem& item : items) {
                if (unicode::lowercased(*item.plainText).find(query) != std::string::npos) {
                    expected.push_back(item.id.bytes[15]);
                }
            }
            EXPECT_EQ(numbersOf(ClipboardHistorySearch().filtered(items, query)), expected)
                << query << " in texts of " << length << " bytes";
        }
    }
}

// Typing on searches only what the shorter query matched, from where it was found; each answer must still be
// what a fresh search of the same items gives, whatever came before it.
TEST(ClipboardHistorySearch, TypingOnFindsWhatAFreshSearchFinds) {
    const auto items = makeItems({{.number = 1, .title = "Report March", .plainText = "quarterly report"},
                                  {.number = 2, .title = "repo link", .subtitle = "github.com/example/repo"},
                                  {.number = 3, .plainText = "Préparé"},
                                  {.number = 4, .title = "notes", .ocrText = "REPORT draft"},
                                  // The Kelvin sign lower-cases to "k", before the first plain one.
                                  {.number = 5, .plainText = "\u212AX then k"},
                                  // The longer query is in a later text than the shorter, or starts before it.
                                  {.number = 6, .title = "rep", .plainText = "zz repx", .ocrText = "ab xab"},
                                  {.number = 7, .plainText = "Чай, ЧАЙНИК и чайная ложка"}});
    std::vector<const ClipboardHistoryItem*> listed;
    for (const auto& item : items) {
        listed.push_back(&item);
    }
    const std::vector<std::vector<std::string>> typings = {
        {"r", "re", "rep", "repo", "repor", "report", "report "},
        {"report", "repo", "rep", "re"},
        {"zz", "z", "", "p", "pr", "pré"},
        {"e", "", "ep", " ep", "rep "},
        {"k", "kx", "kx t"},
        {"rep", "repx", "rep", "zz rep"},
        {"b", "ab", "xab", "ab"},
        {"ч", "чай", "чайн", "ачайн", "чайна", " чайная"},
    };
    for (const auto& typing : typings) {
        ClipboardHistorySearch search;
        for (const std::string& query : typing) {
            std::vector<ClipboardHistoryItem> found;
            for (const ClipboardHistoryItem* item : search.matching(listed, query)) {
                found.push_back(*item);
            }
            EXPECT_EQ(numbersOf(found), numbersOf(ClipboardHistorySearch().filtered(items, query))) << query;
        }
    }
}

// A changed history is searched whole again, though the query only grew.
TEST(ClipboardHistorySearch, AChangedHistoryIsSearchedAgainWhole) {
    auto items = makeItems({{.number = 1, .title = "alpha"}, {.number = 2, .title = "beta"}});
    std::vector<const ClipboardHistoryItem*> listed = {&items[0], &items[1]};
    ClipboardHistorySearch search;
    EXPECT_EQ(search.matching(listed, "al").size(), 1u);
    items[1].title = "beta, also alpha";
    search.historyChanged();
    EXPECT_EQ(search.matching(listed, "alp").size(), 2u);
}

std::string repeated(std::string_view phrase, std::size_t length) {
    std::string text;
    while (text.size() < length) {
        text += phrase;
    }
    return text;
}

std::vector<const ClipboardHistoryItem*> listedOf(const std::vector<ClipboardHistoryItem>& items) {
    std::vector<const ClipboardHistoryItem*> listed;
    for (const auto& item : items) {
        listed.push_back(&item);
    }
    return listed;
}

std::vector<int> numbersOf(const std::vector<const ClipboardHistoryItem*>& items) {
    std::vector<int> numbers;
    for (const ClipboardHistoryItem* item : items) {
        numbers.push_back(item->id.bytes[15]);
    }
    return numbers;
}

// Learns in turns of `budgetBytes` until nothing is left, or for `turns` turns.
void learn(ClipboardHistorySearch& search, const std::vector<ClipboardHistoryItem>& items, std::size_t budgetBytes,
           int turns = 1'000'000) {
    for (int turn = 0; turn < turns && search.prepare(listedOf(items), budgetBytes); ++turn) {
    }
}

// What the search learns of long texts while the panel waits may only spare reading them: learnt whole or in part,
// before the texts were lower-cased or after, every query finds what reading the texts finds.
TEST(ClipboardHistorySearch, LearntTextsFindWhatReadingThemFinds) {
    const std::size_t piece = 16 * 1024;
    const auto items = makeItems({
        {.number = 1, .plainText = "Log START " + repeated("INFO served /api in 12 ms\n", 3 * piece) + " #1 End"},
        {.number = 2, .plainText = repeated("Съешь же ещё этих мягких булок, да выпей чаю. ", 2 * piece) + "#2 ЧАЙ"},
        // Beyond ASCII only late, with a sign that lower-cases to an ASCII letter.
        {.number = 3, .ocrText = std::string(2 * piece, 'x') + "\u212A late, then \u00C9T\u00C9"},
        {.number = 4, .plainText = "short, never learnt: zebra #4"},
        {.number = 5, .title = "Quiz", .plainText = std::string(piece, 'Y') + "Q"},
        {.number = 6, .plainText = repeated("for (auto& item : items) { total += item.size; }\n", piece + 7),
         .ocrText = repeated("Quarterly REPORT ", piece)},
        // Lower-cased a piece at a time while the panel waits: a capital sigma is final only before a space, an
        // accent after a space composes with nothing, and a broken byte is mended where it stands.
        {.number = 7, .plainText = repeated("\u039F\u0394\u039F\u03A3 \u03A3\u0391 \u0301E\xFF\n\u00C5\u03A3", 2 * piece) +
                                   " #7"},
    });
    const std::vector<std::string> queries = {
        "#", "#1", "#2", "x", "q", "z", "k", "ч", "чаю", "чай #2", "served /api", "served /apx", "END", "start",
        "\u00E9", "\u00E9t\u00E9", "y", "yq", "yyq", "qq", "\u212A l", "kx", "xk", "{", "; }", "report q", "zebra",
        "rep", "repx", "ms\nin", "\u03C2 \u03C3", "\u03C3 \u03C3\u03B1", "\u03BF\u03C2", "\u0301e", "e\uFFFD",
        "\u00E5\u03C3 \u03BF", "\u03C2 #7"};
    const std::vector<std::vector<std::string>> typings = {
        {"r", "re", "rep", "repo", "report", "repor"}, {"#", "#1", "#13", "#1", "#"}, {"x", "xk", "x"}};
    const std::pair<std::size_t, int> learnings[] = {{1, 3}, {5000, 1}, {5000, 7}, {5000, 1'000'000}, {1 << 30, 1}};
    for (const auto& [budget, turns] : learnings) {
        {
            ClipboardHistorySearch search;
            learn(search, items, budget, turns);
            for (int round = 0; round < 2; ++round) {
                for (const std::string& query : queries) {
                    EXPECT_EQ(numbersOf(search.matching(listedOf(items), query)),
                              numbersOf(ClipboardHistorySearch().filtered(items, query)))
                        << '"' << query << "\" learnt in " << turns << " turns of " << budget << " bytes";
                }
                for (const auto& typing : typings) {
                    for (const std::string& query : typing) {
                        EXPECT_EQ(numbersOf(search.matching(listedOf(items), query)),
                                  numbersOf(ClipboardHistorySearch().filtered(items, query)))
                            << '"' << query << "\" typed on, learnt in " << turns << " turns of " << budget;
                    }
                }
                // The searches lower-cased texts beyond ASCII: they are learnt again from those copies.
                learn(search, items, budget, turns);
            }
        }
    }
}

// What was learnt of a long text is forgotten once its item says something else.
TEST(ClipboardHistorySearch, WhatWasLearntOfAChangedTextIsForgotten) {
    const std::size_t length = 40 * 1024;
    const ChangeCase cases[] = {
        {"its recognised text replaced by another as long",
         [](auto& item) { item.ocrText = std::string(length - 5, 'a') + "ZEBRA"; },
         "zebra",
         {1}},
        {"its recognised text gone", [](auto& item) { item.ocrText.reset(); }, "b", {}},
        {"its recognised text now beyond ASCII",
         [](auto& item) { item.ocrText = std::string(length, 'a') + "Ёж"; },
         "ёж",
         {1}},
        {"the same content copied again with another text",
         [](auto& item) {
             item.payloadID = Uuid::random();
             item.plainText = std::string(length - 3, 'c') + "Yak";
         },
         "yak",
         {1}},
        {"another item under the same identifier",
         [](auto& item) { item = makeItem({.number = 1, .plainText = std::string(length, 'd') + " WOMBAT"}); },
         "wombat",
         {1}},
    };
    for (const ChangeCase& c : cases) {
        auto items = makeItems({
            {.number = 1, .plainText = std::string(length, 'p'), .ocrText = std::string(length, 'b')},
            {.number = 2, .plainText = "receipt"},
        });
        ClipboardHistorySearch search;
        learn(search, items, std::size_t{1} << 30);
        search.matching(listedOf(items), c.query);
        c.change(items[0]);
        search.historyChanged();
        EXPECT_EQ(numbersOf(search.matching(listedOf(items), c.query)), c.kept) << c.name << ", before learning again";
        learn(search, items, std::size_t{1} << 30);
        EXPECT_EQ(numbersOf(search.matching(listedOf(items), c.query)), c.kept) << c.name << ", learnt again";
    }
}

}  // namespace
}  // namespace orv
