#include "Platform/X11/SavedGammaRamps.hpp"

#include <array>
#include <optional>
#include <utility>

namespace orv {
namespace {

constexpr std::string_view kKey = "originalGammaRamps";
constexpr std::array<const char*, 3> kChannels{"red", "green", "blue"};

// Two bytes a sample, low byte first.
PropertyListValue::Data encoded(const std::vector<std::uint16_t>& ramp) {
    PropertyListValue::Data bytes;
    for (const std::uint16_t sample : ramp) {
        bytes.push_back(static_cast<std::uint8_t>(sample & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
    return bytes;
}

std::optional<std::vector<std::uint16_t>> decoded(const PropertyListValue::Dictionary& ramps, const char* channel) {
    const auto found = ramps.find(channel);
    const auto* bytes = found == ramps.end() ? nullptr : found->second.getIf<PropertyListValue::Data>();
    if (bytes == nullptr || bytes->empty() || bytes->size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint16_t> ramp;
    for (std::size_t i = 0; i < bytes->size(); i += 2) {
        ramp.push_back(static_cast<std::uint16_t>((*bytes)[i] | (*bytes)[i + 1] << 8));
    }
    return ramp;
}

std::optional<GammaRamps> decoded(const PropertyListValue& value) {
    const auto* ramps = value.getIf<PropertyListValue::Dictionary>();
    if (ramps == nullptr) {
        return std::nullopt;
    }
    auto red = decoded(*ramps, kChannels[0]);
    auto green = decoded(*ramps, kChannels[1]);
    auto blue = decoded(*ramps, kChannels[2]);
    if (!red || !green || !blue || red->size() != green->size() || red->size() != blue->size()) {
        return std::nullopt;
    }
    return GammaRamps{std::move(*red), std::move(*green), std::move(*blue)};
}

}  // namespace

std::vector<SavedGammaRamps::Entry> SavedGammaRamps::load() const {
    std::vector<Entry> entries;
    for (const auto& [output, value] : defaults_.dictionary(kKey).value_or(PropertyListValue::Dictionary{})) {
        if (auto ramps = decoded(value)) {
            entries.push_back({output, std::move(*ramps)});
        }
    }
    return entries;
}

void SavedGammaRamps::store(const std::vector<Entry>& entries) {
    PropertyListValue::Dictionary saved;
    for (const Entry& entry : entries) {
        saved.insert_or_assign(entry.output, PropertyListValue::Dictionary{{kChannels[0], encoded(entry.ramps.red)},
                                                                           {kChannels[1], encoded(entry.ramps.green)},
                                                                           {kChannels[2], encoded(entry.ramps.blue)}});
    }
    defaults_.set(kKey, std::move(saved));
}

void SavedGammaRamps::clear() {
    defaults_.remove(kKey);
}

}  // namespace orv
