#include "Input/AppRules.hpp"

#include "Input/AppRulesDesk.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

using Identifiers = std::set<std::string>;
using Element = SimAccessibility::ElementKind;
using Request = SimAccessibility::Request;
using RequestKind = SimAccessibility::RequestKind;

// Each question starts with one request: the focused element of the system, or the focused window of the
// application in front.
enum class Question { secureTextField, fullScreen };

constexpr const char* kEditor = "com.example.editor";
constexpr const char* kTerminal = "com.apple.Terminal";  // correction is off there by default

// A desktop with an editor in front, its plain field focused, and Accessibility granted.
struct Desk : AppRulesDesk {
    Desk() {
        permissions.setAccessibility(PrivacyAccess::granted);
        front(kEditor);
    }

    SimApplication& front(const std::string& bundleID) {
        SimApplication& application = desktop.applications.activate(bundleID);
        application.focusedField.emplace();
        return application;
    }
    SimTextField& field() { return *desktop.applications.focusedField(); }
    long asked(Question question) const {
        const Request first = question == Question::secureTextField
                                  ? Request{Element::systemWide, RequestKind::read, "AXFocusedUIElement", 0.05}
                                  : Request{Element::application, RequestKind::read, "AXFocusedWindow", 0.05};
        return std::ranges::count(accessibility.requests(), first);
    }
};

TEST(AppRules, ChecksTheContextInOrderAndStopsAtTheFirstReason) {
    struct Case {
        const char* name;
        std::function<void(Desk&)> arrange;
        bool skip;
        long secureFieldQuestions;
        long fullScreenQuestions;
    };
    const Case cases[] = {
        {"plain field in an editor", [](Desk&) {}, false, 1, 1},
        {"secure input asks nothing more", [](Desk& d) { d.desktop.applications.secureEventInput = true; }, true, 0, 0},
        {"secure field", [](Desk& d) { d.field().secure = true; }, true, 1, 0},
        {"full-screen window", [](Desk& d) { d.desktop.applications.frontmost()->focusedWindowFullScreen = true; },
         true, 1, 1},
        {"built-in disabled application", [](Desk& d) { d.front(kTerminal); }, true, 1, 1},
        {"built-in disabled application named by its X window class", [](Desk& d) { d.front("XTerm"); }, true, 1,
         1},
        {"user's own disabled application", [](Desk& d) { d.userBlacklist = {kEditor}; }, true, 1, 1},
        {"built-in default the user enabled again",
         [](Desk& d) {
             d.front(kTerminal);
             d.removedDefaults = {kTerminal};
         },
         false, 1, 1},
        {"enabled default stays enabled though the user lists it",
         [](Desk& d) {
             d.front(kTerminal);
             d.removedDefaults = {kTerminal};
             d.userBlacklist = {kTerminal};
         },
         false, 1, 1},
        {"no application in front is never disabled",
         [](Desk& d) {
             d.userBlacklist = {kEditor};
             d.desktop.applications.clearFrontmost();
         },
         false, 1, 0},
        {"secure field answering within the time-out",
         [](Desk& d) {
             d.field().secure = true;
             d.desktop.applications.frontmost()->accessibilityResponseTime = 0.04;
         },
         true, 1, 0},
        {"secure field timing out reads as plain",
         [](Desk& d) {
             d.field().secure = true;
             d.desktop.applications.frontmost()->accessibilityResponseTime = 0.06;
         },
         false, 1, 1},
        {"full screen timing out reads as windowed",
         [](Desk& d) {
             d.desktop.applications.frontmost()->focusedWindowFullScreen = true;
             d.desktop.applications.frontmost()->accessibilityResponseTime = 0.06;
         },
         false, 1, 1},
        {"no Accessibility permission reads as plain and windowed",
         [](Desk& d) {
             d.field().secure = true;
             d.desktop.applications.frontmost()->focusedWindowFullScreen = true;
             d.permissions.setAccessibility(PrivacyAccess::denied);
         },
         false, 1, 1},
    };
    for (const Case& c : cases) {
        Desk desk;
        c.arrange(desk);
        EXPECT_EQ(desk.rules.shouldSkipCurrentContext(), c.skip) << c.name;
        EXPECT_EQ(desk.asked(Question::secureTextField), c.secureFieldQuestions) << c.name;
        EXPECT_EQ(desk.asked(Question::fullScreen), c.fullScreenQuestions) << c.name;
    }
}

