#include "Settings/LearnedCorrectionsStore.hpp"

#include "Detection/LayoutConverter.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Settings/NotificationNames.hpp"
#include "Settings/StoredText.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using Entry = LearnedCorrectionEntry;
using State = LearnedCorrectionState;
using Entries = std::vector<Entry>;

constexpr std::string_view kKey = "learnedCorrectionsJSON";
constexpr std::string_view kOptInKey = "learnedWordsOptIn";
constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();
// Times in the tests are offsets from here, in seconds since 1970.
constexpr TimeInterval kStart = 1'700'000'000;

Date at(TimeInterval offset) {
    return Date::fromTimeIntervalSince1970(kStart + offset);
}

Entry entryOf(std::string source, std::string replacement, std::int64_t count, TimeInterval offset, State state) {
    return Entry{std::move(source), std::move(replacement), count, kStart + offset, state};
}

// Distinct three-letter words typed on the US layout, each with what the same keys give on the Russian one.
std::string typedWord(int number) {
    return std::string{'q', char('a' + number / 26), char('a' + number % 26)};
}

std::string russianWord(int number) {
    return LayoutConverter::convert(typedWord(number), LayoutDirection::enToRu);
}

// A store over its own defaults with the smallest cap, and what its observers heard: the list as it stood
// at each notification.
class LearnedCorrectionsStoreTest : public testing::Test {
protected:
    void store(std::string_view json) { defaults.set(kKey, storedText(json)); }
    Entries entries() const { return learned.cachedState().entries; }
    void recordNumbered(int number, TimeInterval offset) {
        learned.record(typedWord(number), russianWord(number), at(offset), false);
    }

    InMemoryUserDefaults defaults;
    LearnedCorrectionsStore learned{defaults, LearnedCorrectionsStore::kMinimumMaxEntries};
    std::vector<Entries> heard;
    Subscription observer = NotificationCenter::defaultCenter().addObserver(
        std::string(kLearnedCorrectionsChangedNotification), &learned,
        [this](const Notification&) { heard.push_back(learned.cachedState().entries); });
};

TEST_F(LearnedCorrectionsStoreTest, RecordingAddsOrStrengthensOnePairPerKey) {
    struct Recording {
        std::string typed;
        std::string correction;
        TimeInterval offset;
        bool isExplicit;
    };
    struct Case {
        const char* name;
        std::vector<Recording> recordings;
        Entries expected;
    };
    const TimeInterval noTime = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"once", {{"ghbdtn", "привет", 0, false}}, {entryOf("ghbdtn", "привет", 1, 0, State::quarantine)}},
        {"twice", {{"ghbdtn", "привет", 0, false}, {"ghbdtn", "привет", 5, false}},
         {entryOf("ghbdtn", "привет", 2, 5, State::trusted)}},
        {"asked for", {{"ghbdtn", "привет", 0, true}}, {entryOf("ghbdtn", "привет", 1, 0, State::trusted)}},
        {"latest spelling", {{"ghbdtn", "привет", 0, false}, {"Ghbdtn", "Привет", 5, false}},
         {entryOf("Ghbdtn", "Привет", 2, 5, State::trusted)}},
        {"Shift on punctuation keys", {{"[tkkj", "хелло", 0, false}, {"{tkkj", "Хелло", 5, false}},
         {entryOf("{tkkj", "Хелло", 2, 5, State::trusted)}},
        {"trimmed", {{"  ghbdtn", "привет\n", 0, false}, {"\u2028ghbdtn ", " привет", 5, false}},
         {entryOf("ghbdtn", "привет", 2, 5, State::trusted)}},
        {"stored as NFC", {{"ghbdtn", "e\u0301lan", 0, true}}, {entryOf("ghbdtn", "\u00e9lan", 1, 0, State::trusted)}},
        {"not learnable", {{"привет", "ghbdtn", 0, true}}, {}},
        {"only spaces", {{"  ", "привет", 0, true}}, {}},
        {"no time", {{"ghbdtn", "привет", noTime, true}}, {}},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        LearnedCorrectionsStore store(defaults, LearnedCorrectionsStore::kSharedMaxEntries);
        int posts = 0;
        const Subscription counting = NotificationCenter::defaultCenter().addObserver(
            std::string(kLearnedCorrectionsChangedNotification), &store, [&posts](const Notification&) { ++posts; });
        for (const Recording& r : c.recordings) {
            store.record(r.typed, r.correction, at(r.offset), r.isExplicit);
        }
        EXPECT_EQ(store.cachedState().entries, c.expected) << c.name;
        // One notification per recording that changed the list, and the list reads back from storage.
        EXPECT_EQ(posts, c.expected.empty() ? 0 : int(c.recordings.size())) << c.name;
        EXPECT_EQ(LearnedCorrectionsStore(defaults, 32).cachedState().entries, c.expected) << c.name;
    }
}

