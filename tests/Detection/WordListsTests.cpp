#include "Detection/WordListData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace {

// The byte count of the UTF-8 sequence that starts with this byte; 0 when no sequence starts with it.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    return (lead >> 3) == 0x1E ? 4 : 0;
}

// A small UTF-8 decoder of our own: the lists are NFC with one scalar per letter, so scalars are what
// their lengths count. Malformed input gives nothing.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string scalars;
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || index + length > text.size()) {
            return std::nullopt;
        }
        char32_t scalar = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t offset = 1; offset < length; ++offset) {
            const auto next = static_cast<unsigned char>(text[index + offset]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            scalar = (scalar << 6) | (next & 0x3F);
        }
        scalars.push_back(scalar);
        index += length;
    }
    return scalars;
}

std::size_t scalarCount(std::string_view text) {
    const auto scalars = decodeUtf8(text);
    return scalars ? scalars->size() : 0;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool hasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isPlainLatin(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

using Entries = std::set<std::string_view>;

Entries entriesOf(WordList list) {
    const auto entries = wordListEntries(list);
    return {entries.begin(), entries.end()};
}

Entries entriesWhere(WordList list, const std::function<bool(std::string_view)>& picks) {
    Entries picked;
    for (std::string_view entry : wordListEntries(list)) {
        if (picks(entry)) {
            picked.insert(entry);
        }
    }
    return picked;
}

// Entries of a list that one rule singles out, and what they must be exactly.
struct Selection {
    const char* rule;
    std::function<bool(std::string_view)> picks;
    Entries expected;
};

struct ListFacts {
    WordList list;
    const char* name;
    std::size_t size;
    std::size_t shortest;
    std::size_t longest;
    std::size_t withYo;
    std::size_t withHyphen;
    std::size_t withSpace;
    std::size_t withDigit;
    Entries telling;
    bool tellingIsWholeList = false;
    std::vector<Selection> selections = {};
};

const std::vector<ListFacts>& listFacts() {
    static const std::vector<ListFacts> facts = {
        {WordList::englishCommonWords, "englishCommonWords", 607, 1, 11, 0, 0, 0, 0,
         {"about", "because", "code", "data", "edit", "january", "tuesday", "window", "yellow"}, false,
         {{"one or two letters", [](std::string_view e) { return scalarCount(e) <= 2; },
           {"a", "i", "an", "as", "at", "so", "am", "ok", "oh", "ah", "be", "by", "do", "go", "he",
            "hi", "if", "in", "is", "it", "me", "my", "no", "of", "on", "or", "to", "up", "us", "we"}}}},
        {WordList::russianCommonWords, "russianCommonWords", 504, 1, 11, 4, 0, 0, 0,
         {"не", "на", "что", "как", "все", "хочет", "наверное", "январь", "моё", "ёж"}, false,
         {{"one letter", [](std::string_view e) { return scalarCount(e) == 1; },
           {"б", "э", "ю", "я", "и", "в", "с", "а", "к", "у", "о", "ж"}}}},
        {WordList::russianWords, "russianWords", 2527, 3, 14, 125, 0, 0, 0,
         {"захотел", "могут", "идёшь", "шёл", "подождёшь", "забудь", "задачи", "задачей", "последнюю", "моём",
          "кстати", "поздравляю", "например"}},
        {WordList::englishWords, "englishWords", 2237, 3, 13, 0, 0, 0, 0,
         {"bike", "bikes", "walks", "walking", "walked", "onions", "kitchen", "villages", "hockey", "patience",
          "hungrier", "unfortunately", "objects", "deploys", "cmd"}},
        {WordList::acronyms, "acronyms", 168, 2, 5, 0, 0, 0, 11,
         {"api", "ceo", "cdn", "cli", "roi", "svg", "ui", "vpn", "yaml", "yoy"}, false,
         {{"with digits", hasDigit, {"a11y", "b2b", "b2c", "d2c", "e2e", "ec2", "i18n", "k8s", "l10n", "p2p", "s3"}}}},
        {WordList::englishBusinessWords, "englishBusinessWords", 333, 3, 12, 0, 0, 0, 0,
         {"account", "analytics", "backend", "billing", "budget", "deploy", "frontend", "retention", "sidebar",
          "website"}},
        {WordList::developerTools, "developerTools", 17, 2, 12, 0, 0, 0, 0,
         {"bun", "cargo", "cloudflare", "curl", "dockerfile", "fastlane", "info.plist", "jq", "kubectl",
          "package.json", "pnpm", "pytest", "readme", "sentry", "testflight", "wrangler", "yarn"},
         true},
        {WordList::developerJargon, "developerJargon", 12, 3, 10, 0, 0, 0, 0,
         {"debugged", "debugging", "lgtm", "nit", "nits", "rfc", "shipit", "shipped", "unblock", "unblocked",
          "yakshave", "yakshaving"},
         true},
        {WordList::mixedCaseBrands, "mixedCaseBrands", 4, 6, 7, 0, 0, 0, 0,
         {"ChatGPT", "NextJS", "OpenAI", "SwiftUI"}, true},
        {WordList::russianColloquialWords, "russianColloquialWords", 914, 2, 17, 32, 38, 9, 0,
         {"ну", "хм", "ага", "щас", "норм", "круто", "коммент", "созвон", "неделька", "по-моему", "что-то",
          "ой-ой", "эх-", "тут же", "по сути", "в общем", "то есть", "как бы"},
         false,
         {{"ending in a hyphen", [](std::string_view e) { return e.ends_with('-'); }, {"эх-"}}}},
        {WordList::russianDeveloperSlang, "russianDeveloperSlang", 22, 5, 10, 0, 0, 0, 0,
         {"апрувнул", "дебаг", "дебажить", "дебажу", "деплою", "задеплоил", "задеплою", "запушил", "запушу",
          "заребейзил", "зашипил", "линтить", "мержу", "откатил", "пофиксил", "пушнул", "ребейзнул", "ревьюнул",
          "релизнул", "смержил", "фиксанул", "шипнул"},
         true},
        {WordList::russianBusinessWords, "russianBusinessWords", 137, 4, 12, 1, 0, 0, 0,
         {"анализ", "бюджет", "дашборд", "данные", "задача", "запуск", "когорта", "стартап", "отчёт"}},
        {WordList::englishSlang, "englishSlang", 101, 3, 12, 0, 3, 0, 0,
         {"yep", "nope", "lol", "btw", "imo", "tbh", "fyi", "afaik", "ttyl", "merge", "diff", "howdy"}, false,
         {{"not plain letters", [](std::string_view e) { return !isPlainLatin(e); },
           {"tl;dr", "feature-flag", "kpi-driven", "data-driven"}}}},
    };
    return facts;
}

TEST(WordLists, EachListHoldsItsCuratedEntries) {
    for (const ListFacts& facts : listFacts()) {
        SCOPED_TRACE(facts.name);
        const auto entries = wordListEntries(facts.list);
        const Entries distinct = entriesOf(facts.list);
        EXPECT_EQ(entries.size(), facts.size);
        EXPECT_EQ(distinct.size(), entries.size()) << "a list repeats an entry";

        std::vector<std::size_t> lengths;
        for (std::string_view entry : entries) {
            lengths.push_back(scalarCount(entry));
        }
        if (!lengths.empty()) {
            EXPECT_EQ(*std::min_element(lengths.begin(), lengths.end()), facts.shortest);
            EXPECT_EQ(*std::max_element(lengths.begin(), lengths.end()), facts.longest);
        }

        const auto count = [&](auto&& picks) { return entriesWhere(facts.list, picks).size(); };
        EXPECT_EQ(count([](std::string_view e) { return contains(e, "ё"); }), facts.withYo);
        EXPECT_EQ(count([](std::string_view e) { return contains(e, "-"); }), facts.withHyphen);
        EXPECT_EQ(count([](std::string_view e) { return contains(e, " "); }), facts.withSpace);
        EXPECT_EQ(count(hasDigit), facts.withDigit);

        if (facts.tellingIsWholeList) {
            EXPECT_EQ(distinct, facts.telling);
        } else {
            for (std::string_view word : facts.telling) {
                EXPECT_TRUE(distinct.contains(word)) << word;
            }
        }
        for (const Selection& selection : facts.selections) {
            EXPECT_EQ(entriesWhere(facts.list, selection.picks), selection.expected) << selection.rule;
        }
    }
}

TEST(WordLists, TrainingUnionsShareTheirChosenOverlaps) {
    struct Union {
        const char* name;
        std::vector<WordList> lists;
        std::size_t size;
    };
    const Union unions[] = {
        {"english",
         {WordList::englishCommonWords, WordList::englishSlang, WordList::englishBusinessWords, WordList::acronyms},
         1201},
        {"russian", {WordList::russianCommonWords, WordList::russianColloquialWords, WordList::russianBusinessWords},
         1508},
    };
    for (const Union& u : unions) {
        Entries all;
        for (WordList list : u.lists) {
            const Entries entries = entriesOf(list);
            all.insert(entries.begin(), entries.end());
        }
        EXPECT_EQ(all.size(), u.size) << u.name;
    }
}

TEST(WordLists, EntriesAreCleanLowercaseComposedText) {
    for (const ListFacts& facts : listFacts()) {
        SCOPED_TRACE(facts.name);
        const bool lowercase = facts.list != WordList::mixedCaseBrands;
        for (std::string_view entry : wordListEntries(facts.list)) {
            const auto scalars = decodeUtf8(entry);
            ASSERT_TRUE(scalars.has_value()) << "malformed UTF-8";
            ASSERT_FALSE(scalars->empty()) << "an empty line";
            EXPECT_NE(scalars->front(), U' ') << entry;
            EXPECT_NE(scalars->back(), U' ') << entry;
            for (char32_t scalar : *scalars) {
                EXPECT_FALSE(scalar >= 0x300 && scalar <= 0x36F) << "combining mark in " << entry;
                EXPECT_FALSE(scalar < 0x20 || scalar == 0x7F) << "control character in " << entry;
                if (lowercase) {
                    EXPECT_FALSE(scalar >= U'A' && scalar <= U'Z') << entry;
                    EXPECT_FALSE(scalar >= 0x400 && scalar <= 0x42F) << entry;
                }
            }
        }
    }
}

}  // namespace
}  // namespace orv
