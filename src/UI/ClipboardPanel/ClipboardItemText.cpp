#include "UI/ClipboardPanel/ClipboardItemText.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "Support/Unicode.hpp"

#include <vector>

namespace orv::ClipboardItemText {
namespace {

constexpr int kSummaryPartLimit = 64;

// Fills the format's "%d" and "%@" placeholders in turn, so a translation keeps the English order of arguments.
std::string filled(std::string format, const std::vector<std::string>& arguments) {
    std::size_t from = 0;
    for (const std::string& argument : arguments) {
        const std::size_t number = format.find("%d", from);
        const std::size_t object = format.find("%@", from);
        const std::size_t at = std::min(number, object);
        if (at == std::string::npos) {
            break;
        }
        format.replace(at, 2, argument);
        from = at + argument.size();
    }
    return format;
}

}  // namespace

std::string kindName(ClipboardHistoryKind kind) {
    const std::string_view stored = toString(kind);
    return unicode::uppercased(stored.substr(0, 1)) + std::string(stored.substr(1));
}

std::optional<std::string> compactedText(std::string_view text, int limit) {
    std::string compacted;
    bool pendingSpace = false;
    for (const char32_t scalar : unicode::scalars(text)) {
        if (unicode::isWhiteSpace(scalar)) {
            pendingSpace = !compacted.empty();
            continue;
        }
        if (pendingSpace) {
            compacted += ' ';
            pendingSpace = false;
        }
        unicode::appendUtf8(compacted, scalar);
    }
    if (compacted.empty()) {
        return std::nullopt;
    }
    if (limit >= 2 && unicode::graphemeCount(compacted) > static_cast<std::size_t>(limit)) {
        return unicode::graphemePrefix(compacted, static_cast<std::size_t>(limit - 1)) + "…";
    }
    return compacted;
}

std::string accessibilitySummary(const ClipboardHistoryItem& item, const LocalizedBundle& texts) {
    const std::string kind = kindName(item.kind);
    const std::string localizedKind = texts.localizedString(kind);
    std::string summary = localizedKind;
    const auto append = [&summary](const std::string& part) { summary += " · " + part; };

    if (const std::optional<std::string> title = compactedText(item.title, kSummaryPartLimit)) {
        const bool repeatsKind = unicode::equalsIgnoringCase(*title, kind) ||
                                 unicode::equalsIgnoringCase(*title, localizedKind) ||
                                 unicode::equalsIgnoringCase(*title, texts.localizedString("Clipboard item"));
        if (!repeatsKind) {
            append(*title);
        }
    }
    if (const std::optional<std::string> subtitle = compactedText(item.subtitle, kSummaryPartLimit)) {
        append(*subtitle);
    }
    if (const std::optional<std::string> recognized = compactedText(item.ocrText.value_or(""), kSummaryPartLimit)) {
        append(filled(texts.localizedString("Recognized text: %@"), {*recognized}));
    }
    return summary;
}

std::string selectionAnnouncement(const ClipboardHistoryItem& item, std::size_t position, std::size_t count,
                                  const LocalizedBundle& texts) {
    return filled(texts.localizedString("Selected clipboard item %d of %d: %@"),
                  {std::to_string(position), std::to_string(count), accessibilitySummary(item, texts)});
}

}  // namespace orv::ClipboardItemText
