#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/StoredText.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using Words = std::set<std::string>;

// In-memory defaults that remember every key written, so that a copy kept aside under a timed name is found.
class KeyRecordingDefaults final : public UserDefaults {
public:
    std::optional<PropertyListValue> object(std::string_view key) const override { return values_.object(key); }
    void remove(std::string_view key) override { values_.remove(key); }

    std::vector<std::string> keysStartingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& key : written_) {
            if (key.starts_with(prefix) && values_.contains(key)) {
                found.push_back(key);
            }
        }
        return found;
    }

private:
    void store(std::string_view key, PropertyListValue value) override {
        written_.insert(std::string(key));
        values_.set(key, std::move(value));
    }

    InMemoryUserDefaults values_;
    std::set<std::string> written_;
};

// One stored list as its store shows it: what it reads and one ordinary change that adds one element.
struct OpenList {
    std::function<Words()> read;
    std::function<void()> addOne;
    // What the added element reads as.
    std::string added = "added";
};

struct Case {
    const char* name;
    std::string_view key;
    PropertyListValue stored;
    // What the elements that decode read as.
    Words good;
    std::function<OpenList(UserDefaults&)> open;
};

const Date kNow = Date::fromTimeIntervalSince1970(1'700'000'000);

OpenList learnedCorrections(UserDefaults& defaults) {
    auto store = std::make_shared<LearnedCorrectionsStore>(defaults, LearnedCorrectionsStore::kMinimumMaxEntries);
    return {[store] {
                Words sources;
                for (const LearnedCorrectionEntry& entry : store->cachedState().entries) {
                    sources.insert(entry.source);
                }
                return sources;
            },
            [store] { store->record("added", "фввув", kNow, true); }};
}

OpenList blockedCorrections(UserDefaults& defaults) {
    auto store = std::make_shared<NegativeCorrectionsStore>(defaults, NegativeCorrectionsStore::kMinimumMaxEntries);
    return {[store] {
                Words sources;
                for (const NegativeCorrectionEntry& entry : store->cachedKeys().entries) {
                    sources.insert(entry.source);
                }
                return sources;
            },
            [store] { store->record("added", "фввув", NegativeCorrectionMode::pairOnly, kNow); }};
}

OpenList appProfiles(UserDefaults& defaults) {
    auto store = std::make_shared<AppProfilesStore>(defaults);
    return {[store] {
                Words identifiers;
                for (const auto& [identifier, mode] : store->profiles()) {
                    identifiers.insert(identifier);
                }
                return identifiers;
            },
            [store] {
                std::map<std::string, AutoMode> profiles = store->profiles();
                profiles.emplace("added", AutoMode::off);
                store->saveProfiles(profiles);
            }};
}

OpenList removedDefaultProfiles(UserDefaults& defaults) {
    auto store = std::make_shared<AppProfilesStore>(defaults);
    return {[store] { return store->removedDefaultProfiles(); },
            [store] {
                std::set<std::string> removed = store->removedDefaultProfiles();
                removed.insert("com.jetbrains.CLion");
                store->saveRemovedDefaultProfiles(removed);
            },
            "com.jetbrains.CLion"};
}

OpenList disabledApplications(UserDefaults& defaults) {
    auto store = std::make_shared<SettingsStore>(defaults);
    return {[store] { return store->userBlacklist(); }, [store] { store->addToBlacklist("added"); }};
}

OpenList displayVisualModes(UserDefaults& defaults) {
    auto store = std::make_shared<SettingsStore>(defaults);
    return {[store] {
                Words displays;
                for (const auto& [display, settings] : store->displayVisualModes()) {
                    displays.insert(display);
                }
                return displays;
            },
            [store] {
                SettingsStore::DisplayVisualModes modes = store->displayVisualModes();
                modes.emplace("added", DisplayVisualModeSettings{0.5F, false});
                store->setDisplayVisualModes(modes);
            }};
}

// Each bad element holds the word "secret", which must never reach the log.
const Case kCases[] = {
    {"learned: unknown state",
     "learnedCorrectionsJSON",
     storedText(R"([{"source":"ghbdtn","replacement":"привет","count":2,"lastUsed":1},)"
                R"({"source":"ntcn","replacement":"тест","count":1,"lastUsed":1,"state":"secret"}])"),
     {"ghbdtn"},
     learnedCorrections},
    {"learned: count with a fraction",
     "learnedCorrectionsJSON",
     storedText(R"([{"source":"secret","replacement":"ыуускуе","count":1.5,"lastUsed":1},)"
                R"({"source":"ghbdtn","replacement":"привет","count":2,"lastUsed":1}])"),
     {"ghbdtn"},
     learnedCorrections},
    {"learned: not JSON", "learnedCorrectionsJSON", storedText(R"([{"source":"secret")"), {}, learnedCorrections},
    {"blocked: unknown mode",
     "negativeCorrectionsJSON",
     storedText(R"([{"source":"ghbdtn","replacement":"привет","count":1.0,"lastUsed":1},)"
                R"({"source":"ntcn","replacement":"тест","count":1,"lastUsed":1,"mode":"secret"}])"),
     {"ghbdtn"},
     blockedCorrections},
    {"application profiles: a mode that is not text",
     "appProfilesJSON",
     storedText(R"({"com.example.chat":"normal","com.secret":1})"),
     {"com.example.chat"},
     appProfiles},
    {"removed built-in profiles: an object",
     "removedDefaultAppProfilesJSON",
     storedText(R"(["com.apple.Notes",{"secret":1}])"),
     {"com.apple.Notes"},
     removedDefaultProfiles},
    {"disabled applications: an object",
     "userBlacklistJSON",
     PropertyListValue(R"(["com.example.ide",{"secret":1}])"),
     {"com.example.ide"},
     disabledApplications},
    {"display visual modes: warmth as text",
     "displayVisualModes",
     PropertyListValue(R"({"display-1":{"warmth":0.25},"secret":{"warmth":"hot"}})"),
     {"display-1"},
     displayVisualModes},
};

// One element that does not decode costs only itself: the rest is read, the stored value is kept aside once,
// before the first write replaces it, and the write keeps every good element.
TEST(StoredListRecovery, OneBadElementCostsOnlyItself) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        KeyRecordingDefaults defaults;
        defaults.set(c.key, c.stored);
        const std::string asidePrefix = std::string(c.key) + ".unreadable-";
        const LogCapture log;
        const OpenList list = c.open(defaults);

        EXPECT_EQ(list.read(), c.good);
        EXPECT_TRUE(defaults.keysStartingWith(asidePrefix).empty()) << "reading alone writes nothing";

        list.addOne();
        Words afterWrite = c.good;
        afterWrite.insert(list.added);
        EXPECT_EQ(list.read(), afterWrite);
        EXPECT_EQ(c.open(defaults).read(), afterWrite);
        const std::vector<std::string> aside = defaults.keysStartingWith(asidePrefix);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(defaults.object(aside[0]), c.stored);

        list.addOne();
        EXPECT_EQ(defaults.keysStartingWith(asidePrefix).size(), 1u) << "the second write has nothing to keep";
        EXPECT_TRUE(log.contains(aside[0]));
        EXPECT_FALSE(log.contains("secret"));
    }
}

}  // namespace
}  // namespace orv
