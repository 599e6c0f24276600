#include "Clipboard/ClipboardHistoryFiles.hpp"

#include "Clipboard/ClipboardHistoryJson.hpp"
#include "Platform/Foundation/ConfigDirectory.hpp"
#include "Platform/Foundation/PrivateFiles.hpp"
#include "Support/AppIdentity.hpp"

namespace orv {
namespace {

constexpr const char* kMetadataFileName = "clipboard-history.json";
constexpr const char* kPayloadsFolderName = "clipboard-history-payloads";
constexpr const char* kPayloadExtension = ".json";

Log historyLog() {
    return Log(std::string(kBundleIdentifier), "clipboard-history");
}

}  // namespace

std::optional<ClipboardHistoryPersistence> resolveHistoryLocations(std::optional<std::filesystem::path> metadataFile) {
    if (metadataFile) {
        return ClipboardHistoryPersistence{*metadataFile, metadataFile->parent_path() / kPayloadsFolderName};
    }
    const std::optional<std::filesystem::path> base = userDataDirectory();
    if (!base) {
        historyLog().error(
            "no data folder (neither XDG_DATA_HOME nor a home folder); the clipboard history is "
            "kept in memory only");
        return std::nullopt;
    }
    return ClipboardHistoryPersistence{*base / kMetadataFileName, *base / kPayloadsFolderName};
}

std::filesystem::path payloadFile(const ClipboardHistoryPersistence& persistence, const Uuid& payloadID) {
    return persistence.payloadsDirectory / (payloadID.string() + kPayloadExtension);
}

ClipboardHistoryFiles::ClipboardHistoryFiles(ClipboardHistoryPersistence persistence, WallClock now)
    : persistence_(std::move(persistence)), now_(std::move(now)), log_(historyLog()) {}

std::vector<ClipboardHistoryItem> ClipboardHistoryFiles::loadHistory() {
    std::error_code error;
    const std::optional<std::string> contents = readWholeFile(persistence_.metadataFile, error);
    if (error) {
        keepUnreadableFileAside("cannot be read");
        return {};
    }
    if (!contents) {
        return {};
    }
    std::optional<std::vector<ClipboardHistoryItem>> items = decodeClipboardHistoryFile(*contents);
    if (!items) {
        keepUnreadableFileAside("does not decode");
        return {};
    }
    return std::move(*items);
}

void ClipboardHistoryFiles::keepUnreadableFileAside(const char* problem) {
    mayRemoveOrphans_ = false;
    std::error_code error;
    const std::optional<std::filesystem::path> aside = moveAside(persistence_.metadataFile, utcStamp(now_()), error);
    if (!aside) {
        mayWriteHistory_ = false;
        log_.error(
            "the clipboard history file {} and cannot be kept aside ({}); starting empty and leaving it "
            "alone, the history stays in memory only",
            logPublic(problem), logPublic(error.message()));
        return;
    }
    log_.error("the clipboard history file {}; kept it as {} and starting empty", logPublic(problem),
               logPublic(aside->filename().string()));
}

std::vector<ClipboardHistoryStoredPasteboardItem> loadPayloadFile(const ClipboardHistoryPersistence& persistence,
                                                                  const Uuid& payloadID) {
    std::error_code error;
    const std::optional<std::string> contents = readWholeFile(payloadFile(persistence, payloadID), error);
    if (!contents) {
        return {};
    }
    return decodeClipboardHistoryPayloadFile(*contents).value_or(std::vector<ClipboardHistoryStoredPasteboardItem>{});
}

bool ClipboardHistoryFiles::writeArchives(const std::vector<ClipboardHistoryItem>& items,
                                          const ClipboardHistoryPayloads& payloads) {
    if (!mayWriteHistory_) {
        return false;
    }
    if (ensurePrivateDirectory(persistence_.metadataFile.parent_path()) ||
        ensurePrivateDirectory(persistence_.payloadsDirectory) || !writePayloads(payloads)) {
        return false;
    }
    const std::optional<std::string> archive = encodeClipboardHistoryArchive(items);
    if (!archive || replaceFileAtomically(persistence_.metadataFile, *archive)) {
        return false;
    }
    if (mayRemoveOrphans_) {
        std::set<Uuid> referenced;
        for (const ClipboardHistoryItem& item : items) {
            referenced.insert(item.payloadID);
        }
        removeOrphanPayloadFiles(referenced);
    }
    return true;
}

bool ClipboardHistoryFiles::writePayloads(const ClipboardHistoryPayloads& payloads) {
    for (const auto& [payloadID, payload] : payloads) {
        if (payload.empty()) {
            continue;
        }
        const std::optional<std::string> archive = encodeClipboardHistoryPayloadArchive(payload);
        if (!archive || replaceFileAtomically(payloadFile(persistence_, payloadID), *archive)) {
            return false;
        }
    }
    return true;
}

// Only files named "<UUID>.json" are ours to delete; anything else in the folder is left alone.
void ClipboardHistoryFiles::removeOrphanPayloadFiles(const std::set<Uuid>& referenced) {
    std::error_code error;
    std::filesystem::directory_iterator entries(persistence_.payloadsDirectory, error);
    if (error) {
        return;
    }
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& file = entries->path();
        if (file.extension() != kPayloadExtension) {
            continue;
        }
        const std::optional<Uuid> payloadID = Uuid::parse(file.stem().string());
        if (payloadID && !referenced.contains(*payloadID)) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    }
}

}  // namespace orv
