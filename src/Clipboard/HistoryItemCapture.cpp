#include "Clipboard/HistoryItemCapture.hpp"

#include "Clipboard/PasteboardCaptureRules.hpp"
#include "Settings/PluralNouns.hpp"
#include "Support/Unicode.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace orv {
namespace {

using namespace pasteboardCapture;

bool isStored(const PasteboardEntry& entry) {
    return isStorableType(entry.type) && entry.data && !entry.data->empty();
}

// The bytes the history would keep of the copy; none when they are more than the limit, or when the reader
// left a kept type unread for being too large: the copy is dropped whole rather than kept in part.
std::optional<std::int64_t> storedByteCount(const std::vector<PasteboardItem>& items, std::int64_t sizeLimit) {
    std::int64_t byteCount = 0;
    for (const PasteboardItem& item : items) {
        for (const PasteboardEntry& entry : item) {
            if (isStorableType(entry.type) && entry.overSizeLimit) {
                return std::nullopt;
            }
            if (isStored(entry)) {
                byteCount += static_cast<std::int64_t>(entry.data->size());
            }
            if (byteCount > sizeLimit) {
                return std::nullopt;
            }
        }
    }
    return byteCount;
}

std::vector<ClipboardHistoryStoredPasteboardItem> keptRepresentations(const std::vector<PasteboardItem>& items) {
    std::vector<ClipboardHistoryStoredPasteboardItem> payload;
    for (const PasteboardItem& item : items) {
        ClipboardHistoryStoredPasteboardItem stored;
        for (const PasteboardEntry& entry : item) {
            if (isStored(entry)) {
                stored.types.push_back({entry.type, *entry.data});
            }
        }
        if (!stored.types.empty()) {
            payload.push_back(std::move(stored));
        }
    }
    return payload;
}

// The path of an absolute URL ("scheme:" and the rest), percent escapes decoded; none for anything else.
std::optional<std::string> urlPath(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        !std::all_of(text.begin(), text.begin() + colon,
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }) ||
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; })) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(colon + 1);
    if (rest.starts_with("//")) {
        rest = rest.substr(std::min(rest.find('/', 2), rest.size()));
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        if (i + 2 >= rest.size() || !std::isxdigit(static_cast<unsigned char>(rest[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            return std::nullopt;
        }
        path += static_cast<char>(std::stoi(std::string(rest.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return unicode::nfc(path);
}

// The path of the first item's file or web address that parses.
std::optional<std::string> linkPath(const std::vector<PasteboardItem>& items) {
    for (const PasteboardItem& item : items) {
        std::optional<std::string> text = stringFor(item, kFileUrlType);
        if (!text) {
            text = stringFor(item, kUrlType);
        }
        if (std::optional<std::string> path = text ? urlPath(*text) : std::nullopt) {
            return path;
        }
    }
    return std::nullopt;
}

struct Description {
    ClipboardHistoryKind kind = ClipboardHistoryKind::other;
    std::string title;
    std::string subtitle;
};

Description describeLink(const std::string& path, const LocalizedBundle& bundle) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder = slash == std::string::npos ? "" : path.substr(0, std::max<std::size_t>(slash, 1));
    if (path == "/") {
        name = "/";
    }
    return {ClipboardHistoryKind::file, name.empty() ? bundle.localizedString("File") : name, folder};
}

std::string typeList(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload) {
    std::vector<std::string_view> types;
    for (const ClipboardHistoryStoredPasteboardItem& item : payload) {
        for (const ClipboardHistoryTypeData& representation : item.types) {
            types.push_back(representation.rawType);
        }
    }
    std::string list(types.front());
    if (types.size() > 1) {
        list += ", ";
        list += types[1];
    }
    return list;
}

// A copy with neither text nor a readable image: a file when it names one, else by its types.
Description describeWithoutImage(const std::optional<std::string>& link,
                                 const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                 const LocalizedBundle& bundle) {
    if (link) {
        return describeLink(*link, bundle);
    }
    return {ClipboardHistoryKind::other, bundle.localizedString("Clipboard item"), typeList(payload)};
}

}  // namespace

std::int64_t keptByteCount(const std::vector<PasteboardItem>& items) {
    std::int64_t byteCount = 0;
    for (const PasteboardItem& item : items) {
        for (const PasteboardEntry& entry : item) {
            if (isStored(entry)) {
                byteCount += static_cast<std::int64_t>(entry.data->size());
            }
        }
    }
    return byteCount;
}

std::optional<PreparedCopy> prepareCopy(const std::vector<PasteboardItem>& items, const ClipboardImages& images,
                                        std::int64_t sizeLimit) {
    if (items.empty() || hasSkippedMarkerType(items)) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> byteCount = storedByteCount(items, sizeLimit);
    if (!byteCount) {
        return std::nullopt;
    }
    PreparedCopy copy;
    copy.payload = keptRepresentations(items);
    if (copy.payload.empty()) {
        return std::nullopt;
    }
    copy.byteCount = *byteCount;
    copy.plainText = extractPlainText(items);
    if (copy.plainText) {
        copy.title = makeTitle(*copy.plainText);
        copy.characterCount = static_cast<std::int64_t>(unicode::graphemeCount(*copy.plainText));
    } else {
        copy.holdsReadableImage = holdsReadableImage(copy.payload, images);
    }
    copy.link = linkPath(items);
    copy.fingerprint = computeFingerprint(copy.payload);
    return copy;
}

ClipboardHistoryItem describeCopy(PreparedCopy copy, const HistoryCaptureTexts& texts,
                                  const std::optional<std::string>& sourceBundleID, Date createdAt) {
    const LocalizedBundle& bundle = texts.bundle;
    Description description;
    if (copy.plainText) {
        description = {ClipboardHistoryKind::text, std::move(copy.title),
                       std::to_string(copy.characterCount) + " " +
                           std::string(PluralNouns::characters(copy.characterCount, texts.russianUI))};
    } else if (copy.holdsReadableImage) {
        // The image's size joins the subtitle once its preview is made.
        description = {ClipboardHistoryKind::image, bundle.localizedString("Image"),
                       formatByteCount(copy.byteCount, texts.russianUI)};
    } else {
        description = describeWithoutImage(copy.link, copy.payload, bundle);
    }
    ClipboardHistoryItem item;
    item.id = Uuid::random();
    item.payloadID = Uuid::random();
    item.kind = description.kind;
    item.title = std::move(description.title);
    item.subtitle = std::move(description.subtitle);
    item.plainText = std::move(copy.plainText);
    item.sourceBundleID = sourceBundleID;
    item.createdAt = createdAt;
    item.byteCount = copy.byteCount;
    item.fingerprint = std::move(copy.fingerprint);
    item.pasteboardItems = std::move(copy.payload);
    return item;
}

std::optional<ClipboardHistoryItem> makeHistoryItem(const HistoryCapture& capture,
                                                    const std::optional<std::string>& sourceBundleID, Date createdAt,
                                                    std::int64_t sizeLimit) {
    std::optional<PreparedCopy> copy = prepareCopy(*capture.pasteboard.sharedItems(), capture.images, sizeLimit);
    if (!copy) {
        return std::nullopt;
    }
    return describeCopy(std::move(*copy), capture.texts, sourceBundleID, createdAt);
}

ClipboardHistoryItem withPreview(ClipboardHistoryItem item, PasteboardData preview,
                                 const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                 const HistoryCapture& capture) {
    if (item.kind == ClipboardHistoryKind::image) {
        const PasteboardData* image = readableImage(payload, capture.images);
        item.subtitle = makeImageSubtitle(image != nullptr ? *image : preview, item.byteCount, capture.images,
                                          capture.texts.russianUI);
    }
    item.imagePreviewData = std::move(preview);
    return item;
}

ClipboardHistoryItem withoutReadableImage(ClipboardHistoryItem item,
                                          const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
                                          const HistoryCapture& capture) {
    if (item.kind == ClipboardHistoryKind::text || payload.empty()) {
        return item;
    }
    std::vector<PasteboardItem> items;
    for (const ClipboardHistoryStoredPasteboardItem& stored : payload) {
        PasteboardItem& pasteboardItem = items.emplace_back();
        for (const ClipboardHistoryTypeData& representation : stored.types) {
            pasteboardItem.push_back({representation.rawType, representation.data});
        }
    }
    Description description = describeWithoutImage(linkPath(items), payload, capture.texts.bundle);
    item.kind = description.kind;
    item.title = std::move(description.title);
    item.subtitle = std::move(description.subtitle);
    return item;
}

std::string computeFingerprint(const std::vector<ClipboardHistoryStoredPasteboardItem>& payload) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const unsigned char separator = 0;
    bool hashed = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
    for (const ClipboardHistoryStoredPasteboardItem& item : payload) {
        for (const ClipboardHistoryTypeData& representation : item.types) {
            hashed = hashed &&
                     EVP_DigestUpdate(context.get(), representation.rawType.data(), representation.rawType.size()) == 1;
            hashed = hashed && EVP_DigestUpdate(context.get(), &separator, 1) == 1;
            hashed =
                hashed && EVP_DigestUpdate(context.get(), representation.data.data(), representation.data.size()) == 1;
            hashed = hashed && EVP_DigestUpdate(context.get(), &separator, 1) == 1;
        }
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!hashed || EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != 32) {
        // Only an exhausted or broken crypto library gets here; no copy could be told from another.
        throw std::runtime_error("SHA-256 is unavailable");
    }
    constexpr std::string_view hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0F];
    }
    return text;
}

std::vector<ClipboardHistoryStoredPasteboardItem> imageOnlyPastePayload(
    const ClipboardHistoryItem& item, const std::vector<ClipboardHistoryStoredPasteboardItem>& payload,
    const ClipboardImages& images) {
    if (item.kind != ClipboardHistoryKind::image || payload.empty()) {
        return payload;
    }
    std::vector<ClipboardHistoryStoredPasteboardItem> reduced;
    for (const ClipboardHistoryStoredPasteboardItem& stored : payload) {
        ClipboardHistoryStoredPasteboardItem kept;
        std::copy_if(stored.types.begin(), stored.types.end(), std::back_inserter(kept.types),
                     [&](const ClipboardHistoryTypeData& representation) {
                         return representation.rawType == kPdfType || conformsToImageType(representation.rawType) ||
                                images.imageSize(representation.data).has_value();
                     });
        if (!kept.types.empty()) {
            reduced.push_back(std::move(kept));
        }
    }
    return reduced.empty() ? payload : reduced;
}

}  // namespace orv
