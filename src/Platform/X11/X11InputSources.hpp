#pragma once

#include "Platform/InputSources.hpp"
#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/X11NewKeymaps.hpp"
#include "Platform/X11/X11RawInputs.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace orv {

// The core keyboard's XKB groups as input sources, named by the layouts of its own description and followed
// as that changes (setxkbmap, another keyboard's map taking over the core one); the selected source is the
// locked group. A change of the locked group, whoever made it, or of the layout in it, reaches observers as
// the connection hands out the server's report of it, in order with the keys; never inside select(). Main
// thread only.
//
// A switch made unless the user typed on comes between two keys the program has read: every key the server handled
// before it is one the program has judged, in the layout it had then, and every key after it types in the new one. A
// key that slips in between the look and the switch was typed in the old layout, and so is the rest of its word: the
// switch is taken back at once, and neither change is reported.
class X11InputSources final : public InputSources {
public:
    X11InputSources(X11Connection& connection, X11NewKeymaps& newKeymaps, X11RawInputs& inputs);

    std::vector<KeyboardInputSource> enabledKeyboardSources() const override { return sources_; }
    std::optional<KeyboardInputSource> selectedKeyboardSource() const override;
    bool select(const std::string& identifier) override;
    bool selectUnlessTypedOn(const std::string& identifier) override;
    Subscription observeSelectedSourceChanged(std::function<void(TimeInterval sinceChange)> onChange) override;

private:
    std::vector<KeyboardInputSource> readSources() const;
    std::optional<unsigned> lockedGroup() const;
    // The group as the server had it after the request of this serial: read, reported or locked by the program.
    void groupKnown(unsigned long serial, unsigned group) const;
    // The last group known, with the reports of changes received and not yet handed out.
    unsigned groupReportedSoFar() const;
    std::optional<unsigned> groupOf(const std::string& identifier) const;
    void keyboardChanged();

    X11Connection& connection_;
    X11RawInputs& inputs_;
    // The reports of a switch taken back, and of taking it back, by the serials of the two requests: the selection
    // never changed for the program.
    std::optional<std::pair<unsigned long, unsigned long>> switchTakenBack_;
    // The latest group known, by the serial of the request after which the server had it.
    mutable std::optional<std::pair<unsigned long, unsigned>> groupKnown_;
    // Not the layouts the server publishes on the root window: it puts its defaults there whenever another
    // keyboard arrives, while the core keyboard keeps its groups.
    std::vector<KeyboardInputSource> sources_;
    Signal<TimeInterval> selectionChanged_;
    Subscription groupChanges_;
    Subscription newKeymaps_;
    Subscription nameChanges_;
};

}  // namespace orv