TEST_F(LearnedCorrectionsStoreTest, WritesTheListCompactInItsOrder) {
    learned.record("ghbdtn", "привет", Date::fromTimeIntervalSince1970(1700000000.25), false);
    learned.record("rfr", "как", Date::fromTimeIntervalSince1970(1700000000), true);
    EXPECT_EQ(textStoredUnder(defaults, kKey),
              R"([{"source":"ghbdtn","replacement":"привет","count":1,"lastUsed":1700000000.25,"state":"quarantine"},)"
              R"({"source":"rfr","replacement":"как","count":1,"lastUsed":1700000000.0,"state":"trusted"}])");
}

TEST_F(LearnedCorrectionsStoreTest, CapKeepsTheMostCountedThenTheMostRecent) {
    for (int number = 0; number < 32; ++number) {
        recordNumbered(number, number);
    }
    recordNumbered(0, 100);
    recordNumbered(32, 200);

    const Entries list = entries();
    ASSERT_EQ(list.size(), 32u);
    EXPECT_EQ(list[0], entryOf(typedWord(0), russianWord(0), 2, 100, State::trusted));
    EXPECT_EQ(list[1], entryOf(typedWord(32), russianWord(32), 1, 200, State::quarantine));
    EXPECT_EQ(list[2].source, typedWord(31));
    // The oldest of the pairs counted once made way.
    EXPECT_EQ(list.back().source, typedWord(2));
    EXPECT_FALSE(learned.entry(typedWord(1)));
    EXPECT_EQ(heard.size(), 34u);
}

TEST_F(LearnedCorrectionsStoreTest, PairsRecordedAtTheSameTimeKeepTheirOrder) {
    const auto sources = [this] {
        std::vector<std::string> result;
        for (const Entry& entry : entries()) {
            result.push_back(entry.source);
        }
        return result;
    };
    for (int number = 0; number < 4; ++number) {
        recordNumbered(number, 0);
    }
    EXPECT_EQ(sources(), (std::vector<std::string>{typedWord(0), typedWord(1), typedWord(2), typedWord(3)}));
    recordNumbered(2, 0);
    EXPECT_EQ(sources(), (std::vector<std::string>{typedWord(2), typedWord(0), typedWord(1), typedWord(3)}));
}

TEST_F(LearnedCorrectionsStoreTest, NewPairFallsOffAListFullOfRepeatedPairs) {
    for (int number = 0; number < 32; ++number) {
        recordNumbered(number, number);
        recordNumbered(number, number);
    }
    const Entries before = entries();
    heard.clear();

    recordNumbered(32, 100);
    EXPECT_EQ(entries(), before);
    EXPECT_FALSE(learned.entry(typedWord(32)));
    // The list is still saved and announced.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LearnedCorrectionsStoreTest, CapIsAtLeastThirtyTwo) {
    for (const auto& [given, expected] : {std::pair<std::int64_t, std::int64_t>{-1, 32}, {0, 32}, {31, 32}, {32, 32},
                                          {512, 512}}) {
        EXPECT_EQ(LearnedCorrectionsStore(defaults, given).maxEntries(), expected) << given;
    }
}

