#include "Settings/NegativeCorrectionsStore.hpp"

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/NotificationNames.hpp"
#include "Settings/StoredText.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace orv {
namespace {

constexpr std::string_view kListKey = "negativeCorrectionsJSON";

using Mode = NegativeCorrectionMode;
using BlockedEntry = NegativeCorrectionEntry;
using BlockedEntries = std::vector<NegativeCorrectionEntry>;

Date since1970(double secondsSince1970) {
    return Date::fromTimeIntervalSince1970(secondsSince1970);
}

// Built by hand rather than through the store, so that a wrong separator shows.
std::string keyOf(std::string_view sourceKey, std::string_view lowerReplacement) {
    return std::string(sourceKey) + '\x01' + std::string(lowerReplacement);
}

// A store over fresh defaults that counts the change notifications it posts.
class NegativeCorrectionsStoreTest : public ::testing::Test {
protected:
    const BlockedEntries& entries() const { return store.cachedKeys().entries; }

    InMemoryUserDefaults defaults;
    NegativeCorrectionsStore store{defaults, NegativeCorrectionsStore::kSharedMaxEntries};
    int posts = 0;
    Subscription observation = NotificationCenter::defaultCenter().addObserver(
        std::string(kNegativeCorrectionsChangedNotification), nullptr, [this](const Notification& notification) {
            EXPECT_EQ(notification.object, &store);
            ++posts;
        });
};

TEST_F(NegativeCorrectionsStoreTest, RecordingCountsAnExactPairAndOnlyWidensItsBlock) {
    struct Step {
        const char* source;
        const char* replacement;
        Mode mode;
        double time;
        BlockedEntries expected;
        StringSet blockedKeys;
        StringSet sourceWideKeys;
    };
    const Step steps[] = {
        {"ghbdtn", "привет", Mode::pairOnly, 100, {{"ghbdtn", "привет", 1, 100, Mode::pairOnly}},
         {keyOf("ghbdtn", "привет")}, {}},
        {"ghbdtn", "привет", Mode::sourceWide, 200, {{"ghbdtn", "привет", 2, 200, Mode::sourceWide}},
         {keyOf("ghbdtn", "привет")}, {"ghbdtn"}},
        {"ghbdtn", "привет", Mode::pairOnly, 300, {{"ghbdtn", "привет", 3, 300, Mode::sourceWide}},
         {keyOf("ghbdtn", "привет")}, {"ghbdtn"}},
        // Trimmed and matched by the source key; the words stay as first recorded.
        {" GHBDTN\n", "привет\t", Mode::pairOnly, 400, {{"ghbdtn", "привет", 4, 400, Mode::sourceWide}},
         {keyOf("ghbdtn", "привет")}, {"ghbdtn"}},
        // The replacement must match exactly, so another case is another entry under the same pair key.
        {"ghbdtn", "Привет", Mode::pairOnly, 500,
         {{"ghbdtn", "привет", 4, 400, Mode::sourceWide}, {"ghbdtn", "Привет", 1, 500, Mode::pairOnly}},
         {keyOf("ghbdtn", "привет")}, {"ghbdtn"}},
        {"Ytn", "нет", Mode::sourceWide, 600,
         {{"ghbdtn", "привет", 4, 400, Mode::sourceWide}, {"Ytn", "нет", 1, 600, Mode::sourceWide},
          {"ghbdtn", "Привет", 1, 500, Mode::pairOnly}},
         {keyOf("ghbdtn", "привет"), keyOf("ytn", "нет")}, {"ghbdtn", "ytn"}},
    };
    int step = 0;
    for (const Step& s : steps) {
        ++step;
        store.record(s.source, s.replacement, s.mode, since1970(s.time));
        const NegativeCorrectionsProviding::CachedKeys& keys = store.cachedKeys();
        EXPECT_EQ(keys.entries, s.expected) << "step " << step;
        EXPECT_EQ(keys.blockedKeys, s.blockedKeys) << "step " << step;
        EXPECT_EQ(keys.sourceWideKeys, s.sourceWideKeys) << "step " << step;
        EXPECT_EQ(posts, step);
    }
    // What was saved reads back the same.
    EXPECT_EQ(NegativeCorrectionsStore(defaults, 512).cachedKeys(), store.cachedKeys());
}

TEST_F(NegativeCorrectionsStoreTest, LookupsIgnoreCaseAndShift) {
    store.record("ghbdtn", "привет", Mode::pairOnly, since1970(100));
    store.record("[jhjij", "хорошо", Mode::pairOnly, since1970(100));

    struct Case {
        const char* source;
        const char* replacement;
        bool blocked;
    };
    const Case cases[] = {
        {"ghbdtn", "привет", true},   {"GHBDTN", "ПРИВЕТ", true},  {"Ghbdtn", "пРИВЕТ", true},
        {"{JHJIJ", "Хорошо", true},   {"ghbdtn", "хорошо", false}, {"привет", "ghbdtn", false},
        {" ghbdtn", "привет", false}, {"ghbdtn", "", false},        {"ghbdt", "привет", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.isBlocked(c.source, c.replacement), c.blocked) << c.source << " " << c.replacement;
    }

    EXPECT_FALSE(store.isSourceWideBlocked("ghbdtn"));
    store.record("GHBDTN", "ПРИВЕТ", Mode::sourceWide, since1970(200));
    EXPECT_TRUE(store.isSourceWideBlocked("ghbdtn"));
    EXPECT_TRUE(store.isSourceWideBlocked("Ghbdtn"));
    EXPECT_FALSE(store.isSourceWideBlocked("[jhjij"));
    EXPECT_FALSE(store.isSourceWideBlocked("ghbdt"));
}

TEST_F(NegativeCorrectionsStoreTest, PairsThatCannotBeBlockedChangeNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::string source;
        std::string replacement;
        double time;
    };
    const Case cases[] = {
        {"equal words", "ghbdtn", "ghbdtn", 100},
        {"equal once trimmed", "ghbdtn ", "\tghbdtn", 100},
        {"canonically equal", "cafe\u0301", "caf\u00e9", 100},
        {"empty source", "", "x", 100},
        {"empty replacement once trimmed", "x", " \n ", 100},
        {"space inside", "a b", "ф и", 100},
        {"line break inside", "ghbdtn", "при\nвет", 100},
        {"line separator inside", "ghbdtn", "при\u2028вет", 100},
        {"no-break space inside", "gh\u00a0bdtn", "привет", 100},
        {"key separator in the source", std::string("gh\x01") + "bdtn", "привет", 100},
        {"key separator in the replacement", "ghbdtn", "при\x01вет", 100},
        {"time that is not a number", "ghbdtn", "привет", nan},
        {"infinite time", "ghbdtn", "привет", infinity},
    };
    for (const Case& c : cases) {
        store.record(c.source, c.replacement, Mode::sourceWide, since1970(c.time));
        EXPECT_TRUE(entries().empty()) << c.name;
    }
    EXPECT_FALSE(defaults.contains(kListKey));
    EXPECT_EQ(posts, 0);
}

