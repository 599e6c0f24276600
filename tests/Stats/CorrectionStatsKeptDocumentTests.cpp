#include "Stats/CorrectionStatsStore.hpp"

#include "StatsTestSupport.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using Operation = std::function<void(CorrectionStatsStore&)>;

// The store as the program has it: the document kept, its changes written on the queue a second later, encoded
// there or on a thread of the store's own.
class KeptDocumentTest : public StatsStoreTest, public testing::WithParamInterface<CorrectionStatsStore::Encoding> {
protected:
    CorrectionStatsStore storeOver(UserDefaults& stored) {
        return CorrectionStatsStore(stored, calendar, [this] { return clock.now(); },
                                    CorrectionStatsStore::kSharedMaxExamples, &queue, GetParam());
    }
    // The queue's turn a second later; then, as the program's next turns would, the bytes encoded elsewhere are
    // taken in.
    void writeDue(CorrectionStatsStore& store) {
        queue.advance(CorrectionStatsStore::kWriteDelay);
        store.flush();
    }

    static std::string bytesOf(const UserDefaults& stored) {
        const std::optional<PropertyListValue::Data> bytes = stored.data(CorrectionStats::storageKey);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    static CorrectionStatsState storedStateOf(const UserDefaults& stored) {
        return decodeCorrectionStats(nlohmann::json::parse(bytesOf(stored))).state.value();
    }

    InMemoryUserDefaults kept;
    ManualMainQueue queue;
    CorrectionStatsStore keeping{kept, calendar, [this] { return clock.now(); },
                                 CorrectionStatsStore::kSharedMaxExamples, &queue, GetParam()};
};

// Example ids end in a random UUID; everything else about two runs of the same operations is the same.
std::string withoutExampleIds(std::string text) {
    constexpr std::string_view kIdKey = R"("id":")";
    for (std::size_t at = text.find(kIdKey); at != std::string::npos; at = text.find(kIdKey, at + kIdKey.size())) {
        const std::size_t valueStart = at + kIdKey.size();
        text.erase(valueStart, text.find('"', valueStart) - valueStart);
    }
    return text;
}

// A document as another writer stores it: from March 2025, with a day's bucket on each of its first `days` days,
// stored latest first.
PropertyListValue storedDocumentWith(std::int64_t manualCorrections, int days = 0) {
    CorrectionStatsState other;
    other.periodIdentifier = "2025-03";
    other.installDate = 1;
    other.manualCorrections = manualCorrections;
    for (int day = days; day >= 1; --day) {
        other.dailyBuckets.emplace_back("2025-03-0" + std::to_string(day), 1, 1);
    }
    const std::string text = *encodeCorrectionStats(other);
    return PropertyListValue(PropertyListValue::Data(text.begin(), text.end()));
}

// One day of a year of use: typing, automatic corrections planned and applied or given up, manual fixes, in
// four applications, with answers to layout suggestions now and then; every seventh day nothing at all.
std::vector<Operation> dayOfUse(int day) {
    static const std::array<std::pair<const char*, const char*>, 5> kPairs = {
        {{"ghbdtn", "привет"}, {"vbh", "мир"}, {"руддщ", "hello"}, {"ntrcn", "текст"}, {"vt@ljvf", "ме@дома"}}};
    static const std::array<std::optional<std::string_view>, 4> kApps = {"com.example.chat", "com.example.notes",
                                                                         "com.example.mail", std::nullopt};
    std::vector<Operation> operations;
    if (day % 7 == 6) {
        return operations;
    }
    for (int batch = 0; batch <= day % 3; ++batch) {
        operations.push_back([day](CorrectionStatsStore& s) { s.recordTypingActivity(12 + day % 5, 2.5 + day % 4); });
    }
    for (int correction = 0; correction < 1 + day % 4; ++correction) {
        const auto& [typed, replacement] = kPairs[static_cast<std::size_t>(day + correction) % kPairs.size()];
        const std::optional<std::string_view> app =
            kApps[static_cast<std::size_t>(day * 3 + correction) % kApps.size()];
        const AutoMode mode = correction % 2 == 0 ? AutoMode::normal : AutoMode::aggressive;
        operations.push_back([](CorrectionStatsStore& s) { s.countAutomaticCorrection(); });
        if ((day + correction) % 5 == 0) {
            operations.push_back([](CorrectionStatsStore& s) { s.withdrawAutomaticCorrection(); });
        } else {
            operations.push_back([=](CorrectionStatsStore& s) {
                s.recordAutomaticCorrection(typed, replacement, app, "Example", mode);
            });
        }
    }
    if (day % 3 == 0) {
        operations.push_back([](CorrectionStatsStore& s) {
            s.recordCorrection(CorrectionKind::manual, "ytn", "нет", "com.example.notes", "Notes", std::nullopt);
        });
    }
    if (day % 40 == 20) {
        operations.push_back([](CorrectionStatsStore& s) { s.snoozeAppLayoutSuggestion("com.example.chat"); });
    }
    if (day % 90 == 45) {
        operations.push_back([](CorrectionStatsStore& s) { s.markAppLayoutSuggestionAccepted("com.example.mail"); });
    }
    operations.push_back([](CorrectionStatsStore& s) { s.impactSnapshot(); });
    return operations;
}

