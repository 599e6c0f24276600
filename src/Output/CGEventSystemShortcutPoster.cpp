#include "Output/CGEventSystemShortcutPoster.hpp"

#include "Input/AppRules.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orv {
namespace {

constexpr TimeInterval kMenuMessagingTimeout = 0.05;
constexpr int kMaximumMenuDepth = 6;

struct ModifierKey {
    std::uint64_t flag;
    std::uint16_t keyCode;
};

// Control, Option, Shift, Command: the order in which the modifiers go down.
constexpr std::array<ModifierKey, 4> kModifierKeys{{
    {Hotkey::kControlFlag, 59},
    {Hotkey::kOptionFlag, 58},
    {Hotkey::kShiftFlag, 56},
    {Hotkey::kCommandFlag, 55},
}};

const Log& logger() {
    static const Log log(std::string(kBundleIdentifier), "shortcut-poster");
    return log;
}

// Applications name the items in their own language; these are the languages the program serves.
std::vector<std::string_view> menuTitles(SystemEditingCommand command) {
    switch (command) {
        case SystemEditingCommand::paste: return {"Paste", "Вставить"};
        case SystemEditingCommand::copy: return {"Copy", "Copy Selection", "Копировать", "Скопировать"};
    }
    return {};
}

std::optional<std::string> stringAttribute(Accessibility& accessibility, AccessibilityElement element,
                                           std::string_view name) {
    const auto value = accessibility.attribute(element, name);
    if (!value || !std::holds_alternative<std::string>(*value)) {
        return std::nullopt;
    }
    return std::get<std::string>(*value);
}

class MenuItemSearch {
public:
    MenuItemSearch(Accessibility& accessibility, std::vector<std::string_view> titles)
        : accessibility_(accessibility), titles_(std::move(titles)) {}

    std::optional<AccessibilityElement> find(AccessibilityElement node, int depth) {
        if (depth > kMaximumMenuDepth) {
            return std::nullopt;
        }
        if (matches(node)) {
            return node;
        }
        const auto children = accessibility_.attribute(node, "AXChildren");
        if (!children || !std::holds_alternative<std::vector<AccessibilityElement>>(*children)) {
            return std::nullopt;
        }
        for (const AccessibilityElement child : std::get<std::vector<AccessibilityElement>>(*children)) {
            if (auto found = find(child, depth + 1)) {
                return found;
            }
        }
        return std::nullopt;
    }

private:
    bool matches(AccessibilityElement node) {
        if (stringAttribute(accessibility_, node, "AXRole") != "AXMenuItem") {
            return false;
        }
        const auto title = stringAttribute(accessibility_, node, "AXTitle");
        if (!title || std::find(titles_.begin(), titles_.end(), *title) == titles_.end()) {
            return false;
        }
        // An item whose state cannot be read may still work; only a clear "disabled" rules it out.
        return AppRules::boolAttribute(accessibility_, "AXEnabled", node).value_or(true);
    }

    Accessibility& accessibility_;
    std::vector<std::string_view> titles_;
};

}  // namespace

std::vector<CGEventSystemShortcutPoster::KeyStroke> CGEventSystemShortcutPoster::keyStrokes(std::uint16_t keyCode,
                                                                                            std::uint64_t flags) {
    std::vector<ModifierKey> held;
    for (const ModifierKey& modifier : kModifierKeys) {
        if ((flags & modifier.flag) != 0) {
            held.push_back(modifier);
        }
    }
    std::vector<KeyStroke> strokes;
    std::uint64_t down = 0;
    for (const ModifierKey& modifier : held) {
        down |= modifier.flag;
        strokes.push_back({modifier.keyCode, true, down});
    }
    strokes.push_back({keyCode, true, down});
    strokes.push_back({keyCode, false, down});
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) {
        down &= ~modifier->flag;
        strokes.push_back({modifier->keyCode, false, down});
    }
    return strokes;
}

void CGEventSystemShortcutPoster::post(const Hotkey& hotkey) {
    // Only a hand-edited setting can hold such a key; truncating it would press some other key.
    if (hotkey.keyCode > std::numeric_limits<std::uint16_t>::max()) {
        logger().error("Aborting hotkey post: key code {} is not a virtual key code", logPublic(hotkey.keyCode));
        return;
    }
    std::vector<PostedKeyEvent> events;
    for (const KeyStroke& stroke : keyStrokes(static_cast<std::uint16_t>(hotkey.keyCode), hotkey.cgEventFlags())) {
        auto event = keyEvents_.makeKeyEvent(stroke.keyCode, stroke.keyDown);
        // Half a shortcut would leave a modifier held down in the application.
        if (!event) {
            logger().error("Aborting hotkey post: CGEvent construction failed");
            return;
        }
        event->flags = stroke.flags;
        event->sourceUserData = kOwnEventTag;
        events.push_back(std::move(*event));
    }
    keyEvents_.post(events, {});
}

void CGEventSystemShortcutPoster::perform(SystemEditingCommand command, const Hotkey& hotkey) {
    if (!pressMenuItem(command)) {
        post(hotkey);
    }
}

bool CGEventSystemShortcutPoster::pressMenuItem(SystemEditingCommand command) {
    const auto application = accessibility_.frontmostApplication();
    if (!application) {
        return false;
    }
    accessibility_.setMessagingTimeout(*application, kMenuMessagingTimeout);
    const auto menuBar = accessibility_.attribute(*application, "AXMenuBar");
    if (!menuBar || !std::holds_alternative<AccessibilityElement>(*menuBar)) {
        return false;
    }
    const auto item =
        MenuItemSearch(accessibility_, menuTitles(command)).find(std::get<AccessibilityElement>(*menuBar), 0);
    return item && accessibility_.performAction(*item, "AXPress");
}

}  // namespace orv