TEST_F(NegativeCorrectionsStoreTest, OrdersByCountThenLatestUseKeepingTies) {
    store.record("a", "ф", Mode::pairOnly, since1970(1));
    store.record("b", "и", Mode::pairOnly, since1970(2));
    store.record("c", "с", Mode::pairOnly, since1970(3));
    store.record("a", "ф", Mode::pairOnly, since1970(4));
    store.record("d", "в", Mode::pairOnly, since1970(0));
    store.record("e", "у", Mode::pairOnly, since1970(10));
    store.record("f", "а", Mode::pairOnly, since1970(10));

    std::vector<std::string> sources;
    for (const BlockedEntry& entry : entries()) {
        sources.push_back(entry.source);
    }
    EXPECT_EQ(sources, (std::vector<std::string>{"a", "e", "f", "c", "b", "d"}));
}

TEST(NegativeCorrectionsStoreCap, IsAtLeastThirtyTwoAndDropsTheLeastRecent) {
    InMemoryUserDefaults defaults;
    for (const auto& [given, expected] : {std::pair<std::int64_t, std::int64_t>{-1, 32}, {0, 32}, {31, 32}, {32, 32},
                                          {512, 512}}) {
        EXPECT_EQ(NegativeCorrectionsStore(defaults, given).maxEntries(), expected) << given;
    }

    NegativeCorrectionsStore store(defaults, 0);
    for (int i = 0; i < 33; ++i) {
        store.record("w" + std::to_string(i), "с" + std::to_string(i), Mode::pairOnly, since1970(i));
    }
    const BlockedEntries& entries = store.cachedKeys().entries;
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries.front().source, "w32");
    EXPECT_EQ(entries.back().source, "w1");
    EXPECT_FALSE(store.isBlocked("w0", "с0"));
}

