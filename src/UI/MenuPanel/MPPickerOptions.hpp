#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orv {

// One choice of a picker row: its value and its label, already in the interface language.
template <class T>
struct MPPickerOption {
    T value;
    std::string label;

    bool operator==(const MPPickerOption&) const = default;
};

// The option a picker row shows and marks: the first holding the value, else the first of all (0 also for
// no options at all).
template <class T>
std::size_t pickerSelectedIndex(const std::vector<MPPickerOption<T>>& options, const T& value) {
    for (std::size_t index = 0; index < options.size(); ++index) {
        if (options[index].value == value) {
            return index;
        }
    }
    return 0;
}

// Empty only when there are no options.
template <class T>
std::string pickerSelectedLabel(const std::vector<MPPickerOption<T>>& options, const T& value) {
    const std::size_t index = pickerSelectedIndex(options, value);
    return index < options.size() ? options[index].label : std::string();
}

}  // namespace orv
