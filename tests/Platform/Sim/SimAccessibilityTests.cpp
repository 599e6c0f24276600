#include "Platform/Sim/SimAccessibility.hpp"
#include "Platform/Sim/SimTime.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using Element = SimAccessibility::ElementKind;
using RequestKind = SimAccessibility::RequestKind;

AccessibilityValue text(const char* value) {
    return std::string(value);
}

class SimAccessibilityTest : public ::testing::Test {
protected:
    SimAccessibilityTest() {
        permissions.setAccessibility(PrivacyAccess::granted);
        SimTextField& field = desktop.applications.activate(kEditor).focusedField.emplace();
        field.text = "hello";
        field.selection = TextRange{1, 2};
    }

    SimApplication& editor() { return *desktop.applications.find(kEditor); }
    SimTextField& field() { return *editor().focusedField; }
    std::optional<AccessibilityElement> element(AccessibilityElement of, const char* name) {
        const std::optional<AccessibilityValue> value = accessibility.attribute(of, name);
        const auto* found = value ? std::get_if<AccessibilityElement>(&*value) : nullptr;
        return found ? std::optional(*found) : std::nullopt;
    }
    AccessibilityElement focused() { return element(accessibility.systemWide(), "AXFocusedUIElement").value(); }
    // The menu item reached by following children at each index from the menu bar.
    AccessibilityElement menuItem(std::vector<std::size_t> path) {
        AccessibilityElement item = element(*accessibility.frontmostApplication(), "AXMenuBar").value();
        for (std::size_t index : path) {
            const auto children =
                std::get<std::vector<AccessibilityElement>>(*accessibility.attribute(item, "AXChildren"));
            item = children.at(index);
        }
        return item;
    }

    static constexpr const char* kEditor = "com.example.editor";
    SimTime time;
    SimDesktop desktop;
    SimPrivacyPermissions permissions;
    SimAccessibility accessibility{desktop, permissions, time.scheduler()};
};

TEST_F(SimAccessibilityTest, TheFocusedFieldReportsItsTextSelectionAndKind) {
    const AccessibilityElement field = focused();
    EXPECT_EQ(accessibility.attribute(field, "AXValue"), text("hello"));
    EXPECT_EQ(accessibility.attribute(field, "AXSelectedTextRange"), AccessibilityValue(TextRange{1, 2}));
    EXPECT_EQ(accessibility.attribute(field, "AXRole"), text("AXTextField"));
    EXPECT_EQ(accessibility.attribute(field, "AXSubrole"), std::nullopt);
    this->field().secure = true;
    EXPECT_EQ(accessibility.attribute(field, "AXSubrole"), text("AXSecureTextField"));
    this->field().selection.reset();
    EXPECT_EQ(accessibility.attribute(field, "AXSelectedTextRange"), AccessibilityValue(TextRange{5, 0}));
}

TEST_F(SimAccessibilityTest, ValueWritesAreTakenAsTheApplicationChooses) {
    struct Case {
        const char* name;
        bool settable;
        SimValueWrite write;
        bool answer;
        const char* atOnce;
        const char* later;
    };
    const Case cases[] = {
        {"applied", true, SimValueWrite::applies, true, "world", "world"},
        {"refused", true, SimValueWrite::refuses, false, "hello", "hello"},
        {"ignored though answered as done", true, SimValueWrite::ignores, true, "hello", "hello"},
        {"applied late", true, SimValueWrite::appliesLate, true, "hello", "world"},
        {"not settable", false, SimValueWrite::applies, false, "hello", "hello"},
    };
    for (const Case& c : cases) {
        field().setValue("hello");
        field().valueSettable = c.settable;
        field().valueWrite = c.write;
        const AccessibilityElement element = focused();
        EXPECT_EQ(accessibility.isAttributeSettable(element, "AXValue"), c.settable) << c.name;
        EXPECT_EQ(accessibility.setAttribute(element, "AXValue", text("world")), c.answer) << c.name;
        EXPECT_EQ(field().text, c.atOnce) << c.name;
        time.advance(field().lateWriteDelay);
        EXPECT_EQ(field().text, c.later) << c.name;
    }
    EXPECT_FALSE(accessibility.setAttribute(focused(), "AXValue", true)) << "a value of another type";
}

TEST_F(SimAccessibilityTest, SelectionWritesFitTheTextOrFail) {
    struct Case {
        const char* name;
        bool accepts;
        TextRange range;
        bool answer;
        TextRange after;
    };
    const Case cases[] = {
        {"caret", true, {5, 0}, true, {5, 0}},
        {"whole text", true, {0, 5}, true, {0, 5}},
        {"past the end", true, {3, 3}, false, {1, 2}},
        {"negative", true, {-1, 0}, false, {1, 2}},
        {"refused by the application", false, {0, 1}, false, {1, 2}},
    };
    for (const Case& c : cases) {
        field().selection = TextRange{1, 2};
        field().acceptsSelectionWrites = c.accepts;
        EXPECT_EQ(accessibility.setAttribute(focused(), "AXSelectedTextRange", c.range), c.answer) << c.name;
        EXPECT_EQ(field().reportedSelection(), c.after) << c.name;
    }
}