TEST_F(NegativeCorrectionsStoreTest, ANewBlockBelowAFullListIsCutButStillSaved) {
    nlohmann::json stored = nlohmann::json::array();
    for (int i = 0; i < 512; ++i) {
        stored.push_back({{"source", "w" + std::to_string(i)}, {"replacement", "с"}, {"count", 2}, {"lastUsed", 1}});
    }
    defaults.set(kListKey, storedText(stored.dump()));
    const BlockedEntries before = entries();
    ASSERT_EQ(before.size(), 512u);

    store.record("ghbdtn", "привет", Mode::sourceWide, since1970(100));
    EXPECT_EQ(entries(), before);
    EXPECT_FALSE(store.isBlocked("ghbdtn", "привет"));
    EXPECT_FALSE(store.isSourceWideBlocked("ghbdtn"));
    EXPECT_EQ(posts, 1);
    // Saved in the store's own form, which now includes the modes.
    const nlohmann::json saved = nlohmann::json::parse(*textStoredUnder(defaults, kListKey));
    EXPECT_EQ(saved.size(), 512u);
    EXPECT_EQ(saved.at(0).at("mode"), "pairOnly");
}

TEST_F(NegativeCorrectionsStoreTest, SavesCompactJsonAsData) {
    store.record("ghbdtn", "привет", Mode::sourceWide, since1970(1700000000.25));

    ASSERT_FALSE(defaults.string(kListKey));
    const std::optional<std::string> text = textStoredUnder(defaults, kListKey);
    ASSERT_TRUE(text);
    const nlohmann::json json = nlohmann::json::parse(*text);
    EXPECT_EQ(json, nlohmann::json::parse(R"([{"source":"ghbdtn","replacement":"привет","count":1,
                                                "lastUsed":1700000000.25,"mode":"sourceWide"}])"));
    EXPECT_EQ(*text, json.dump());
}

