#include "Platform/X11/X11InputSources.hpp"

#include "Platform/X11/X11LayoutSources.hpp"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace orv {
namespace {

std::optional<KeyboardInputSource> sourceOfGroup(const std::vector<KeyboardInputSource>& sources,
                                                 std::optional<unsigned> group) {
    if (!group || *group >= sources.size()) {
        return std::nullopt;
    }
    return sources[*group];
}

struct GroupReports {
    int xkbEventType = 0;
    std::pair<unsigned long, unsigned> latest;
};

// Looks at each queued event and takes none.
Bool noteGroupReport(Display*, XEvent* event, XPointer reports) {
    auto& found = *reinterpret_cast<GroupReports*>(reports);
    const auto& state = reinterpret_cast<const XkbStateNotifyEvent&>(*event);
    if (event->type == found.xkbEventType && state.xkb_type == XkbStateNotify &&
        (state.changed & XkbGroupLockMask) != 0 && state.serial >= found.latest.first) {
        found.latest = {state.serial, static_cast<unsigned>(state.locked_group)};
    }
    return False;
}

}  // namespace

X11InputSources::X11InputSources(X11Connection& connection, X11NewKeymaps& newKeymaps, X11RawInputs& inputs)
    : connection_(connection), inputs_(inputs) {
    Display* display = connection_.display();
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupLockMask, XkbGroupLockMask);
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbNamesNotify, XkbSymbolsNameMask, XkbSymbolsNameMask);
    groupChanges_ = connection_.onKeyboardEvent(XkbStateNotify, [this](XEvent& event) {
        const auto& state = reinterpret_cast<XkbStateNotifyEvent&>(event);
        if ((state.changed & XkbGroupLockMask) == 0) {
            return;
        }
        groupKnown(state.serial, static_cast<unsigned>(state.locked_group));
        if (switchTakenBack_ && state.serial >= switchTakenBack_->first) {
            const unsigned long takingBack = switchTakenBack_->second;
            if (state.serial >= takingBack) {
                switchTakenBack_.reset();
            }
            if (state.serial <= takingBack) {
                return;
            }
        }
        // Straight away, in the server's order: keys typed after the switch are to be judged after it.
        selectionChanged_.send(connection_.serverClock().delaySince(state.time));
    });
    newKeymaps_ = newKeymaps.observe([this] { keyboardChanged(); });
    nameChanges_ = connection_.onKeyboardEvent(XkbNamesNotify, [this](XEvent&) { keyboardChanged(); });
    sources_ = readSources();
}

std::vector<KeyboardInputSource> X11InputSources::readSources() const {
    Display* display = connection_.display();
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (keyboard == nullptr) {
        return {};
    }
    std::vector<KeyboardInputSource> sources;
    // The controls carry the number of groups, whichever of them are asked for.
    if (XkbGetControls(display, XkbGroupsWrapMask, keyboard) == Success &&
        XkbGetNames(display, XkbSymbolsNameMask, keyboard) == Success && keyboard->names->symbols != None) {
        if (char* symbols = XGetAtomName(display, keyboard->names->symbols); symbols != nullptr) {
            sources = keyboardSourcesOfSymbols(symbols, keyboard->ctrls->num_groups);
            XFree(symbols);
        }
    }
    XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True);
    return sources;
}

std::optional<unsigned> X11InputSources::lockedGroup() const {
    Display* display = connection_.display();
    // Asked again before any other request, as a switch asks right after the check whether it is needed, the
    // server's last answer stands: a switch made inside the program's keys asks the server no more than it must.
    if (groupKnown_ && groupKnown_->first + 1 == NextRequest(display)) {
        return groupKnown_->second;
    }
    // While the program's keys go out nobody else can change the group, and the server has reported every change made
    // before: a switch behind the keys keeps the server waiting for no answer.
    if (groupKnown_ && inputs_.caughtUpWhileOthersKeptOut()) {
        return groupReportedSoFar();
    }
    const unsigned long readRequest = NextRequest(display);
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) {
        return std::nullopt;
    }
    groupKnown(readRequest, state.locked_group);
    return state.locked_group;
}

void X11InputSources::groupKnown(unsigned long serial, unsigned group) const {
    if (!groupKnown_ || serial >= groupKnown_->first) {
        groupKnown_ = {serial, group};
    }
}

unsigned X11InputSources::groupReportedSoFar() const {
    GroupReports reports{connection_.xkbEventType(), *groupKnown_};
    XEvent event;
    XCheckIfEvent(connection_.display(), &event, noteGroupReport, reinterpret_cast<XPointer>(&reports));
    return reports.latest.second;
}

void X11InputSources::keyboardChanged() {
    // Whatever a new map does to the locked group goes unreported: it is read again.
    groupKnown_.reset();
    std::vector<KeyboardInputSource> sources = readSources();
    if (sources == sources_) {
        return;
    }
    // A new layout list leaves the locked group as it was, and the server reports no change of it.
    const std::optional<unsigned> group = lockedGroup();
    const bool selectionChanged = sourceOfGroup(sources_, group) != sourceOfGroup(sources, group);
    sources_ = std::move(sources);
    if (selectionChanged) {
        selectionChanged_.send(0);
    }
}

std::optional<KeyboardInputSource> X11InputSources::selectedKeyboardSource() const {
    return sourceOfGroup(sources_, lockedGroup());
}

std::optional<unsigned> X11InputSources::groupOf(const std::string& identifier) const {
    const auto found = std::ranges::find(sources_, identifier, &KeyboardInputSource::identifier);
    if (found == sources_.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(found - sources_.begin());
}

bool X11InputSources::select(const std::string& identifier) {
    const std::optional<unsigned> group = groupOf(identifier);
    const unsigned long switchRequest = NextRequest(connection_.display());
    if (!group || XkbLockGroup(connection_.display(), XkbUseCoreKbd, *group) == 0) {
        return false;
    }
    groupKnown(switchRequest, *group);
    connection_.flush();
    return true;
}

bool X11InputSources::selectUnlessTypedOn(const std::string& identifier) {
    const std::optional<unsigned> group = groupOf(identifier);
    // A key already here is seen without asking the server; one on its way is met after the switch.
    if (!group || inputs_.othersPressedUnreadArrived()) {
        return false;
    }
    const std::optional<unsigned> before = lockedGroup();
    if (!before) {
        return false;
    }
    if (*group == *before) {
        return true;
    }
    Display* display = connection_.display();
    const unsigned long switchRequest = NextRequest(display);
    if (XkbLockGroup(display, XkbUseCoreKbd, *group) == 0) {
        return false;
    }
    groupKnown(switchRequest, *group);
    if (inputs_.othersPressedUnreadBefore(switchRequest)) {
        switchTakenBack_ = {switchRequest, NextRequest(display)};
        groupKnown(switchTakenBack_->second, *before);
        XkbLockGroup(display, XkbUseCoreKbd, *before);
        connection_.flush();
        return false;
    }
    return true;
}

Subscription X11InputSources::observeSelectedSourceChanged(std::function<void(TimeInterval)> onChange) {
    return selectionChanged_.connect(std::move(onChange));
}

}  // namespace orv