// Each step moves time on, sets what the focused field is, and checks once.
struct CacheStep {
    TimeInterval after;
    bool secureNow;
    bool answer;
    bool asked;
};

void runSecureFieldSteps(const char* name, const std::vector<CacheStep>& steps) {
    Desk desk;
    for (size_t index = 0; index < steps.size(); ++index) {
        const CacheStep& step = steps[index];
        desk.time.advance(step.after);
        desk.field().secure = step.secureNow;
        const long before = desk.asked(Question::secureTextField);
        EXPECT_EQ(desk.rules.cachedSecureTextField(), step.answer) << name << ", step " << index;
        EXPECT_EQ(desk.asked(Question::secureTextField) > before, step.asked) << name << ", step " << index;
    }
}

TEST(AppRules, SecureFieldAnswersAreTrustedForTheirOwnLifetimes) {
    runSecureFieldSteps("secure stands 0.5 s",
                        {{0, true, true, true}, {0.49, false, true, false}, {0.01, false, false, true}});
    runSecureFieldSteps("plain stands 30 ms",
                        {{0, false, false, true}, {0.02, true, false, false}, {0.02, true, true, true}});
}

TEST(AppRules, InvalidatingDropsOnlyAPlainFieldAnswer) {
    struct Case {
        bool secure;
        bool askedAgain;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        Desk desk;
        desk.field().secure = c.secure;
        desk.rules.cachedSecureTextField();
        desk.rules.invalidateNegativeSecureFieldCache();
        desk.rules.cachedSecureTextField();
        EXPECT_EQ(desk.asked(Question::secureTextField), c.askedAgain ? 2 : 1) << "secure " << c.secure;
    }
}

TEST(AppRules, FullScreenIsNoticedAtMostHalfASecondLate) {
    Desk desk;
    SimApplication& editor = *desk.desktop.applications.frontmost();
    EXPECT_FALSE(desk.rules.cachedFullScreen());
    editor.focusedWindowFullScreen = true;
    desk.time.advance(0.49);
    EXPECT_FALSE(desk.rules.cachedFullScreen());
    desk.time.advance(0.01);
    EXPECT_TRUE(desk.rules.cachedFullScreen());
    editor.focusedWindowFullScreen = false;
    desk.time.advance(0.49);
    EXPECT_TRUE(desk.rules.cachedFullScreen());
    EXPECT_EQ(desk.asked(Question::fullScreen), 2);
}

// The lists are asked for on every key; they are read again when their change count moves, or always without one.
TEST(AppRules, DisabledListsAreReadAgainOnlyWhenTheyMayHaveChanged) {
    Desk desk;
    std::optional<std::uint64_t> changeCount = 1;
    int reads = 0;
    AppRules rules({
        .userBlacklist =
            [&desk, &reads] {
                ++reads;
                return desk.userBlacklist;
            },
        .removedDefaultBlacklist = [&desk] { return desk.removedDefaults; },
        .frontmostApplication = desk.frontmost,
        .secureEventInput = desk.secureInput,
        .accessibility = desk.accessibility,
        .clock = desk.time.monotonicClock(),
        .listsChangeCount = [&changeCount] { return changeCount; },
    });
    struct Step {
        const char* name;
        Identifiers userBlacklist;
        std::optional<std::uint64_t> changeCount;
        bool disabled;
        bool read;
    };
    const Step steps[] = {
        {"first question", {}, 1, false, true},
        {"count standing still", {}, 1, false, false},
        {"the user's list changed and the count moved", {kEditor}, 2, true, true},
        {"count standing still again", {kEditor}, 2, true, false},
        {"no count", {}, std::nullopt, false, true},
        {"still no count", {kEditor}, std::nullopt, true, true},
    };
    for (const Step& step : steps) {
        desk.userBlacklist = step.userBlacklist;
        changeCount = step.changeCount;
        const int readsBefore = reads;
        EXPECT_EQ(rules.isDisabledApplication(kEditor), step.disabled) << step.name;
        EXPECT_EQ(reads > readsBefore, step.read) << step.name;
    }
}

