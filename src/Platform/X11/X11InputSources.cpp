#include "Platform/X11/X11InputSources.hpp"

#include "Platform/X11/X11LayoutSources.hpp"
#include "Platform/X11/X11Properties.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace orv {
namespace {

// The rules names' fields, in the order the server publishes them.
enum RulesNamesField { kRules, kModel, kLayouts, kVariants };

}  // namespace

X11InputSources::X11InputSources(X11Connection& connection) : connection_(connection) {
    XkbSelectEventDetails(connection_.display(), XkbUseCoreKbd, XkbStateNotify, XkbGroupLockMask, XkbGroupLockMask);
    groupChanges_ = connection_.onKeyboardEvent(XkbStateNotify, [this](XEvent& event) {
        if ((reinterpret_cast<XkbStateNotifyEvent&>(event).changed & XkbGroupLockMask) == 0) {
            return;
        }
        // Straight away, in the server's order: keys typed after the switch are to be judged after it.
        selectionChanged_.send();
    });
    connection_.flush();
}

std::vector<KeyboardInputSource> X11InputSources::enabledKeyboardSources() const {
    const std::vector<std::string> names =
        x11StringsProperty(connection_.display(), connection_.root(), "_XKB_RULES_NAMES");
    if (names.size() <= kLayouts) {
        return {};
    }
    return keyboardSourcesOfLayouts(names[kLayouts], names.size() > kVariants ? names[kVariants] : "");
}

std::optional<KeyboardInputSource> X11InputSources::selectedKeyboardSource() const {
    XkbStateRec state{};
    if (XkbGetState(connection_.display(), XkbUseCoreKbd, &state) != Success) {
        return std::nullopt;
    }
    std::vector<KeyboardInputSource> sources = enabledKeyboardSources();
    if (state.locked_group >= sources.size()) {
        return std::nullopt;
    }
    return std::move(sources[state.locked_group]);
}

bool X11InputSources::select(const std::string& identifier) {
    const std::vector<KeyboardInputSource> sources = enabledKeyboardSources();
    const auto found = std::ranges::find(sources, identifier, &KeyboardInputSource::identifier);
    if (found == sources.end()) {
        return false;
    }
    const auto group = static_cast<unsigned int>(found - sources.begin());
    if (XkbLockGroup(connection_.display(), XkbUseCoreKbd, group) == 0) {
        return false;
    }
    connection_.flush();
    return true;
}

Subscription X11InputSources::observeSelectedSourceChanged(std::function<void()> onChange) {
    return selectionChanged_.connect(std::move(onChange));
}

}  // namespace orv
