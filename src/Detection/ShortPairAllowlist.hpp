#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Short words that are too short for the classifier to judge but are allowed to become one fixed word:
// each original is its suggestion typed on the other layout. Read-only; any thread.
struct ShortPairAllowlist {
    struct Entry {
        std::string original;
        std::string suggestion;
        bool alwaysOnEarlyProbe = false;

        bool operator==(const Entry&) const = default;
    };

    static const std::vector<Entry>& entries();
    // The suggestion of the first entry whose original equals the word ignoring case.
    static std::optional<std::string> suggestion(std::string_view word);
};

}  // namespace orv