// Days of use from the clock's time on: each operation handed to `operate` 97 seconds after the one before, the
// day's end to `endOfDay`; stops at the first failure.
void useDays(
    FakeClock& clock, int days, const std::function<void(const Operation&)>& operate,
    const std::function<void()>& endOfDay = [] {}) {
    for (int day = 0; day < days && !testing::Test::HasFailure(); ++day) {
        SCOPED_TRACE(testing::Message() << "day " << day);
        const std::vector<Operation> operations = dayOfUse(day);
        for (const Operation& operation : operations) {
            clock.advance(97);
            operate(operation);
            if (testing::Test::HasFailure()) {
                return;
            }
        }
        endOfDay();
        clock.advance(86400 - 97.0 * static_cast<double>(operations.size()));
    }
}

// Keeping the document in memory and writing it later changes no stored byte: a year of the same operations
// gives, at the end of every day, what decoding, changing and encoding the document for each one gives.
TEST_P(KeptDocumentTest, AYearOfUseStoresTheSameBytesAsDecodingAndEncodingEveryTime) {
    InMemoryUserDefaults everyTime;
    clock.set(local(2025, 1, 1, 8));
    useDays(
        clock, 366,
        [&](const Operation& operation) {
            operation(keeping);
            CorrectionStatsStore once(
                everyTime, calendar, [this] { return clock.now(); }, CorrectionStatsStore::kSharedMaxExamples);
            operation(once);
        },
        [&] {
            writeDue(keeping);
            ASSERT_EQ(withoutExampleIds(bytesOf(kept)), withoutExampleIds(bytesOf(everyTime)));
        });
    EXPECT_EQ(keeping.loadState().appCorrectionStats.size(), 3u);
}

// The snapshot made after each change, which takes what it can from the one before, is the one made afresh from
// the document: over months of use, across month ends, with achievements unlocked on the way.
TEST_P(KeptDocumentTest, EachSnapshotIsTheOneMadeAfreshFromTheDocument) {
    clock.set(local(2025, 1, 20, 8));
    useDays(clock, 75, [&](const Operation& operation) {
        operation(keeping);
        ASSERT_EQ(keeping.impactSnapshot(),
                  CorrectionImpactSnapshot::make(keeping.loadState(), {}, clock.now().timeIntervalSince1970()));
    });
    EXPECT_FALSE(keeping.impactSnapshot().allAchievements.empty());
}

// Words and applications past their bounds push others out, written between some changes and not others: the
// bytes stored are always those of the document as it stands.
TEST_P(KeptDocumentTest, WhatIsWrittenFollowsWordsAndApplicationsPastTheirBounds) {
    // Words of letters only: digits would keep them out of the lists.
    const auto wordNumber = [](int number, const std::array<const char*, 10>& letters) {
        std::string word;
        for (int rest = number + 100; rest > 0; rest /= 10) {
            word += letters[static_cast<std::size_t>(rest % 10)];
        }
        return word;
    };
    static const std::array<const char*, 10> kLatin = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    static const std::array<const char*, 10> kCyrillic = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "к"};
    clock.set(local(2025, 3, 30, 8));
    for (int i = 0; i < 260; ++i) {
        clock.advance(3600);
        const std::string app = "com.example.app" + std::to_string(i % 57);
        keeping.recordCorrection(CorrectionKind::manual, "ghbdtn" + wordNumber(i % 230, kLatin),
                                 "привет" + wordNumber(i % 230, kCyrillic), app, "App", std::nullopt);
        if (i % 50 == 7) {
            keeping.markAppLayoutSuggestionAccepted(app);
        }
        if (i % 3 == 0) {
            writeDue(keeping);
            ASSERT_EQ(bytesOf(kept), *encodeCorrectionStats(keeping.loadState())) << "after correction " << i;
        }
    }
    keeping.flush();
    EXPECT_EQ(bytesOf(kept), *encodeCorrectionStats(keeping.loadState()));
    EXPECT_EQ(storedStateOf(kept).appCorrectionStats.size(), 50u);
    EXPECT_EQ(storedStateOf(kept).lifetimeMostCorrectedWords.size(), 200u);
}

