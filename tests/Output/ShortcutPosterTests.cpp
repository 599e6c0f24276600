#include "Output/CGEventSystemShortcutPoster.hpp"

#include "Input/AppRulesDesk.hpp"
#include "Platform/Sim/SimKeyEventPosting.hpp"
#include "Support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

constexpr std::uint64_t kControl = Hotkey::kControlFlag;
constexpr std::uint64_t kOption = Hotkey::kOptionFlag;
constexpr std::uint64_t kShift = Hotkey::kShiftFlag;
constexpr std::uint64_t kCommand = Hotkey::kCommandFlag;
const Hotkey kCommandV{Hotkey::kVKey, Hotkey::kCommand};

using Stroke = CGEventSystemShortcutPoster::KeyStroke;

// An editor in front with the word "clip" on the clipboard and an empty field.
struct PosterDesk : AppRulesDesk {
    SimKeyEventPosting keyEvents{desktop, time.scheduler()};
    CGEventSystemShortcutPoster poster{keyEvents, accessibility};

    PosterDesk() {
        permissions.setAccessibility(PrivacyAccess::granted);
        desktop.applications.activate("com.example.editor").focusedField.emplace();
        desktop.pasteboard.copyText("clip");
    }
    SimApplication& application() { return *desktop.applications.frontmost(); }
    std::string fieldText() { return desktop.applications.focusedField()->text; }
    std::vector<Stroke> strokes() const {
        std::vector<Stroke> strokes;
        for (const PostedKeyEvent& event : keyEvents.posted()) {
            EXPECT_EQ(event.sourceUserData, kOwnEventTag);
            EXPECT_TRUE(event.text.empty());
            strokes.push_back({event.keyCode, event.isDown, event.flags});
        }
        return strokes;
    }
    bool pressedAnything() const {
        const auto& requests = accessibility.requests();
        return std::any_of(requests.begin(), requests.end(),
                           [](const auto& r) { return r.kind == SimAccessibility::RequestKind::action; });
    }
};

// A paste item `depth` levels below the menu bar.
SimMenuItem pasteItemAtDepth(int depth) {
    SimMenuItem item = SimMenuItem::node("AXMenuItem", "Paste", {}, SimEditCommand::paste);
    for (int level = depth - 1; level > 0; --level) {
        item = SimMenuItem::node("AXMenu", std::nullopt, {std::move(item)});
    }
    return SimMenuItem::node("AXMenuBar", std::nullopt, {std::move(item)});
}

