#include "Support/FileUrl.hpp"

#include <cctype>

namespace orv {
namespace {

std::optional<int> hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return std::nullopt;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        if (at + 2 >= text.size()) {
            return std::nullopt;
        }
        const std::optional<int> high = hexDigitValue(text[at + 1]);
        const std::optional<int> low = hexDigitValue(text[at + 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        decoded += static_cast<char>(*high * 16 + *low);
        at += 2;
    }
    return decoded;
}

// ASCII only, whatever the locale: a byte above 0x7F is always escaped.
bool isUnreservedOrSlash(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
}

}  // namespace

std::optional<std::filesystem::path> pathOfFileUrl(std::string_view text) {
    constexpr std::string_view scheme = "file:";
    if (text.size() < scheme.size()) {
        return std::nullopt;
    }
    for (std::size_t at = 0; at < scheme.size(); ++at) {
        if (std::tolower(static_cast<unsigned char>(text[at])) != scheme[at]) {
            return std::nullopt;
        }
    }
    std::string_view rest = text.substr(scheme.size());
    if (rest.starts_with("//")) {
        // The authority ("localhost", or nothing) names this machine; the path starts after it.
        rest.remove_prefix(2);
        const std::size_t pathStart = rest.find('/');
        rest = pathStart == std::string_view::npos ? std::string_view{} : rest.substr(pathStart);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::optional<std::string> decoded = percentDecoded(rest);
    if (!decoded || decoded->empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(*decoded);
}

std::string fileUrlString(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char character : path.string()) {
        const auto byte = static_cast<unsigned char>(character);
        if (isUnreservedOrSlash(byte)) {
            url += character;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0F];
        }
    }
    return url;
}

std::filesystem::path standardizedPath(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    if (normal.has_relative_path() && !normal.has_filename()) {
        normal = normal.parent_path();
    }
    return normal;
}

}  // namespace orv
