#include "Power/SysfsValues.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

namespace orv::SysfsValues {
namespace {

// Sysfs values are a line each; anything longer is not one of them.
constexpr std::size_t kLongestValue = 256;

}  // namespace

std::optional<std::string> text(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::string content(kLongestValue + 1, '\0');
    stream.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(stream.gcount()));
    if (content.size() > kLongestValue) {
        return std::nullopt;
    }
    if (!content.empty() && content.back() == '\n') {
        content.pop_back();
    }
    if (content.empty() || content.find_first_of(std::string_view("\n\0", 2)) != std::string::npos) {
        return std::nullopt;
    }
    return content;
}

std::optional<std::int64_t> integer(const std::filesystem::path& file) {
    const std::optional<std::string> value = text(file);
    if (!value) {
        return std::nullopt;
    }
    const char* begin = value->data();
    const char* end = begin + value->size();
    std::int64_t number = 0;
    // from_chars takes a leading minus but no plus sign or spaces, and reports overflow.
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> scaledToInt(std::optional<double> value, double divisor) {
    if (!value) {
        return std::nullopt;
    }
    const double scaled = std::round(*value / divisor);
    if (!std::isfinite(scaled) || scaled > std::numeric_limits<int>::max() ||
        scaled < std::numeric_limits<int>::min()) {
        return std::nullopt;
    }
    return static_cast<int>(scaled);
}

}  // namespace orv::SysfsValues