// Changes wait for the queue and go out together; flush() and the end of the store write what still waits.
// Only the examples added since the last write are handed to the encoding: whether one came or more than the list
// keeps, what is written is the list as it stands.
TEST_P(KeptDocumentTest, WhatIsWrittenFollowsTheExamplesHoweverManyComeBetweenWrites) {
    clock.set(local(2025, 3, 30, 8));
    for (const int between : {1, 25, 3, 20, 21}) {
        for (int i = 0; i < between; ++i) {
            clock.advance(60);
            keeping.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", "com.example.app", "App",
                                     std::nullopt);
        }
        writeDue(keeping);
        ASSERT_EQ(bytesOf(kept), *encodeCorrectionStats(keeping.loadState())) << between << " between writes";
    }
}

TEST_P(KeptDocumentTest, ChangesAreWrittenTogetherASecondLater) {
    keeping.recordTypingActivity(12, 3);
    const std::optional<std::uint64_t> afterFirstWrite = kept.changeCount();
    keeping.recordTypingActivity(12, 3);
    keeping.countAutomaticCorrection();
    queue.advance(CorrectionStatsStore::kWriteDelay - 0.01);
    EXPECT_EQ(kept.changeCount(), afterFirstWrite);
    queue.advance(0.01);
    keeping.flush();
    EXPECT_EQ(kept.changeCount(), *afterFirstWrite + 1);
    EXPECT_EQ(storedStateOf(kept).typingCharacters, 24);
    EXPECT_EQ(storedStateOf(kept).automaticCorrections, 1);

    keeping.recordTypingActivity(1, 1);
    keeping.flush();
    EXPECT_EQ(storedStateOf(kept).typingCharacters, 25);
    {
        CorrectionStatsStore ending = storeOver(kept);
        ending.recordTypingActivity(5, 1);
    }
    EXPECT_EQ(storedStateOf(kept).typingCharacters, 30);
}

// Writes due faster than the encoding thread takes them, as under a busy processor, lose nothing: changes that wait
// for the thread go with a later write.
TEST_P(KeptDocumentTest, WritesDueFasterThanTheyAreEncodedLoseNothing) {
    constexpr int kSeconds = 300;
    for (int second = 0; second < kSeconds; ++second) {
        keeping.recordTypingActivity(12, 3);
        queue.advance(CorrectionStatsStore::kWriteDelay);
    }
    keeping.flush();
    EXPECT_EQ(storedStateOf(kept).typingCharacters, 12 * kSeconds);
    EXPECT_EQ(bytesOf(kept), *encodeCorrectionStats(keeping.loadState()));
}

// Whoever else writes the stored value, before or after a change that still waits, is heard by the next
// operation, as the last writer: with defaults that count their changes and with defaults that do not.
TEST_P(KeptDocumentTest, AValueStoredByAnotherWriterReplacesTheKeptDocument) {
    const auto recordOne = [](CorrectionStatsStore& store) {
        store.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", std::nullopt, std::nullopt, std::nullopt);
    };
    for (UserDefaults* storedIn : std::initializer_list<UserDefaults*>{&kept, &defaults}) {
        CorrectionStatsStore store = storeOver(*storedIn);
        recordOne(store);
        writeDue(store);
        ASSERT_EQ(store.loadState().manualCorrections, 1);

        storedIn->set(CorrectionStats::storageKey, storedDocumentWith(41));
        EXPECT_EQ(store.loadState().manualCorrections, 41);

        recordOne(store);
        storedIn->set(CorrectionStats::storageKey, storedDocumentWith(43));
        EXPECT_EQ(store.loadState().manualCorrections, 43);
        writeDue(store);
        EXPECT_EQ(storedIn->object(CorrectionStats::storageKey), storedDocumentWith(43));
    }
}