TEST(ShortcutPoster, PostsModifiersDownTheKeyThenModifiersUpInReverse) {
    struct Case {
        const char* name;
        Hotkey hotkey;
        std::vector<Stroke> strokes;
    };
    const std::uint64_t all = kControl | kOption | kShift | kCommand;
    const Case cases[] = {
        {"Command+V", kCommandV, {{55, true, kCommand}, {9, true, kCommand}, {9, false, kCommand}, {55, false, 0}}},
        {"Control+Option+Shift+Command+K",
         {40, Hotkey::kControl | Hotkey::kOption | Hotkey::kShift | Hotkey::kCommand},
         {{59, true, kControl},
          {58, true, kControl | kOption},
          {56, true, kControl | kOption | kShift},
          {55, true, all},
          {40, true, all},
          {40, false, all},
          {55, false, kControl | kOption | kShift},
          {56, false, kControl | kOption},
          {58, false, kControl},
          {59, false, 0}}},
        {"no modifiers", {Hotkey::kCKey, 0}, {{8, true, 0}, {8, false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PosterDesk desk;
        desk.poster.post(c.hotkey);
        EXPECT_EQ(desk.strokes(), c.strokes);
        EXPECT_FALSE(desk.pressedAnything());
    }
}

TEST(ShortcutPoster, PostsNothingOfAShortcutItCannotPostWhole) {
    struct Case {
        const char* name;
        std::function<void(PosterDesk&)> arrange;
        Hotkey hotkey;
        const char* logged;
    };
    const Case cases[] = {
        {"the first event", [](PosterDesk& d) { d.keyEvents.failNextEvents(1); }, kCommandV,
         "Aborting hotkey post: CGEvent construction failed"},
        {"the key's own events", [](PosterDesk& d) { d.keyEvents.failKey(Hotkey::kVKey); }, kCommandV,
         "Aborting hotkey post: CGEvent construction failed"},
        {"a key code beyond 16 bits", [](PosterDesk&) {}, {0x10009, Hotkey::kCommand}, "Aborting hotkey post"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PosterDesk desk;
        const LogCapture log;
        c.arrange(desk);
        desk.poster.post(c.hotkey);
        desk.time.settle();
        EXPECT_TRUE(desk.keyEvents.posted().empty());
        EXPECT_EQ(desk.fieldText(), "");
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST(ShortcutPoster, PressesTheFirstEnabledMenuItemOfTheCommandElsePostsTheKeys) {
    struct Case {
        const char* name;
        std::function<void(SimApplication&)> arrange;
        SystemEditingCommand command;
        bool pressed;
    };
    auto editMenu = [](SimApplication& a) -> SimMenuItem& { return a.menuBar->children[0].children[0]; };
    const Case cases[] = {
        {"English Paste", [](SimApplication&) {}, SystemEditingCommand::paste, true},
        {"Russian Вставить",
         [](SimApplication& a) { a.menuBar = SimMenuItem::menuBar("Правка", "Скопировать", "Вставить"); },
         SystemEditingCommand::paste, true},
        {"another language",
         [](SimApplication& a) { a.menuBar = SimMenuItem::menuBar("Bearbeiten", "Kopieren", "Einfügen"); },
         SystemEditingCommand::paste, false},
        {"title in another case", [](SimApplication& a) { a.menuBar = SimMenuItem::menuBar("Edit", "Copy", "paste"); },
         SystemEditingCommand::paste, false},
        {"disabled Paste", [&](SimApplication& a) { editMenu(a).children[1].enabled = false; },
         SystemEditingCommand::paste, false},
        {"Paste that does not say whether it is enabled",
         [&](SimApplication& a) { editMenu(a).children[1].enabled = std::nullopt; }, SystemEditingCommand::paste, true},
        {"press refused", [&](SimApplication& a) { editMenu(a).children[1].pressFails = true; },
         SystemEditingCommand::paste, false},
        {"no menu bar", [](SimApplication& a) { a.menuBar.reset(); }, SystemEditingCommand::paste, false},
        {"menu bar too slow for the time-out", [](SimApplication& a) { a.accessibilityResponseTime = 0.1; },
         SystemEditingCommand::paste, false},
        {"item six levels down", [](SimApplication& a) { a.menuBar = pasteItemAtDepth(6); },
         SystemEditingCommand::paste, true},
        {"item seven levels down", [](SimApplication& a) { a.menuBar = pasteItemAtDepth(7); },
         SystemEditingCommand::paste, false},
        {"Paste outside the Edit menu comes first",
         [&](SimApplication& a) {
             // Pressing the Edit menu's item would do nothing: it runs no command.
             editMenu(a).children[1].command = SimEditCommand::none;
             a.menuBar->children.insert(
                 a.menuBar->children.begin(),
                 SimMenuItem::node(
                     "AXMenuBarItem", "File",
                     {SimMenuItem::node("AXMenu", std::nullopt,
                                        {SimMenuItem::node("AXMenuItem", "Paste", {}, SimEditCommand::paste)})}));
         },
         SystemEditingCommand::paste, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PosterDesk desk;
        c.arrange(desk.application());
        desk.poster.perform(c.command, kCommandV);
        desk.time.settle();

        EXPECT_EQ(desk.fieldText(), "clip");
        EXPECT_EQ(desk.keyEvents.posted().size(), c.pressed ? 0u : 4u);
    }
}

TEST(ShortcutPoster, CopiesThroughTheCopySelectionItem) {
    PosterDesk desk;
    desk.application().menuBar = SimMenuItem::menuBar("Edit", "Copy Selection", "Paste");
    desk.desktop.applications.focusedField()->setValue("word");
    desk.desktop.applications.focusedField()->select({0, 4});
    EXPECT_TRUE(desk.poster.pressMenuItem(SystemEditingCommand::copy));
    EXPECT_EQ(desk.desktop.pasteboard.plainText(), "word");
}

TEST(ShortcutPoster, AsksTheApplicationWithAShortTimeOut) {
    PosterDesk desk;
    desk.poster.pressMenuItem(SystemEditingCommand::paste);
    ASSERT_FALSE(desk.accessibility.requests().empty());
    const auto& menuBarRead = desk.accessibility.requests().front();
    EXPECT_EQ(menuBarRead.element, SimAccessibility::ElementKind::application);
    EXPECT_EQ(menuBarRead.name, "AXMenuBar");
    EXPECT_EQ(menuBarRead.timeout, 0.05);
}

}  // namespace
}  // namespace orv
