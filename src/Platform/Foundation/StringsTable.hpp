#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// The key/value pairs of one ".strings" file: UTF-8 text of `"key" = "value";` entries with C and C++
// comments between tokens and \" \\ \n \t \r \uXXXX \UXXXX escapes (a surrogate pair written as two
// escapes is one character). When a key repeats, the last entry wins.
class StringsTable {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // A malformed text gives no table at all, and an error log naming `sourceName` and the line.
    static std::optional<StringsTable> parse(std::string_view text, std::string_view sourceName);

    std::optional<std::string_view> lookup(std::string_view key) const;
    const Entries& entries() const { return entries_; }

private:
    explicit StringsTable(Entries entries) : entries_(std::move(entries)) {}

    Entries entries_;
};

}  // namespace orv