TEST_F(LearnedCorrectionsStoreTest, CountSaturates) {
    store(R"([{"source":"ghbdtn","replacement":"привет","count":9223372036854775807,"lastUsed":0}])");
    learned.record("ghbdtn", "привет", at(0), false);
    EXPECT_EQ(entries(), (Entries{entryOf("ghbdtn", "привет", kMaxCount, 0, State::trusted)}));
}

TEST_F(LearnedCorrectionsStoreTest, WeakeningCountsOneRecordingBack) {
    const std::string stored =
        R"([{"source":"ghbdtn","replacement":"привет","count":3,"lastUsed":1700000010,"state":"trusted"},)"
        R"({"source":"rfr","replacement":"как","count":1,"lastUsed":1700000020,"state":"quarantine"}])";
    const Entry greeting = entryOf("ghbdtn", "привет", 3, 10, State::trusted);
    const Entry how = entryOf("rfr", "как", 1, 20, State::quarantine);
    struct Case {
        const char* source;
        const char* replacement;
        bool learningEnabled;
        bool expected;
        Entries after;
    };
    const Case cases[] = {
        {"ghbdtn", "привет", true, true, {entryOf("ghbdtn", "привет", 2, 10, State::quarantine), how}},
        {"GHBDTN", "ПРИВЕТ", true, true, {entryOf("ghbdtn", "привет", 2, 10, State::quarantine), how}},
        {"rfr", "как", true, true, {greeting}},
        {"rfr", "как", false, true, {greeting}},
        {"ghbdtn", "пока", true, false, {greeting, how}},
        {"ghbdtn ", "привет", true, false, {greeting, how}},
        {"gjrf", "пока", true, false, {greeting, how}},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        defaults.set(kKey, storedText(stored));
        defaults.set(kOptInKey, PropertyListValue(c.learningEnabled));
        LearnedCorrectionsStore store(defaults, 32);
        int posts = 0;
        const Subscription counting = NotificationCenter::defaultCenter().addObserver(
            std::string(kLearnedCorrectionsChangedNotification), &store, [&posts](const Notification&) { ++posts; });

        EXPECT_EQ(store.weaken(c.source, c.replacement), c.expected) << c.source;
        EXPECT_EQ(store.cachedState().entries, c.after) << c.source;
        EXPECT_EQ(posts, c.expected ? 1 : 0) << c.source;
        if (!c.expected) {
            EXPECT_EQ(textStoredUnder(defaults, kKey), stored) << c.source;
        }
    }
}