TEST(NegativeCorrectionsStoreLoading, ReadsOnlyAWellFormedList) {
    const BlockedEntry ghbdtn{"ghbdtn", "привет", 3, 1700000000.5, Mode::sourceWide};
    const BlockedEntry ytn{"ytn", "нет", 1, 1700000000, Mode::pairOnly};
    const std::string good = R"({"source":"ghbdtn","replacement":"привет","count":3,"lastUsed":1700000000.5,)"
                             R"("mode":"sourceWide"})";
    struct Case {
        const char* name;
        std::optional<PropertyListValue> stored;
        BlockedEntries expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"empty", storedText("[]"), {}},
        {"in stored order, unknown keys ignored",
         storedText("[" + good +
                    R"(,{"source":"ytn","replacement":"нет","count":1,"lastUsed":1700000000,)"
                    R"("mode":"pairOnly","note":[1]}])"),
         {ghbdtn, ytn}},
        {"no mode is pairOnly",
         storedText(R"([{"source":"ytn","replacement":"нет","count":1,"lastUsed":1700000000}])"),
         {ytn}},
        {"decomposed words read as NFC",
         storedText(R"([{"source":"cafe\u0301","replacement":"ёж","count":1,"lastUsed":0}])"),
         {{"caf\u00e9", "ёж", 1, 0, Mode::pairOnly}}},
        {"largest count",
         storedText(R"([{"source":"ytn","replacement":"нет","count":9223372036854775807,"lastUsed":-5}])"),
         {{"ytn", "нет", std::numeric_limits<std::int64_t>::max(), -5, Mode::pairOnly}}},
        {"count beyond a signed 64-bit integer",
         storedText(R"([{"source":"ytn","replacement":"нет","count":9223372036854775808,"lastUsed":0}])"),
         {}},
        {"count beyond any integer",
         storedText(R"([{"source":"ytn","replacement":"нет","count":18446744073709551616,"lastUsed":0}])"),
         {}},
        {"whole count written with a fraction",
         storedText(R"([{"source":"ytn","replacement":"нет","count":1.0,"lastUsed":0}])"),
         {BlockedEntry{"ytn", "нет", 1, 0, Mode::pairOnly}}},
        {"fractional count", storedText(R"([{"source":"ytn","replacement":"нет","count":1.5,"lastUsed":0}])"), {}},
        {"count as text", storedText(R"([{"source":"ytn","replacement":"нет","count":"1","lastUsed":0}])"), {}},
        {"time beyond a double",
         storedText(R"([{"source":"ytn","replacement":"нет","count":1,"lastUsed":1e400}])"),
         {}},
        {"time as text", storedText(R"([{"source":"ytn","replacement":"нет","count":1,"lastUsed":"0"}])"), {}},
        {"no time", storedText(R"([{"source":"ytn","replacement":"нет","count":1}])"), {}},
        {"no source", storedText(R"([{"replacement":"нет","count":1,"lastUsed":0}])"), {}},
        {"replacement not text", storedText(R"([{"source":"ytn","replacement":5,"count":1,"lastUsed":0}])"), {}},
        {"unknown mode",
         storedText(R"([{"source":"ytn","replacement":"нет","count":1,"lastUsed":0,"mode":"PairOnly"}])"),
         {}},
        {"null mode is pairOnly",
         storedText(R"([{"source":"ytn","replacement":"нет","count":1,"lastUsed":0,"mode":null}])"),
         {BlockedEntry{"ytn", "нет", 1, 0, Mode::pairOnly}}},
        {"one bad entry among good ones", storedText("[" + good + R"(,{"source":"ytn"}])"), {ghbdtn}},
        {"an element that is not an object", storedText("[" + good + R"(,"ytn"])"), {ghbdtn}},
        {"object", storedText(good), {}},
        {"malformed", storedText("[" + good), {}},
        {"text instead of data", PropertyListValue("[" + good + "]"), {}},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        if (c.stored) {
            defaults.set(kListKey, *c.stored);
        }
        EXPECT_EQ(NegativeCorrectionsStore(defaults, 512).cachedKeys().entries, c.expected) << c.name;
    }
}

TEST_F(NegativeCorrectionsStoreTest, CountStopsAtTheLargestInteger) {
    defaults.set(kListKey,
                 storedText(R"([{"source":"ytn","replacement":"нет","count":9223372036854775807,"lastUsed":0}])"));
    store.record("ytn", "нет", Mode::pairOnly, since1970(100));
    EXPECT_EQ(entries(),
              (BlockedEntries{{"ytn", "нет", std::numeric_limits<std::int64_t>::max(), 100, Mode::pairOnly}}));
}

