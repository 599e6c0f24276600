#include "UI/StatusMenu/StatusMenuContent.hpp"

#include "Settings/HotkeyText.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/SettingsStore.hpp"

namespace orv::StatusMenuContent {

std::optional<std::string> gestureShortcutText(LayoutSwitchTrigger trigger, int tapCount,
                                               const LocalizedBundle& texts) {
    if (trigger == LayoutSwitchTrigger::off) {
        return std::nullopt;
    }
    std::string text = displayName(trigger, texts);
    if (tapCount != 1) {
        text += " " + std::to_string(tapCount) + "×";
    }
    return text;
}

std::vector<ManualAction> manualActions(const SettingsStore& settings, const LocalizedBundle& texts) {
    const LayoutSwitchTrigger trigger = settings.layoutSwitchTrigger();
    const auto row = [&](HotkeyAction action, std::string title, std::optional<int> gestureTaps, std::string iconName) {
        const Hotkey hotkey = settings.hotkey(action);
        const std::optional<std::string> gesture =
            gestureTaps ? gestureShortcutText(trigger, *gestureTaps, texts) : std::nullopt;
        return ManualAction{action, std::move(title), hotkey,
                            gesture.value_or(shortcutText(hotkey, texts.vocabulary())), std::move(iconName)};
    };
    return {
        row(HotkeyAction::fixLastWord, "Fix last word", 2, "text.cursor"),
        row(HotkeyAction::fixSelection, "Fix selection", std::nullopt, "rectangle.dashed"),
        row(HotkeyAction::undoLastCorrection, "Undo last correction", 3, "arrow.uturn.backward"),
    };
}

}  // namespace orv::StatusMenuContent
