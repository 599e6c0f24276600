#include "Platform/Sim/SimKeyboard.hpp"

#include "Detection/LayoutConverter.hpp"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

SimKeyboardSource makeSource(std::string identifier, std::string language, SimInputSource layout) {
    return SimKeyboardSource{{std::move(identifier), {std::move(language)}}, layout};
}

// The Ukrainian layout types the Russian letters except on three keys.
std::string ukrainianCharacter(std::string russian) {
    static const std::pair<std::string_view, std::string_view> kDifferences[] = {
        {"ы", "і"}, {"Ы", "І"}, {"ъ", "ї"}, {"Ъ", "Ї"}, {"э", "є"}, {"Э", "Є"},
    };
    for (const auto& [from, to] : kDifferences) {
        if (russian == from) {
            return std::string(to);
        }
    }
    return russian;
}

}  // namespace

SimKeyboardSource SimKeyboardSource::usInternationalPC() {
    return makeSource("com.apple.keylayout.USInternational-PC", "en", SimInputSource::us);
}
SimKeyboardSource SimKeyboardSource::abc() {
    return makeSource("com.apple.keylayout.ABC", "en", SimInputSource::us);
}
SimKeyboardSource SimKeyboardSource::us() {
    return makeSource("com.apple.keylayout.US", "en", SimInputSource::us);
}
SimKeyboardSource SimKeyboardSource::russianWin() {
    return makeSource("com.apple.keylayout.RussianWin", "ru", SimInputSource::russian);
}
SimKeyboardSource SimKeyboardSource::russian() {
    return makeSource("com.apple.keylayout.Russian", "ru", SimInputSource::russian);
}
SimKeyboardSource SimKeyboardSource::ukrainian() {
    return makeSource("com.apple.keylayout.Ukrainian", "uk", SimInputSource::ukrainian);
}

SimKeyboard::SimKeyboard()
    : enabledSources{SimKeyboardSource::us(), SimKeyboardSource::russian(), SimKeyboardSource::ukrainian()},
      selectedIdentifier_(SimKeyboardSource::us().description.identifier) {}

const SimKeyboardSource* SimKeyboard::enabledSource(std::string_view identifier) const {
    const auto found = std::ranges::find(enabledSources, identifier,
                                         [](const SimKeyboardSource& source) { return source.description.identifier; });
    return found == enabledSources.end() ? nullptr : &*found;
}

const SimKeyboardSource* SimKeyboard::selectedSource() const {
    return enabledSource(selectedIdentifier_);
}

SimInputSource SimKeyboard::inputSource() const {
    const SimKeyboardSource* selected = selectedSource();
    return selected ? selected->layout : SimInputSource::us;
}

bool SimKeyboard::selectSource(std::string_view identifier) {
    if (!enabledSource(identifier)) {
        return false;
    }
    if (selectedIdentifier_ != identifier) {
        selectedIdentifier_ = identifier;
        selectionChanged.send();
    }
    return true;
}

bool SimKeyboard::selectLayout(SimInputSource layout) {
    const auto found = std::ranges::find(enabledSources, layout, &SimKeyboardSource::layout);
    return found != enabledSources.end() && selectSource(found->description.identifier);
}

bool SimKeyboard::requestSelect(std::string_view identifier, bool unlessTypedOn) {
    SimSelectOutcome outcome = SimSelectOutcome::takes;
    if (!scriptedSelects.empty()) {
        outcome = scriptedSelects.front();
        scriptedSelects.pop_front();
    }
    switch (outcome) {
        case SimSelectOutcome::takes: return selectSource(identifier);
        case SimSelectOutcome::refused: return false;
        case SimSelectOutcome::notTaken: return enabledSource(identifier) != nullptr;
        case SimSelectOutcome::typedOn: return !unlessTypedOn && selectSource(identifier);
    }
    return false;
}

std::string SimKeyboard::characterOf(std::string_view usKey) const {
    switch (inputSource()) {
        case SimInputSource::us: return std::string(usKey);
        case SimInputSource::russian: return LayoutConverter::convertCharacter(usKey, LayoutDirection::enToRu);
        case SimInputSource::ukrainian:
            return ukrainianCharacter(LayoutConverter::convertCharacter(usKey, LayoutDirection::enToRu));
    }
    return std::string(usKey);
}

}  // namespace orv
