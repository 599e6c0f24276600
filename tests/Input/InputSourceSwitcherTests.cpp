#include "Input/InputSourceSwitcher.hpp"
#include "Platform/Sim/SimInputSources.hpp"
#include "Platform/Sim/SimKeyboard.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::optional<InputSourceLanguage> kEnglish = InputSourceLanguage::english;
constexpr std::optional<InputSourceLanguage> kRussian = InputSourceLanguage::russian;

KeyboardInputSource other(std::string identifier, std::vector<std::string> languages) {
    return KeyboardInputSource{std::move(identifier), std::move(languages)};
}

const KeyboardInputSource kUS = SimKeyboardSource::us().description;
const KeyboardInputSource kABC = SimKeyboardSource::abc().description;
const KeyboardInputSource kUSInternationalPC = SimKeyboardSource::usInternationalPC().description;
const KeyboardInputSource kRussianMac = SimKeyboardSource::russian().description;
const KeyboardInputSource kRussianWin = SimKeyboardSource::russianWin().description;
const KeyboardInputSource kUkrainian = SimKeyboardSource::ukrainian().description;
const KeyboardInputSource kPhonetic = other("com.example.keylayout.RussianPhonetic", {"ru-RU"});
const KeyboardInputSource kDvorak = other("com.example.keylayout.Dvorak", {"en"});
const KeyboardInputSource kBilingual = other("com.example.keylayout.Bilingual", {"en", "ru"});

TEST(InputSourceSwitcherSourcesTest, LanguageOfASourceByIdentifierThenByItsLanguages) {
    struct Case {
        KeyboardInputSource source;
        std::optional<InputSourceLanguage> language;
    };
    const Case cases[] = {
        {kUS, kEnglish},
        {kABC, kEnglish},
        {kUSInternationalPC, kEnglish},
        {kRussianWin, kRussian},
        {kRussianMac, kRussian},
        {other("com.apple.keylayout.US", {"ru"}), kEnglish},  // the identifier decides first
        {kPhonetic, kRussian},
        {kDvorak, kEnglish},
        {kBilingual, kRussian},
        {kUkrainian, std::nullopt},
        {other("com.example.keylayout.Blank", {}), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InputSourceSwitcher::language(c.source), c.language) << c.source.identifier;
    }
}

