#pragma once

#include "Platform/InputSources.hpp"
#include "Support/Signal.hpp"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The layouts the simulated keys know.
enum class SimInputSource { us, russian, ukrainian };

// An input source the user can enable: what the system says of it, and what its keys type.
struct SimKeyboardSource {
    KeyboardInputSource description;
    SimInputSource layout = SimInputSource::us;

    static SimKeyboardSource usInternationalPC();
    static SimKeyboardSource abc();
    static SimKeyboardSource us();
    static SimKeyboardSource russianWin();
    static SimKeyboardSource russian();
    static SimKeyboardSource ukrainian();
};

// How the simulated system handles a select that a program asks for.
enum class SimSelectOutcome {
    takes,
    refused,
    notTaken,  // answered as done, but the selection stays as it was
    // A key the user typed reached the application before the select: one that waits for no such key is refused,
    // any other takes.
    typedOn,
};

// The keyboard and its input sources. Keys are named by what they give on the US layout.
class SimKeyboard {
public:
    // US, Russian and Ukrainian enabled, US selected.
    SimKeyboard();

    // The user's enabled sources, in the system's order. Tests change them as the user would.
    std::vector<SimKeyboardSource> enabledSources;
    // Consumed one per select a program asks for; once empty, selects take.
    std::deque<SimSelectOutcome> scriptedSelects;
    // Sent at once whenever the selected source changes.
    Signal<> selectionChanged;

    // The selected source; none when the user has since disabled it.
    const SimKeyboardSource* selectedSource() const;
    // The layout that types: the selected source's, US when none is selected.
    SimInputSource inputSource() const;

    // The user picks a source from the menu. False when it is not enabled.
    bool selectSource(std::string_view identifier);
    // The user picks the first enabled source of the layout. False when none is enabled.
    bool selectLayout(SimInputSource layout);
    // A program asks for a source: the next scripted outcome decides, an identifier not enabled is refused. The
    // simulated tap sees each key before any application, so only a script has the user type on first.
    bool requestSelect(std::string_view identifier, bool unlessTypedOn = false);

    // What the key types with the selected input source.
    std::string characterOf(std::string_view usKey) const;

private:
    const SimKeyboardSource* enabledSource(std::string_view identifier) const;

    std::string selectedIdentifier_;
};

}  // namespace orv