// A store started over a stored document counts each operation once, whether it comes before the document is
// decoded or after, and takes another writer's value stored in between over the one it found at start; what it
// stores is what a store decoding the document at its first operation stores.
TEST_P(KeptDocumentTest, AStartedStoreCountsOnTheDocumentStoredWhenItsFirstOperationComes) {
    const auto recordOne = [](CorrectionStatsStore& store) {
        store.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", "com.example.app", "App", std::nullopt);
    };
    const struct {
        const char* name;
        bool waitForTheStart;
        std::optional<std::int64_t> storedByAnotherWriter;
        std::int64_t expected;
    } cases[] = {
        {"at once", false, std::nullopt, 42},
        {"after the start", true, std::nullopt, 42},
        {"after another writer, at once", false, 50, 51},
        {"after another writer, after the start", true, 50, 51},
    };
    clock.set(local(2025, 3, 12, 9));
    for (UserDefaults* storedIn : std::initializer_list<UserDefaults*>{&kept, &defaults}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(testing::Message() << row.name << (storedIn == &kept ? ", counted defaults" : ""));
            storedIn->set(CorrectionStats::storageKey, storedDocumentWith(41, 9));
            InMemoryUserDefaults decodedAtFirstOperation;
            {
                CorrectionStatsStore started = storeOver(*storedIn);
                if (row.waitForTheStart) {
                    started.flush();
                }
                if (row.storedByAnotherWriter) {
                    storedIn->set(CorrectionStats::storageKey, storedDocumentWith(*row.storedByAnotherWriter, 9));
                }
                decodedAtFirstOperation.set(CorrectionStats::storageKey,
                                            *storedIn->object(CorrectionStats::storageKey));
                recordOne(started);
                writeDue(started);
                recordOne(started);
            }
            EXPECT_EQ(storedStateOf(*storedIn).manualCorrections, row.expected + 1);

            CorrectionStatsStore plain(
                decodedAtFirstOperation, calendar, [this] { return clock.now(); },
                CorrectionStatsStore::kSharedMaxExamples);
            recordOne(plain);
            recordOne(plain);
            EXPECT_EQ(withoutExampleIds(bytesOf(*storedIn)), withoutExampleIds(bytesOf(decodedAtFirstOperation)));
        }
    }
}

// After the whole document is replaced, by a save or by another writer's value, the changes that follow are written
// onto it: buckets stored out of order are put in order, and nothing of the document before stays.
TEST_P(KeptDocumentTest, WhatIsWrittenAfterTheDocumentIsReplacedFollowsIt) {
    const auto asStored = [](const PropertyListValue& value) {
        const PropertyListValue::Data& bytes = *value.getIf<PropertyListValue::Data>();
        return decodeCorrectionStats(nlohmann::json::parse(bytes.begin(), bytes.end())).state.value();
    };
    const struct {
        const char* name;
        std::function<void(CorrectionStatsStore&, UserDefaults&)> replace;
    } cases[] = {
        {"saved", [&](CorrectionStatsStore& store, UserDefaults&) { store.save(asStored(storedDocumentWith(41, 5))); }},
        {"stored by another writer",
         [](CorrectionStatsStore&, UserDefaults& stored) {
             stored.set(CorrectionStats::storageKey, storedDocumentWith(41, 5));
         }},
    };
    clock.set(local(2025, 3, 6, 9));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        keeping.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", "com.example.app", "App", std::nullopt);
        writeDue(keeping);
        row.replace(keeping, kept);
        keeping.recordTypingActivity(12, 3);
        keeping.recordCorrection(CorrectionKind::manual, "vbh", "мир", "com.example.notes", "Notes", std::nullopt);
        writeDue(keeping);
        ASSERT_EQ(bytesOf(kept), *encodeCorrectionStats(keeping.loadState()));
        EXPECT_EQ(storedStateOf(kept).manualCorrections, 42);
        EXPECT_EQ(storedStateOf(kept).appCorrectionStats.count("com.example.app"), 0u);
    }
}

// A change that no stored form can keep is lost, as it always was, and takes no later change with it.
TEST_P(KeptDocumentTest, AChangeThatCannotBeWrittenIsLostAlone) {
    keeping.recordTypingActivity(12, 3);
    writeDue(keeping);
    const Date before = clock.now();

    clock.set(Date{std::numeric_limits<double>::infinity()});
    keeping.recordCorrection(CorrectionKind::manual, "ghbdtn", "привет", std::nullopt, std::nullopt, std::nullopt);
    writeDue(keeping);
    EXPECT_EQ(storedStateOf(kept).manualCorrections, 0);

    clock.set(before + 60);
    keeping.recordTypingActivity(12, 3);
    writeDue(keeping);
    EXPECT_EQ(storedStateOf(kept).typingCharacters, 24);
    EXPECT_EQ(keeping.loadState().manualCorrections, 0);
}

INSTANTIATE_TEST_SUITE_P(EncodedOnTheQueueOrElsewhere, KeptDocumentTest,
                         testing::Values(CorrectionStatsStore::Encoding::onTheQueue,
                                         CorrectionStatsStore::Encoding::onAThreadOfItsOwn),
                         [](const testing::TestParamInfo<CorrectionStatsStore::Encoding>& info) {
                             return info.param == CorrectionStatsStore::Encoding::onTheQueue ? "OnTheQueue"
                                                                                             : "OnAThreadOfItsOwn";
                         });

}  // namespace
}  // namespace orv
