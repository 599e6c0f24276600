#include "Detection/ShortPairAllowlist.hpp"

#include "Support/Unicode.hpp"

namespace orv {

const std::vector<ShortPairAllowlist::Entry>& ShortPairAllowlist::entries() {
    static const std::vector<Entry> list = {
        {"рш", "hi", false},
        {"yt", "не", true},
        {"d", "в", false},
        {",jn", "бот", false},
    };
    return list;
}

std::optional<std::string> ShortPairAllowlist::suggestion(std::string_view word) {
    for (const Entry& entry : entries()) {
        if (unicode::equalsIgnoringCase(word, entry.original)) {
            return entry.suggestion;
        }
    }
    return std::nullopt;
}

}  // namespace orv
