#include "Clipboard/ClipboardHistorySalvage.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace orv {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool endsScalar(char c) {
    return isSpace(c) || c == ',' || c == ':' || c == '"' || c == '[' || c == ']' || c == '{' || c == '}';
}

// Walks JSON text by its brackets, strings and separators only; the parser judges each piece found.
class StructureScan {
public:
    explicit StructureScan(std::string_view text) : text_(text) {}

    std::size_t position() {
        skipSpace();
        return position_;
    }

    bool at(char expected) {
        skipSpace();
        return position_ < text_.size() && text_[position_] == expected;
    }

    bool take(char expected) {
        if (!at(expected)) {
            return false;
        }
        ++position_;
        return true;
    }

    // Moves to the value of the object's member "items"; false when the object ends or breaks off first.
    bool enterItemsMember() {
        while (true) {
            const std::size_t keyStart = position();
            if (!at('"') || !skipString()) {
                return false;
            }
            const nlohmann::json key = nlohmann::json::parse(text_.substr(keyStart, position_ - keyStart), nullptr, false);
            if (!take(':')) {
                return false;
            }
            if (key.is_string() && key.get_ref<const std::string&>() == "items") {
                return true;
            }
            if (!skipValue() || !take(',')) {
                return false;
            }
        }
    }

    // Moves past one value however deeply it nests: a count of open brackets stands for the stack. False when
    // the text ends or breaks off before the value does; a number at the very end may have lost digits.
    bool skipValue() {
        std::size_t open = 0;
        skipSpace();
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (c == '"') {
                if (!skipString()) {
                    return false;
                }
            } else if (c == '[' || c == '{') {
                ++open;
                ++position_;
            } else if (c == ']' || c == '}' || c == ',' || c == ':') {
                if (open == 0) {
                    return false;
                }
                open -= (c == ']' || c == '}') ? 1 : 0;
                ++position_;
            } else if (isSpace(c)) {
                ++position_;
            } else {
                while (position_ < text_.size() && !endsScalar(text_[position_])) {
                    ++position_;
                }
                if (position_ == text_.size()) {
                    return false;
                }
            }
            if (open == 0) {
                return true;
            }
        }
        return false;
    }

private:
    void skipSpace() {
        while (position_ < text_.size() && isSpace(text_[position_])) {
            ++position_;
        }
    }

    // From the opening quote past the closing one; false when the text ends inside the string.
    bool skipString() {
        for (++position_; position_ < text_.size(); ++position_) {
            if (text_[position_] == '\\') {
                ++position_;
            } else if (text_[position_] == '"') {
                ++position_;
                return true;
            }
        }
        position_ = text_.size();
        return false;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace

std::optional<std::vector<std::string_view>> wholeHistoryItemTexts(std::string_view text) {
    StructureScan scan(text);
    if (!scan.take('[') && !(scan.take('{') && scan.enterItemsMember() && scan.take('['))) {
        return std::nullopt;
    }
    std::vector<std::string_view> items;
    if (scan.take(']')) {
        return items;
    }
    do {
        const std::size_t start = scan.position();
        if (!scan.skipValue()) {
            break;
        }
        items.push_back(text.substr(start, scan.position() - start));
    } while (scan.take(','));
    return items;
}

}  // namespace orv
