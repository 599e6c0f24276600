#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orv {

// The key/value pairs of one ".strings" file: UTF-8 text of `"key" = "value";` entries with C and C++
// comments between tokens and \" \\ \n \t \r \uXXXX \UXXXX escapes (a surrogate pair written as two
// escapes is one character). When a key repeats, the last entry wins; the key is kept in `repeatedKeys`.
class StringsTable {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // A malformed text gives no table at all, and an error log naming `sourceName` and the line.
    static std::optional<StringsTable> parse(std::string_view text, std::string_view sourceName);

    std::optional<std::string_view> lookup(std::string_view key) const;
    const Entries& entries() const { return entries_; }
    // Keys written more than once, so that a table shipping two texts for one key can be caught.
    const std::set<std::string, std::less<>>& repeatedKeys() const { return repeatedKeys_; }

private:
    StringsTable(Entries entries, std::set<std::string, std::less<>> repeatedKeys)
        : entries_(std::move(entries)), repeatedKeys_(std::move(repeatedKeys)) {}

    Entries entries_;
    std::set<std::string, std::less<>> repeatedKeys_;
};

}  // namespace orv