// The answer for the application in front is kept between keys while the lists stand still: it must still follow
// every change of application, and a change of the lists while the same one stays in front.
TEST(AppRules, TheApplicationInFrontIsJudgedAgainAtEachChangeOfApplicationOrOfTheLists) {
    Desk desk;
    std::uint64_t listsChangeCount = 1;
    AppRules rules({
        .userBlacklist = [&desk] { return desk.userBlacklist; },
        .removedDefaultBlacklist = [&desk] { return desk.removedDefaults; },
        .frontmostApplication = desk.frontmost,
        .secureEventInput = desk.secureInput,
        .accessibility = desk.accessibility,
        .clock = desk.time.monotonicClock(),
        .listsChangeCount = [&listsChangeCount] { return std::optional(listsChangeCount); },
    });
    struct Step {
        const char* name;
        void (*change)(Desk&, std::uint64_t&);
        bool skipped;
    };
    const Step steps[] = {
        {"the editor in front", [](Desk&, std::uint64_t&) {}, false},
        {"the terminal comes to the front", [](Desk& d, std::uint64_t&) { d.front(kTerminal); }, true},
        {"back to the editor", [](Desk& d, std::uint64_t&) { d.front(kEditor); }, false},
        {"the user disables the editor",
         [](Desk& d, std::uint64_t& count) {
             d.userBlacklist = {kEditor};
             ++count;
         },
         true},
        {"nothing in front", [](Desk& d, std::uint64_t&) { d.desktop.applications.clearFrontmost(); }, false},
        {"the editor in front again", [](Desk& d, std::uint64_t&) { d.front(kEditor); }, true},
    };
    for (const Step& step : steps) {
        step.change(desk, listsChangeCount);
        EXPECT_EQ(rules.shouldSkipCurrentContext(), step.skipped) << step.name;
    }
}

// A key's reading is taken at its first question, not before, answers the rest of the key from it, and ends with
// the key.
TEST(AppRules, AKeyReadingAnswersTheWholeKeyFromItsFirstQuestion) {
    Desk desk;
    {
        const AppRules::KeyReading reading(desk.rules);
        desk.userBlacklist = {kEditor};
        EXPECT_TRUE(desk.rules.shouldSkipCurrentContext()) << "read at the first question";
        desk.userBlacklist.clear();
        EXPECT_TRUE(desk.rules.shouldSkipCurrentContext()) << "the same reading";
        EXPECT_EQ(desk.asked(Question::secureTextField), 1);
    }
    EXPECT_FALSE(desk.rules.shouldSkipCurrentContext()) << "read afresh once the key is handled";
}

TEST(AppRules, AskWithTheMessagingTimeOut) {
    Desk desk;
    desk.rules.shouldSkipCurrentContext();
    const std::vector<Request> expected = {
        {Element::systemWide, RequestKind::read, "AXFocusedUIElement", 0.05},
        {Element::field, RequestKind::read, "AXSubrole", 0.05},
        {Element::application, RequestKind::read, "AXFocusedWindow", 0.05},
        {Element::window, RequestKind::read, "AXFullScreen", 0.05},
    };
    EXPECT_EQ(desk.accessibility.requests(), expected);
}

TEST(AppRules, BoolAttributeReadsOnlyAFlag) {
    Desk desk;
    SimAccessibility& accessibility = desk.accessibility;
    const AccessibilityElement application = accessibility.frontmostApplication().value();
    const auto window = std::get<AccessibilityElement>(*accessibility.attribute(application, "AXFocusedWindow"));
    struct Case {
        const char* name;
        AccessibilityElement element;
        const char* attribute;
        std::optional<bool> value;
    };
    desk.desktop.applications.frontmost()->focusedWindowFullScreen = true;
    const Case cases[] = {
        {"a flag", window, "AXFullScreen", true},
        {"text", window, "AXRole", std::nullopt},
        {"no such attribute", application, "AXFullScreen", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppRules::boolAttribute(accessibility, c.attribute, c.element), c.value) << c.name;
    }
    desk.permissions.setAccessibility(PrivacyAccess::denied);
    EXPECT_EQ(AppRules::boolAttribute(accessibility, "AXFullScreen", window), std::nullopt) << "a failed read";
}

}  // namespace
}  // namespace orv
