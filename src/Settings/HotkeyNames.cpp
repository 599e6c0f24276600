#include "Settings/Hotkey.hpp"
#include "Settings/HotkeyText.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace orv {
namespace {

using KeyText = std::pair<std::uint32_t, std::string_view>;

constexpr std::array<KeyText, 53> kAnsiKeys = {{
    {0, "a"},  {1, "s"},  {2, "d"},   {3, "f"},  {4, "h"},  {5, "g"},     {6, "z"},     {7, "x"},        {8, "c"},
    {9, "v"},  {11, "b"}, {12, "q"},  {13, "w"}, {14, "e"}, {15, "r"},    {16, "y"},    {17, "t"},       {18, "1"},
    {19, "2"}, {20, "3"}, {21, "4"},  {22, "6"}, {23, "5"}, {24, "="},    {25, "9"},    {26, "7"},       {27, "-"},
    {28, "8"}, {29, "0"}, {30, "]"},  {31, "o"}, {32, "u"}, {33, "["},    {34, "i"},    {35, "p"},       {36, "\r"},
    {37, "l"}, {38, "j"}, {39, "'"},  {40, "k"}, {41, ";"}, {42, "\\"},   {43, ","},    {44, "/"},       {45, "n"},
    {46, "m"}, {47, "."}, {48, "\t"}, {49, " "}, {50, "`"}, {51, "\x7f"}, {53, "\x1b"}, {117, "\uF728"},
}};

// Keys that type nothing visible, spelled out; every other key is named by what it types.
constexpr std::array<KeyText, 6> kNamedKeys = {{
    {36, "Return"},
    {48, "Tab"},
    {49, "Space"},
    {51, "Delete"},
    {53, "Esc"},
    {117, "Forward Delete"},
}};

template <std::size_t N>
std::optional<std::string_view> lookUp(const std::array<KeyText, N>& table, std::uint32_t keyCode) {
    const auto found =
        std::find_if(table.begin(), table.end(), [keyCode](const KeyText& key) { return key.first == keyCode; });
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

std::optional<std::string> Hotkey::ansiKeyName(std::uint32_t keyCode) {
    if (const auto text = lookUp(kAnsiKeys, keyCode)) {
        return std::string(*text);
    }
    return std::nullopt;
}

std::string Hotkey::keyName(std::uint32_t keyCode) {
    if (const auto name = lookUp(kNamedKeys, keyCode)) {
        return std::string(*name);
    }
    const std::optional<std::string> typed = ansiKeyName(keyCode);
    if (typed && typed->size() == 1) {
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(typed->front()))));
    }
    return "Key " + std::to_string(keyCode);
}

std::string Hotkey::displayString() const {
    return shortcutText(*this, DesktopVocabulary::mac);
}

}  // namespace orv