TEST_F(NegativeCorrectionsStoreTest, RemovingAPairTakesOnlyTheFirstMatch) {
    store.record("ghbdtn", "привет", Mode::pairOnly, since1970(100));
    store.record("ghbdtn", "Привет", Mode::pairOnly, since1970(200));
    ASSERT_EQ(posts, 2);

    // Not trimmed, and matched by source key and lowercased replacement.
    EXPECT_FALSE(store.remove(" ghbdtn", "привет"));
    EXPECT_FALSE(store.remove("ghbdtn", "пока"));
    EXPECT_EQ(posts, 2);

    EXPECT_TRUE(store.remove("ghbdtn", "привет"));
    EXPECT_EQ(entries(), (BlockedEntries{{"ghbdtn", "привет", 1, 100, Mode::pairOnly}}));
    EXPECT_TRUE(store.isBlocked("ghbdtn", "привет"));
    EXPECT_EQ(posts, 3);

    EXPECT_TRUE(store.remove("GHBDTN", "ПРИВЕТ"));
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(store.isBlocked("ghbdtn", "привет"));
    EXPECT_EQ(NegativeCorrectionsStore(defaults, 512).cachedKeys().entries, BlockedEntries{});
    EXPECT_EQ(posts, 4);
}

TEST_F(NegativeCorrectionsStoreTest, RemovingASourceTakesEveryBlockOfIt) {
    store.record("ghbdtn", "привет", Mode::pairOnly, since1970(100));
    store.record("GHBDTN", "пока", Mode::sourceWide, since1970(200));
    store.record("ytn", "нет", Mode::sourceWide, since1970(300));
    ASSERT_EQ(posts, 3);

    EXPECT_EQ(store.removeAll("Ghbdtn"), 2u);
    EXPECT_EQ(entries(), (BlockedEntries{{"ytn", "нет", 1, 300, Mode::sourceWide}}));
    EXPECT_FALSE(store.isSourceWideBlocked("ghbdtn"));
    EXPECT_FALSE(store.isBlocked("ghbdtn", "привет"));
    EXPECT_EQ(NegativeCorrectionsStore(defaults, 512).cachedKeys(), store.cachedKeys());
    EXPECT_EQ(posts, 4);

    for (const char* absent : {"ghbdtn", "ytn ", "привет", ""}) {
        EXPECT_EQ(store.removeAll(absent), 0u) << absent;
    }
    EXPECT_EQ(posts, 4);
}

TEST_F(NegativeCorrectionsStoreTest, RemoveAllErasesTheListAndRereadsWhatIsStoredAfterwards) {
    const std::string other = R"([{"source":"ytn","replacement":"нет","count":1,"lastUsed":0}])";
    defaults.set("customTermsJSON", storedText("[]"));
    store.record("ghbdtn", "привет", Mode::sourceWide, since1970(100));

    // Written by someone else: not seen while the list is cached.
    defaults.set(kListKey, storedText(other));
    EXPECT_TRUE(store.isBlocked("ghbdtn", "привет"));
    EXPECT_FALSE(store.isBlocked("ytn", "нет"));

    store.removeAll();
    EXPECT_FALSE(defaults.contains(kListKey));
    EXPECT_TRUE(defaults.contains("customTermsJSON"));
    EXPECT_EQ(posts, 2);

    defaults.set(kListKey, storedText(other));
    EXPECT_TRUE(store.isBlocked("ytn", "нет"));
    EXPECT_FALSE(store.isBlocked("ghbdtn", "привет"));
}

TEST(NegativeCorrectionsStoreShared, UsesTheInstalledDefaults) {
    static InMemoryUserDefaults first;
    static InMemoryUserDefaults second;
    first.set(kListKey, storedText(R"([{"source":"ghbdtn","replacement":"привет","count":1,"lastUsed":0}])"));

    NegativeCorrectionsStore::installShared(first);
    EXPECT_TRUE(NegativeCorrectionsStore::shared().isBlocked("ghbdtn", "привет"));
    EXPECT_EQ(NegativeCorrectionsStore::shared().maxEntries(), 512);

    NegativeCorrectionsStore::installShared(second);
    EXPECT_FALSE(NegativeCorrectionsStore::shared().isBlocked("ghbdtn", "привет"));
    NegativeCorrectionsStore::shared().record("ytn", "нет", Mode::pairOnly, since1970(0));
    EXPECT_TRUE(second.contains(kListKey));
}

}  // namespace
}  // namespace orv
