#include "Vocabulary/TextForm.hpp"

#include <charconv>
#include <cstdlib>

namespace orv::textform {

std::string quoted(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    out += "\\u{";
                    out += hex[byte >> 4];
                    out += hex[byte & 0xF];
                    out += '}';
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string instant(MonotonicInstant at) {
    constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
    const std::int64_t total = at.sinceBoot.count();
    // Split before taking the magnitude, so the most negative count does not overflow.
    const std::uint64_t seconds = static_cast<std::uint64_t>(std::abs(total / nanosecondsPerSecond));
    const std::int64_t fraction = std::abs(total % nanosecondsPerSecond);
    std::string out = total < 0 ? "-" : "";
    out += std::to_string(seconds);
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 9 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        out += '.';
        out += digits;
    }
    out += 's';
    return out;
}

std::string number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string number(std::int64_t value) {
    return std::to_string(value);
}

std::string number(std::uint64_t value) {
    return std::to_string(value);
}

std::string bits(std::uint64_t value) {
    char buffer[2 + 16];
    buffer[0] = '0';
    buffer[1] = 'x';
    const auto result = std::to_chars(buffer + 2, buffer + sizeof buffer, value, 16);
    return std::string(buffer, result.ptr);
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

std::string labelled(std::string_view label, std::string_view value) {
    std::string out(label);
    out += ": ";
    out += value;
    return out;
}

std::string withPayload(std::string_view name, std::initializer_list<std::string> parts) {
    std::string out(name);
    out += '(';
    bool first = true;
    for (const std::string& part : parts) {
        if (!first) {
            out += ", ";
        }
        out += part;
        first = false;
    }
    out += ')';
    return out;
}

std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        out += items[i];
    }
    out += ']';
    return out;
}

}  // namespace orv::textform
