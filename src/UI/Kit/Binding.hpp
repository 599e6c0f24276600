#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// A value owned by a page's model, read and written through the model, so a control never keeps a copy
// that could drift from it.
template <class T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

// One choice of a segmented control or a select: the value it stands for and its English label.
template <class T>
struct OVOption {
    T value;
    std::string label;
};

// The position of the first option holding the value, or nothing when none does.
template <class T>
std::optional<std::size_t> optionIndex(const std::vector<OVOption<T>>& options, const T& value) {
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (options[index].value == value) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace orv