TEST_F(SimAccessibilityTest, AFieldThatLostTheFocusIsAnotherElementAndStillAnswers) {
    const AccessibilityElement first = focused();
    EXPECT_EQ(focused(), first);
    field().valueWrite = SimValueWrite::appliesLate;
    ASSERT_TRUE(accessibility.setAttribute(first, "AXValue", text("late")));

    editor().moveFocus().text = "search";
    const AccessibilityElement second = focused();
    EXPECT_NE(second, first);
    EXPECT_EQ(accessibility.attribute(second, "AXValue"), text("search"));
    EXPECT_TRUE(accessibility.setAttribute(first, "AXSelectedTextRange", TextRange{0, 0}));
    time.advance(field().lateWriteDelay);
    EXPECT_EQ(accessibility.attribute(first, "AXValue"), text("late"));
    EXPECT_EQ(field().text, "search");
}

TEST_F(SimAccessibilityTest, ASlowApplicationAnswersOnlyWithinTheElementsTimeOut) {
    struct Case {
        const char* name;
        std::optional<TimeInterval> systemWide;
        std::optional<TimeInterval> application;
        TimeInterval responseTime;
        bool systemWideAnswers;
        bool applicationAnswers;
    };
    const Case cases[] = {
        {"the system's default time-out", std::nullopt, std::nullopt, 5, true, true},
        {"the system-wide time-out is every element's", 0.05, std::nullopt, 0.06, false, false},
        {"an element's own time-out", 0.05, 0.1, 0.06, false, true},
        {"an answer just in time", 0.05, std::nullopt, 0.05, true, true},
        {"zero puts the element back on the default", 0.05, 0, 0.06, false, false},
    };
    for (const Case& c : cases) {
        SimAccessibility fresh(desktop, permissions, time.scheduler());
        editor().accessibilityResponseTime = c.responseTime;
        const AccessibilityElement application = fresh.frontmostApplication().value();
        if (c.systemWide) {
            fresh.setMessagingTimeout(fresh.systemWide(), *c.systemWide);
        }
        if (c.application) {
            fresh.setMessagingTimeout(application, *c.application);
        }
        EXPECT_EQ(fresh.attribute(fresh.systemWide(), "AXFocusedUIElement").has_value(), c.systemWideAnswers) << c.name;
        EXPECT_EQ(fresh.attribute(application, "AXFocusedWindow").has_value(), c.applicationAnswers) << c.name;
        const TimeInterval systemTimeout = c.systemWide.value_or(SimAccessibility::kSystemMessagingTimeout);
        const TimeInterval applicationTimeout = c.application.value_or(0) > 0 ? *c.application : systemTimeout;
        EXPECT_EQ(fresh.requests(),
                  (std::vector<SimAccessibility::Request>{
                      {Element::systemWide, RequestKind::read, "AXFocusedUIElement", systemTimeout},
                      {Element::application, RequestKind::read, "AXFocusedWindow", applicationTimeout},
                  }))
            << c.name;
    }
}

TEST_F(SimAccessibilityTest, NothingAnswersWithoutThePermission) {
    const AccessibilityElement element = focused();
    const AccessibilityElement copy = menuItem({0, 0, 0});
    permissions.setAccessibility(PrivacyAccess::denied);
    EXPECT_EQ(accessibility.attribute(accessibility.systemWide(), "AXFocusedUIElement"), std::nullopt);
    EXPECT_EQ(accessibility.attribute(element, "AXValue"), std::nullopt);
    EXPECT_EQ(accessibility.isAttributeSettable(element, "AXValue"), std::nullopt);
    EXPECT_FALSE(accessibility.setAttribute(element, "AXValue", text("x")));
    EXPECT_FALSE(accessibility.performAction(copy, "AXPress"));
    EXPECT_EQ(field().text, "hello");
    EXPECT_EQ(desktop.pasteboard.changeCount, 0);
}

TEST_F(SimAccessibilityTest, TheEditMenuIsFoundByItsTitlesAndPressedLikeTheShortcut) {
    const AccessibilityElement edit = menuItem({0});
    EXPECT_EQ(accessibility.attribute(edit, "AXRole"), text("AXMenuBarItem"));
    EXPECT_EQ(accessibility.attribute(edit, "AXTitle"), text("Edit"));
    const AccessibilityElement copy = menuItem({0, 0, 0});
    const AccessibilityElement paste = menuItem({0, 0, 1});
    EXPECT_EQ(accessibility.attribute(copy, "AXTitle"), text("Copy"));
    EXPECT_EQ(accessibility.attribute(copy, "AXEnabled"), AccessibilityValue(true));

    EXPECT_TRUE(accessibility.performAction(copy, "AXPress"));
    EXPECT_EQ(desktop.pasteboard.plainText(), "el");
    field().selection = TextRange{0, 1};
    EXPECT_TRUE(accessibility.performAction(paste, "AXPress"));
    EXPECT_EQ(field().text, "elello");

    SimMenuItem& pasteItem = editor().menuBar->children[0].children[0].children[1];
    pasteItem.enabled.reset();
    EXPECT_EQ(accessibility.attribute(paste, "AXEnabled"), std::nullopt) << "unreadable";
    pasteItem.enabled = false;
    EXPECT_FALSE(accessibility.performAction(paste, "AXPress")) << "disabled";
    pasteItem.enabled = true;
    pasteItem.pressFails = true;
    EXPECT_FALSE(accessibility.performAction(paste, "AXPress")) << "scripted to fail";
    EXPECT_EQ(field().text, "elello");

    editor().menuBar.reset();
    EXPECT_EQ(accessibility.attribute(*accessibility.frontmostApplication(), "AXMenuBar"), std::nullopt);
    EXPECT_FALSE(accessibility.performAction(copy, "AXPress")) << "a menu that is gone";
}

}  // namespace
}  // namespace orv