TEST_F(LearnedCorrectionsStoreTest, LookupFoldsCaseAndShiftButNotSpaces) {
    learned.record("ghbdtn", "привет", at(0), false);
    learned.record("{tkkj", "Хелло", at(1), false);
    const Entry greeting = entryOf("ghbdtn", "привет", 1, 0, State::quarantine);
    const Entry hello = entryOf("{tkkj", "Хелло", 1, 1, State::quarantine);
    struct Case {
        const char* word;
        std::optional<Entry> expected;
    };
    const Case cases[] = {
        {"ghbdtn", greeting}, {"Ghbdtn", greeting}, {"GHBDTN", greeting}, {"[tkkj", hello}, {"{TKKJ", hello},
        {" ghbdtn", std::nullopt}, {"ghbdtn.", std::nullopt}, {"ghbdt", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(learned.entry(c.word), c.expected) << c.word;
    }

    // The setting is read on every call and leaves the list in place.
    defaults.set(kOptInKey, PropertyListValue(false));
    EXPECT_FALSE(learned.isLearningEnabled());
    EXPECT_FALSE(learned.entry("ghbdtn"));
    learned.record("rfr", "как", at(2), true);
    defaults.set(kOptInKey, PropertyListValue(true));
    EXPECT_EQ(learned.entry("ghbdtn"), greeting);
    EXPECT_FALSE(learned.entry("rfr"));
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LearnedCorrectionsStoreTest, EditingChangesOnePairInPlace) {
    const std::string stored =
        R"([{"source":"ghbdtn","replacement":"привет","count":3,"lastUsed":1700000010,"state":"trusted"},)"
        R"({"source":"rfr","replacement":"как","count":1,"lastUsed":1700000020,"state":"quarantine"}])";
    const Entry how = entryOf("rfr", "как", 1, 20, State::quarantine);
    struct Case {
        const char* name;
        const char* oldSource;
        const char* source;
        const char* replacement;
        std::optional<Entry> edited;  // the first pair after a successful edit
    };
    const Case cases[] = {
        {"new pair", "ghbdtn", "ghbdtnbr", "приветик", entryOf("ghbdtnbr", "приветик", 3, 10, State::trusted)},
        {"same key, trimmed", " GHBDTN\n", " Ghbdtn ", "Привет ", entryOf("Ghbdtn", "Привет", 3, 10, State::trusted)},
        {"key of the other pair", "ghbdtn", "RFR", "как", std::nullopt},
        {"not stored", "gjrf", "gjrfrf", "покака", std::nullopt},
        {"empty old source", " ", "ghbdtnbr", "приветик", std::nullopt},
        {"not learnable", "ghbdtn", "привет", "ghbdtn", std::nullopt},
        {"short pair without asking", "ghbdtn", "xz", "чя", std::nullopt},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        defaults.set(kKey, storedText(stored));
        LearnedCorrectionsStore store(defaults, 32);
        const Entries before = store.cachedState().entries;

        EXPECT_EQ(store.updatePair(c.oldSource, c.source, c.replacement), c.edited.has_value()) << c.name;
        const Entries expected = c.edited ? Entries{*c.edited, how} : before;
        EXPECT_EQ(store.cachedState().entries, expected) << c.name;
        EXPECT_EQ(LearnedCorrectionsStore(defaults, 32).cachedState().entries, expected) << c.name;
    }
}

TEST_F(LearnedCorrectionsStoreTest, RemovingDropsEveryPairWithTheKey) {
    const std::string stored =
        R"([{"source":"ghbdtn","replacement":"привет","count":2,"lastUsed":1700000010},)"
        R"({"source":"rfr","replacement":"как","count":1,"lastUsed":1700000020},)"
        R"({"source":"GHBDTN","replacement":"ПРИВЕТ","count":1,"lastUsed":1700000030}])";
    store(stored);

    learned.remove("gjrf");
    learned.remove(" \n");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(textStoredUnder(defaults, kKey), stored);

    learned.remove(" Ghbdtn\n");
    EXPECT_EQ(entries(), (Entries{entryOf("rfr", "как", 1, 20, State::trusted)}));
    EXPECT_EQ(heard, (std::vector<Entries>{entries()}));
}

TEST_F(LearnedCorrectionsStoreTest, KeepsWhatItReadUntilRemoveAll) {
    // Not the fixture's store: its observer reads the list again as soon as it is removed.
    LearnedCorrectionsStore unobserved(defaults, 32);
    unobserved.record("ghbdtn", "привет", at(0), false);
    defaults.set("customTermsJSON", storedText("[]"));
    store(R"([{"source":"rfr","replacement":"как","count":1,"lastUsed":0}])");
    EXPECT_TRUE(unobserved.entry("ghbdtn"));
    EXPECT_FALSE(unobserved.entry("rfr"));

    unobserved.removeAll();
    EXPECT_FALSE(defaults.contains(kKey));
    EXPECT_TRUE(defaults.contains("customTermsJSON"));

    store(R"([{"source":"rfr","replacement":"как","count":1,"lastUsed":0}])");
    EXPECT_TRUE(unobserved.entry("rfr"));
    EXPECT_FALSE(unobserved.entry("ghbdtn"));
}

TEST_F(LearnedCorrectionsStoreTest, RemoveAllIsAnnouncedWithTheListGone) {
    learned.record("ghbdtn", "привет", at(0), false);
    learned.removeAll();
    EXPECT_EQ(heard, (std::vector<Entries>{{entryOf("ghbdtn", "привет", 1, 0, State::quarantine)}, {}}));
}

TEST_F(LearnedCorrectionsStoreTest, ReadsOnlyAWellFormedList) {
    const auto stored = [](std::string members) {
        return storedText(R"([{"source":"ghbdtn","replacement":"привет",)" + members + "}]");
    };
    const auto greeting = [](std::int64_t count, TimeInterval since1970, State state) {
        return Entries{Entry{"ghbdtn", "привет", count, since1970, state}};
    };
    struct Case {
        const char* name;
        std::optional<PropertyListValue> value;
        Entries expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"complete", stored(R"("count":2,"lastUsed":1.5,"state":"quarantine")"), greeting(2, 1.5, State::quarantine)},
        {"no state", stored(R"("count":2,"lastUsed":1)"), greeting(2, 1, State::trusted)},
        {"unknown keys", stored(R"("count":2,"lastUsed":1,"note":[1])"), greeting(2, 1, State::trusted)},
        {"whole count with a fraction", stored(R"("count":2.0,"lastUsed":1)"), greeting(2, 1, State::trusted)},
        {"count past the integer", stored(R"("count":99999999999999999999,"lastUsed":1)"),
         greeting(kMaxCount, 1, State::trusted)},
        {"count in exponent form", stored(R"("count":1e300,"lastUsed":1)"), greeting(kMaxCount, 1, State::trusted)},
        {"count past the signed range", stored(R"("count":18446744073709551615,"lastUsed":1)"),
         greeting(kMaxCount, 1, State::trusted)},
        {"count of zero", stored(R"("count":0,"lastUsed":1)"), greeting(1, 1, State::trusted)},
        {"zero with a fraction", stored(R"("count":0.0,"lastUsed":1)"), greeting(1, 1, State::trusted)},
        {"negative count", stored(R"("count":-3,"lastUsed":1)"), greeting(1, 1, State::trusted)},
        {"negative count in exponent form", stored(R"("count":-1e300,"lastUsed":1)"), greeting(1, 1, State::trusted)},
        {"decomposed text", storedText(R"([{"source":"cafe\u0301","replacement":"мои\u0306","count":2,"lastUsed":1}])"),
         {Entry{"caf\u00e9", "мой", 2, 1, State::trusted}}},
        {"state maybe", stored(R"("count":2,"lastUsed":1,"state":"maybe")"), {}},
        {"state in capitals", stored(R"("count":2,"lastUsed":1,"state":"Trusted")"), {}},
        {"state null", stored(R"("count":2,"lastUsed":1,"state":null)"), greeting(2, 1, State::trusted)},
        {"count as text", stored(R"("count":"2","lastUsed":1)"), {}},
        {"count with a fraction", stored(R"("count":2.5,"lastUsed":1)"), {}},
        {"count missing", stored(R"("lastUsed":1)"), {}},
        {"time as text", stored(R"("count":2,"lastUsed":"1")"), {}},
        {"time beyond a double", stored(R"("count":2,"lastUsed":1e400)"), {}},
        {"time missing", stored(R"("count":2)"), {}},
        {"source missing", storedText(R"([{"replacement":"привет","count":2,"lastUsed":1}])"), {}},
        {"source as number", storedText(R"([{"source":1,"replacement":"привет","count":2,"lastUsed":1}])"), {}},
        {"one bad entry",
         storedText(R"([{"source":"rfr","replacement":"как","count":2,"lastUsed":1},{"source":"ghbdtn"}])"),
         {Entry{"rfr", "как", 2, 1, State::trusted}}},
        {"object", storedText(R"({"source":"ghbdtn","replacement":"привет","count":2,"lastUsed":1})"), {}},
        {"malformed", storedText(R"([{"source":"ghbdtn")"), {}},
        {"text instead of data",
         PropertyListValue(R"([{"source":"ghbdtn","replacement":"привет","count":2,"lastUsed":1}])"), {}},
    };
    for (const Case& c : cases) {
        InMemoryUserDefaults defaults;
        if (c.value) {
            defaults.set(kKey, *c.value);
        }
        EXPECT_EQ(LearnedCorrectionsStore(defaults, 32).cachedState().entries, c.expected) << c.name;
    }
}