TEST(InputSourceSwitcherSourcesTest, SourceForALanguagePrefersTheTableOverTheSystemsOrder) {
    struct Case {
        const char* name;
        InputSourceLanguage language;
        std::vector<KeyboardInputSource> enabled;
        std::optional<std::string> selected;
    };
    const Case cases[] = {
        {"ABC before US", InputSourceLanguage::english, {kUS, kABC}, kABC.identifier},
        {"the PC layout first",
         InputSourceLanguage::english,
         {kUS, kABC, kUSInternationalPC},
         kUSInternationalPC.identifier},
        {"a known identifier before a layout listing English",
         InputSourceLanguage::english,
         {kDvorak, kUS},
         kUS.identifier},
        {"a layout listing English", InputSourceLanguage::english, {kUkrainian, kDvorak}, kDvorak.identifier},
        {"RussianWin before Russian", InputSourceLanguage::russian, {kRussianMac, kRussianWin}, kRussianWin.identifier},
        {"a layout listing Russian", InputSourceLanguage::russian, {kUS, kUkrainian, kPhonetic}, kPhonetic.identifier},
        {"both languages count as Russian", InputSourceLanguage::russian, {kBilingual}, kBilingual.identifier},
        {"both languages are not English", InputSourceLanguage::english, {kBilingual, kRussianWin}, std::nullopt},
        {"no English enabled", InputSourceLanguage::english, {kRussianMac, kUkrainian}, std::nullopt},
        {"nothing enabled", InputSourceLanguage::russian, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<KeyboardInputSource> source = InputSourceSwitcher::inputSource(c.language, c.enabled);
        EXPECT_EQ(source ? std::optional(source->identifier) : std::nullopt, c.selected) << c.name;
    }
}

class InputSourceSwitcherTest : public ::testing::Test {
protected:
    InputSourceSwitcherTest() {
        // Stands in for the keyboard tap, which tells the program's own changes from the user's.
        notifications = inputSources.observeSelectedSourceChanged([this](TimeInterval) {
            if (!suppression.consume(switcher->currentLanguage(), time.clock().now())) {
                ++usersChanges;
            }
        });
    }

    SimInputSource layout() const { return keyboard.inputSource(); }
    std::string selectedIdentifier() const { return keyboard.selectedSource()->description.identifier; }
    bool logged(std::string_view message) const { return log.contains(message); }
    // Uses up what it finds.
    bool expectsAChange() {
        const Date now = time.clock().now();
        return suppression.consume(kEnglish, now) || suppression.consume(kRussian, now);
    }

    SimTime time;
    SimKeyboard keyboard;
    SimInputSources inputSources{keyboard, time.mainQueue()};
    InputSourceChangeSuppression suppression;
    std::unique_ptr<InputSourceSwitcher> switcher =
        std::make_unique<InputSourceSwitcher>(inputSources, time.scheduler(), time.clock(), suppression);
    Subscription notifications;
    int usersChanges = 0;
    LogCapture log;
};

TEST_F(InputSourceSwitcherTest, SelectsAndTogglesToTheOtherLanguage) {
    struct Case {
        const char* name;
        SimInputSource before;
        std::optional<LayoutDirection> direction;  // none toggles
        SimInputSource after;
    };
    const Case cases[] = {
        {"into Russian", SimInputSource::us, LayoutDirection::enToRu, SimInputSource::russian},
        {"into English", SimInputSource::russian, LayoutDirection::ruToEn, SimInputSource::us},
        {"already Russian", SimInputSource::russian, LayoutDirection::enToRu, SimInputSource::russian},
        {"automatic selects nothing", SimInputSource::us, LayoutDirection::automatic, SimInputSource::us},
        {"a third language into Russian", SimInputSource::ukrainian, LayoutDirection::enToRu, SimInputSource::russian},
        {"toggle from English", SimInputSource::us, std::nullopt, SimInputSource::russian},
        {"toggle from Russian", SimInputSource::russian, std::nullopt, SimInputSource::us},
        {"toggle from an unknown language", SimInputSource::ukrainian, std::nullopt, SimInputSource::us},
    };
    for (const Case& c : cases) {
        keyboard.selectLayout(c.before);
        time.advance(1);
        const int usersChangesBefore = usersChanges;
        if (c.direction) {
            switcher->select(*c.direction);
        } else {
            switcher->toggle();
        }
        time.advance(0.1);
        EXPECT_EQ(layout(), c.after) << c.name;
        EXPECT_EQ(usersChanges, usersChangesBefore) << c.name << ": the program's switch taken for the user's";
        EXPECT_FALSE(expectsAChange()) << c.name;
        EXPECT_EQ(time.scheduler().pendingCount(), 0u) << c.name;
    }
}

TEST_F(InputSourceSwitcherTest, SelectsTheMostPreferredEnabledSource) {
    keyboard.enabledSources = {SimKeyboardSource::us(), SimKeyboardSource::russian(), SimKeyboardSource::abc(),
                               SimKeyboardSource::russianWin()};
    switcher->select(LayoutDirection::enToRu);
    EXPECT_EQ(selectedIdentifier(), "com.apple.keylayout.RussianWin");
    switcher->toggle();
    EXPECT_EQ(selectedIdentifier(), "com.apple.keylayout.ABC");
    EXPECT_TRUE(logged("selected input source target=russian"));
    EXPECT_TRUE(logged("toggled input source to=english"));
}

TEST_F(InputSourceSwitcherTest, SwitchThatDidNotTakeIsSelectedOnceMore) {
    struct Case {
        const char* name;
        std::vector<SimSelectOutcome> outcomes;
        SimInputSource after;
        const char* message;
    };
    const Case cases[] = {
        {"took at once", {SimSelectOutcome::takes}, SimInputSource::russian, nullptr},
        {"took on the retry",
         {SimSelectOutcome::notTaken},
         SimInputSource::russian,
         "re-selected input source after unconfirmed switch target=russian"},
        {"retry refused",
         {SimSelectOutcome::notTaken, SimSelectOutcome::refused},
         SimInputSource::us,
         "input source still not target=russian after retry"},
        {"retry did not take either",
         {SimSelectOutcome::notTaken, SimSelectOutcome::notTaken},
         SimInputSource::us,
         "re-selected input source after unconfirmed switch target=russian"},
    };
    for (const Case& c : cases) {
        LogCapture caseLog;
        keyboard.selectLayout(SimInputSource::us);
        keyboard.scriptedSelects.assign(c.outcomes.begin(), c.outcomes.end());
        switcher->select(LayoutDirection::enToRu);
        time.advance(InputSourceSwitcher::kVerificationDelay - 0.001);
        EXPECT_EQ(keyboard.scriptedSelects.size(), c.outcomes.size() - 1) << c.name << ": checked too early";
        time.advance(1);
        EXPECT_EQ(layout(), c.after) << c.name;
        EXPECT_TRUE(keyboard.scriptedSelects.empty()) << c.name << ": not retried";
        EXPECT_EQ(time.scheduler().pendingCount(), 0u) << c.name << ": more than one retry";
        if (c.message) {
            EXPECT_TRUE(caseLog.contains(c.message)) << c.name;
        }
        EXPECT_EQ(caseLog.entries().size(), c.message ? 2u : 1u) << c.name;
    }
}

// A switch made unless the user typed on is not made after a key of theirs the program has not read, nor retried
// after one: either would land inside a word.
TEST_F(InputSourceSwitcherTest, ASwitchUnlessTypedOnWaitsForNoKeyAndIsRetriedTheSameWay) {
    struct Case {
        const char* name;
        std::vector<SimSelectOutcome> outcomes;
        bool unlessTypedOn;
        bool answer;
        SimInputSource after;
    };
    const Case cases[] = {
        {"nothing typed", {SimSelectOutcome::takes}, true, true, SimInputSource::russian},
        {"typed on", {SimSelectOutcome::typedOn}, true, false, SimInputSource::us},
        {"typed on before the retry",
         {SimSelectOutcome::notTaken, SimSelectOutcome::typedOn},
         true,
         true,
         SimInputSource::us},
        {"typed on before the retry of a plain switch",
         {SimSelectOutcome::notTaken, SimSelectOutcome::typedOn},
         false,
         true,
         SimInputSource::russian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard.selectLayout(SimInputSource::us);
        keyboard.scriptedSelects.assign(c.outcomes.begin(), c.outcomes.end());
        if (c.unlessTypedOn) {
            EXPECT_EQ(switcher->selectUnlessTypedOn(LayoutDirection::enToRu), c.answer);
        } else {
            switcher->select(LayoutDirection::enToRu);
        }
        time.advance(1);
        EXPECT_EQ(layout(), c.after);
        EXPECT_TRUE(keyboard.scriptedSelects.empty()) << "not retried";
    }
}

TEST_F(InputSourceSwitcherTest, LaterRequestsCallOffAPendingVerification) {
    struct Case {
        const char* name;
        std::function<void(InputSourceSwitcher&)> meanwhile;
    };
    const Case cases[] = {
        {"automatic select", [](InputSourceSwitcher& s) { s.select(LayoutDirection::automatic); }},
        {"the user's change", [](InputSourceSwitcher& s) { s.cancelPendingVerification(); }},
        {"a refused toggle",
         [this](InputSourceSwitcher& s) {
             keyboard.scriptedSelects = {SimSelectOutcome::refused};
             s.toggle();
         }},
    };
    for (const Case& c : cases) {
        keyboard.selectLayout(SimInputSource::us);
        keyboard.scriptedSelects = {SimSelectOutcome::notTaken};
        switcher->select(LayoutDirection::enToRu);
        time.advance(0.03);
        c.meanwhile(*switcher);
        time.advance(1);
        // The select's verification would have retried, and the retry would have taken.
        EXPECT_EQ(layout(), SimInputSource::us) << c.name;
        EXPECT_FALSE(logged("re-selected")) << c.name;
    }
}

TEST_F(InputSourceSwitcherTest, VerificationAfterTheSwitcherIsGoneDoesNothing) {
    keyboard.scriptedSelects = {SimSelectOutcome::notTaken};
    switcher->select(LayoutDirection::enToRu);
    notifications.reset();
    switcher.reset();
    time.advance(1);
    EXPECT_EQ(layout(), SimInputSource::us);
}

TEST_F(InputSourceSwitcherTest, FailedSwitchExpectsAndVerifiesNothing) {
    struct Case {
        const char* name;
        std::vector<SimKeyboardSource> enabled;
        std::optional<SimSelectOutcome> outcome;
        bool toggles;
        const char* message;
    };
    const Case cases[] = {
        {"no Russian enabled",
         {SimKeyboardSource::us(), SimKeyboardSource::ukrainian()},
         std::nullopt,
         false,
         "failed to select input source target=russian"},
        {"refused",
         {SimKeyboardSource::us(), SimKeyboardSource::russian()},
         SimSelectOutcome::refused,
         false,
         "failed to select input source target=russian"},
        {"toggle refused",
         {SimKeyboardSource::us(), SimKeyboardSource::russian()},
         SimSelectOutcome::refused,
         true,
         "failed to toggle input source target=russian"},
    };
    for (const Case& c : cases) {
        LogCapture caseLog;
        keyboard.enabledSources = c.enabled;
        keyboard.selectLayout(SimInputSource::us);
        keyboard.scriptedSelects.clear();
        if (c.outcome) {
            keyboard.scriptedSelects.push_back(*c.outcome);
        }
        if (c.toggles) {
            switcher->toggle();
        } else {
            switcher->select(LayoutDirection::enToRu);
        }
        EXPECT_EQ(time.scheduler().pendingCount(), 0u) << c.name;
        EXPECT_FALSE(expectsAChange()) << c.name;
        EXPECT_EQ(layout(), SimInputSource::us) << c.name;
        ASSERT_EQ(caseLog.entries().size(), 1u) << c.name;
        EXPECT_EQ(caseLog.entries().front().level, LogLevel::error) << c.name;
        EXPECT_EQ(caseLog.entries().front().message, c.message) << c.name;
    }
}

TEST_F(InputSourceSwitcherTest, OnlyTheUsersOwnChangesReachTheTapAsTheirs) {
    switcher->select(LayoutDirection::enToRu);
    time.advance(1);
    keyboard.selectSource(SimKeyboardSource::ukrainian().description.identifier);
    time.advance(1);
    switcher->toggle();
    time.advance(1);
    EXPECT_EQ(usersChanges, 1);

    // A retried switch expects two changes but brings one; the user's switch back soon after is still theirs.
    keyboard.scriptedSelects = {SimSelectOutcome::notTaken};
    switcher->select(LayoutDirection::enToRu);
    time.advance(InputSourceSwitcher::kVerificationDelay);
    EXPECT_EQ(layout(), SimInputSource::russian);
    keyboard.selectLayout(SimInputSource::us);
    time.settle();
    EXPECT_EQ(usersChanges, 2);
}

}  // namespace
}  // namespace orv
