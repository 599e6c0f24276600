#include "Platform/Linux/SysfsFiles.hpp"

#include <charconv>
#include <fstream>

namespace orv::SysfsFiles {
namespace {

constexpr std::size_t kLongestLine = 256;

}  // namespace

std::optional<std::string> line(const std::filesystem::path& file) {
    const auto content = bytes(file, kLongestLine + 1);
    if (!content || content->size() > kLongestLine) {
        return std::nullopt;
    }
    std::string text(content->begin(), content->end());
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    if (text.empty() || text.find_first_of(std::string_view("\n\0", 2)) != std::string::npos) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::uint64_t> unsignedNumber(const std::filesystem::path& file) {
    const auto text = line(file);
    if (!text) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::vector<std::uint8_t>> bytes(const std::filesystem::path& file, std::size_t limit) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> content(limit);
    stream.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(limit));
    if (stream.bad()) {
        return std::nullopt;
    }
    content.resize(static_cast<std::size_t>(stream.gcount()));
    return content;
}

bool write(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) {
        return false;
    }
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    stream.flush();
    return static_cast<bool>(stream);
}

}  // namespace orv::SysfsFiles
