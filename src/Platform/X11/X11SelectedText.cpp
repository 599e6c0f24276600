#include "Platform/X11/X11SelectedText.hpp"

#include "Support/Completion.hpp"

#include <memory>
#include <optional>
#include <utility>

namespace orv {

Task<SelectionReading> X11SelectedText::focusedFieldSelection() {
    const ProcessId process = front_.processIdentifier();
    if (process == 0) {
        co_return SelectionReading{};
    }
    // Only the read holds the completion, so a task whose answer never comes is freed with it.
    auto completion = std::make_shared<Completion<SelectionReading>>();
    auto answer = completion->value();
    focus_.readSelection(process, kLongestText,
                         [completion](SelectionReading reading) { completion->complete(std::move(reading)); });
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
