#include "Platform/X11/X11SelectedText.hpp"

#include "Platform/X11/X11ErrorTrap.hpp"
#include "Support/Completion.hpp"

#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <utility>

namespace orv {

X11SelectedText::X11SelectedText(X11Connection& connection, Scheduler& scheduler, const X11ActiveApplication& front,
                                 AtSpiFocus& focus, MainQueue& mainQueue)
    : connection_(connection),
      front_(front),
      focus_(focus),
      ping_(connection, scheduler),
      primary_(DisplayString(connection.display()), mainQueue) {}

Task<SelectionReading> X11SelectedText::focusedFieldSelection() {
    const ProcessId process = front_.processIdentifier();
    if (process == 0) {
        co_return SelectionReading{};
    }
    // Until the application has read the user's last keys, it tells of its selection as it was before them: an End
    // or an arrow that took the selection away may still wait in its queue on a busy machine, and the conversion of
    // the text selected before would be typed at the cursor. One that cannot say it has caught up tells nothing sure.
    // Keys read are not yet keys handled: the reading itself waits until they have reached the field.
    Task<bool> catchingUp = focusedApplicationCaughtUp();
    if (!co_await std::move(catchingUp)) {
        co_return SelectionReading{};
    }
    Task<SelectionReading> reading = fieldSelection(process);
    co_return co_await std::move(reading);
}

Task<SelectionReading> X11SelectedText::fieldSelection(ProcessId process) {
    // Only the read holds the completion, so a task whose answer never comes is freed with it.
    auto completion = std::make_shared<Completion<SelectionReading>>();
    auto answer = completion->value();
    focus_.readSelection(process, kLongestText,
                         [completion](SelectionReading reading) { completion->complete(std::move(reading)); });
    co_return co_await answer;
}

Task<bool> X11SelectedText::focusedApplicationCaughtUp() {
    const std::optional<X11Window> application = ping_.focusedApplication();
    if (!application) {
        co_return false;
    }
    auto completion = std::make_shared<Completion<bool>>();
    auto answer = completion->value();
    {
        // The window may have gone since the focus was found on it.
        X11ErrorTrap trap(connection_.display());
        ping_.ask(*application, [completion](bool answered) { completion->complete(answered); });
        if (trap.sync() != Success) {
            co_return false;
        }
    }
    co_return co_await answer;
}

Task<SelectionReading> X11SelectedText::keptSelection() {
    Task<std::optional<std::string>> reading = primary_.selectedText(kLongestText);
    std::optional<std::string> text = co_await std::move(reading);
    // None held by the focused application, none that fits, or no answer: nothing to be sure of.
    if (!text) {
        co_return SelectionReading{};
    }
    co_return SelectionReading{.state = SelectionReading::State::selected, .text = std::move(*text)};
}

}  // namespace orv