TEST_F(LearnedCorrectionsStoreTest, LoadingDropsPairsNoLongerLearnableUntilTheNextSave) {
    const std::string stored =
        R"([{"source":"xz","replacement":"чя","count":1,"lastUsed":1700000000,"state":"quarantine"},)"
        R"({"source":"xz","replacement":"чя","count":1,"lastUsed":1700000000,"state":"trusted"},)"
        R"({"source":"ye","replacement":"ну","count":1,"lastUsed":1700000000,"state":"quarantine"},)"
        R"({"source":"Cafe\u0301","replacement":"Café","count":1,"lastUsed":1700000000}])";
    store(stored);
    EXPECT_EQ(entries(),
              (Entries{entryOf("xz", "чя", 1, 0, State::trusted), entryOf("ye", "ну", 1, 0, State::quarantine)}));
    EXPECT_EQ(textStoredUnder(defaults, kKey), stored);

    learned.remove("ye");
    EXPECT_EQ(textStoredUnder(defaults, kKey),
              R"([{"source":"xz","replacement":"чя","count":1,"lastUsed":1700000000.0,"state":"trusted"}])");
}

// Two stored pairs with one key (a hand edit, another version) load as the first; the lookup then answers the
// pair that recording updates, so the user's fix is what it gives.
TEST_F(LearnedCorrectionsStoreTest, TwoStoredPairsWithOneKeyLoadAsTheFirst) {
    store(R"([{"source":"ghbdtn","replacement":"привет","count":2,"lastUsed":1700000000},)"
          R"({"source":"Ghbdtn","replacement":"Привет","count":1,"lastUsed":1700000000}])");
    EXPECT_EQ(learned.entry("ghbdtn"), entryOf("ghbdtn", "привет", 2, 0, State::trusted));
    EXPECT_EQ(entries().size(), 1u);

    learned.record("ghbdtn", "приветик", at(5), true);
    EXPECT_EQ(learned.entry("Ghbdtn"), entryOf("ghbdtn", "приветик", 3, 5, State::trusted));
    EXPECT_EQ(entries(), Entries{entryOf("ghbdtn", "приветик", 3, 5, State::trusted)});
}

TEST_F(LearnedCorrectionsStoreTest, WeakenedShortPairIsDroppedAtTheNextLoad) {
    learned.record("xz", "чя", at(0), true);
    learned.record("xz", "чя", at(1), true);
    ASSERT_TRUE(learned.weaken("xz", "чя"));
    EXPECT_EQ(learned.entry("xz"), entryOf("xz", "чя", 1, 1, State::quarantine));

    EXPECT_TRUE(LearnedCorrectionsStore(defaults, 32).cachedState().entries.empty());
}

TEST_F(LearnedCorrectionsStoreTest, SharedStoreUsesTheInstalledDefaults) {
    static InMemoryUserDefaults installed;
    LearnedCorrectionsStore::installShared(installed);
    LearnedCorrectionsStore& shared = LearnedCorrectionsStore::shared();
    EXPECT_EQ(shared.maxEntries(), 512);

    shared.record("ghbdtn", "привет", at(0), false);
    EXPECT_EQ(LearnedCorrectionsStore(installed, 32).entry("GHBDTN"),
              entryOf("ghbdtn", "привет", 1, 0, State::quarantine));
}

}  // namespace
}  // namespace orv
