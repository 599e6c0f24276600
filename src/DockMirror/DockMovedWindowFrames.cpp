#include "DockMirror/DockMovedWindowFrames.hpp"

#include "DockMirror/DockMirrorSettings.hpp"

#include <algorithm>
#include <optional>
#include <string>

namespace orv::DockMovedWindowFrames {
namespace {

constexpr std::size_t kNumbersPerEntry = 8;

std::optional<double> number(const PropertyListValue& value) {
    if (const double* real = value.getIf<double>()) {
        return *real;
    }
    if (const std::int64_t* integer = value.getIf<std::int64_t>()) {
        return static_cast<double>(*integer);
    }
    return std::nullopt;
}

}  // namespace

PropertyListValue::Dictionary encode(const std::map<std::uint32_t, Rect>& originalFrames,
                                     const std::map<std::uint32_t, Rect>& lastAppliedFrames) {
    PropertyListValue::Dictionary stored;
    for (const auto& [window, original] : originalFrames) {
        const auto applied = lastAppliedFrames.find(window);
        const Rect& last = applied == lastAppliedFrames.end() ? original : applied->second;
        stored.emplace(std::to_string(window),
                       PropertyListValue::Array{original.x, original.y, original.width, original.height, last.x,
                                                last.y, last.width, last.height});
    }
    return stored;
}

bool isFramesList(const PropertyListValue::Dictionary& stored) {
    return !stored.empty() && std::ranges::all_of(stored, [](const auto& entry) {
               const PropertyListValue::Array* array = entry.second.template getIf<PropertyListValue::Array>();
               return array != nullptr &&
                      std::ranges::all_of(*array, [](const PropertyListValue& value) { return number(value).has_value(); });
           });
}

std::vector<Entry> decode(const PropertyListValue::Dictionary& stored) {
    std::vector<Entry> entries;
    for (const auto& [key, value] : stored) {
        const std::optional<std::uint32_t> window = decimalNumber(key);
        const PropertyListValue::Array* array = value.getIf<PropertyListValue::Array>();
        if (!window || array == nullptr || array->size() != kNumbersPerEntry) {
            continue;
        }
        double numbers[kNumbersPerEntry];
        bool readable = true;
        for (std::size_t index = 0; index < kNumbersPerEntry && readable; ++index) {
            const std::optional<double> read = number((*array)[index]);
            readable = read.has_value();
            numbers[index] = read.value_or(0);
        }
        if (readable) {
            entries.push_back({*window, {numbers[0], numbers[1], numbers[2], numbers[3]},
                               {numbers[4], numbers[5], numbers[6], numbers[7]}});
        }
    }
    return entries;
}

}  // namespace orv::DockMovedWindowFrames
