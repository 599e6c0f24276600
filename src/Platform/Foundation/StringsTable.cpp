#include "Platform/Foundation/StringsTable.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>

namespace orv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The first line holding bytes that are not UTF-8, if any. A line break cannot sit inside a multi-byte
// sequence, so checking line by line is exact.
std::optional<std::size_t> firstInvalidLine(std::string_view text) {
    std::size_t line = 1;
    for (std::size_t start = 0; start <= text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!unicode::isValidUtf8(text.substr(start, end - start))) {
            return line;
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Reads the text front to back. On the first error it stops and keeps the line and reason, so a bad file
// never yields part of a table.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {
        if (text_.starts_with(kByteOrderMark)) {
            pos_ = kByteOrderMark.size();
        }
    }

    bool run(StringsTable::Entries& entries, std::set<std::string, std::less<>>& repeatedKeys) {
        while (true) {
            if (!skipTrivia()) {
                return false;
            }
            if (pos_ == text_.size()) {
                return true;
            }
            std::string key;
            std::string value;
            if (!expect('"', "expected a quoted key") || !readString(key) || !skipTrivia() ||
                !expect('=', "expected '=' after the key") || !skipTrivia() ||
                !expect('"', "expected a quoted value") || !readString(value)) {
                return false;
            }
            // A forgotten ';' is noticed only at the next token; the line to fix is the value's.
            const std::size_t valueLine = line_;
            if (!skipTrivia()) {
                return false;
            }
            if (!consume(';')) {
                return fail(valueLine, "expected ';' after the value");
            }
            if (entries.contains(key)) {
                repeatedKeys.insert(key);
            }
            entries.insert_or_assign(std::move(key), std::move(value));
        }
    }

    std::size_t errorLine() const { return errorLine_; }
    std::string_view errorReason() const { return errorReason_; }

private:
    std::string_view rest() const { return text_.substr(pos_); }

    bool fail(std::size_t line, std::string_view reason) {
        errorLine_ = line;
        errorReason_ = reason;
        return false;
    }

    bool consume(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool expect(char c, std::string_view reason) { return consume(c) || fail(line_, reason); }

    // Whitespace and comments.
    bool skipTrivia() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
            } else if (rest().starts_with("//")) {
                pos_ = std::min(text_.find('\n', pos_), text_.size());
            } else if (rest().starts_with("/*")) {
                const std::size_t end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos) {
                    return fail(line_, "unterminated comment");
                }
                line_ += static_cast<std::size_t>(std::count(text_.begin() + pos_, text_.begin() + end, '\n'));
                pos_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    // Reads the rest of a string whose opening quote is consumed, through its closing quote.
    bool readString(std::string& out) {
        const std::size_t startLine = line_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (pos_ + 1 == text_.size()) {
                    break;
                }
                if (!readEscape(out)) {
                    return false;
                }
                continue;
            }
            if (c == '\n') {
                ++line_;
            }
            out += c;
            ++pos_;
        }
        return fail(startLine, "unterminated string");
    }

    bool readEscape(std::string& out) {
        const char kind = text_[pos_ + 1];
        pos_ += 2;
        switch (kind) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case 'n': out += '\n'; return true;
            case 't': out += '\t'; return true;
            case 'r': out += '\r'; return true;
            case 'u':
            case 'U': return readUnicodeEscape(out);
            default: return fail(line_, "unknown escape sequence");
        }
    }

    // \uXXXX names a UTF-16 code unit; a high surrogate must be followed at once by an escaped low one.
    bool readUnicodeEscape(std::string& out) {
        const std::optional<char32_t> unit = readHexUnit();
        if (!unit) {
            return fail(line_, "expected four hex digits after \\u");
        }
        char32_t scalar = *unit;
        if (isHighSurrogate(*unit)) {
            std::optional<char32_t> low;
            if (rest().starts_with("\\u") || rest().starts_with("\\U")) {
                pos_ += 2;
                low = readHexUnit();
            }
            if (!low || !isLowSurrogate(*low)) {
                return fail(line_, "unpaired surrogate");
            }
            scalar = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
        } else if (isLowSurrogate(*unit)) {
            return fail(line_, "unpaired surrogate");
        }
        unicode::appendUtf8(out, scalar);
        return true;
    }

    std::optional<char32_t> readHexUnit() {
        if (text_.size() - pos_ < 4) {
            return std::nullopt;
        }
        char32_t unit = 0;
        for (const char c : text_.substr(pos_, 4)) {
            char32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<char32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<char32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<char32_t>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
            unit = unit * 16 + digit;
        }
        pos_ += 4;
        return unit;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t errorLine_ = 0;
    std::string_view errorReason_;
};

}  // namespace

std::optional<StringsTable> StringsTable::parse(std::string_view text, std::string_view sourceName) {
    const Log log(std::string(kBundleIdentifier), "bundle");
    if (const std::optional<std::size_t> line = firstInvalidLine(text)) {
        log.error("cannot read strings table {}: line {}: invalid UTF-8", logPublic(sourceName), logPublic(*line));
        return std::nullopt;
    }
    Parser parser(text);
    Entries entries;
    std::set<std::string, std::less<>> repeatedKeys;
    if (!parser.run(entries, repeatedKeys)) {
        log.error("cannot read strings table {}: line {}: {}", logPublic(sourceName), logPublic(parser.errorLine()),
                  logPublic(parser.errorReason()));
        return std::nullopt;
    }
    return StringsTable(std::move(entries), std::move(repeatedKeys));
}

std::optional<std::string_view> StringsTable::lookup(std::string_view key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace orv
