#include "Clipboard/ClipboardHistoryFiles.hpp"

#include "Clipboard/ClipboardHistoryJson.hpp"
#include "Platform/Foundation/ConfigDirectory.hpp"
#include "Platform/Foundation/PrivateFiles.hpp"
#include "Support/AppIdentity.hpp"

#include <algorithm>

namespace orv {
namespace {

constexpr const char* kMetadataFileName = "clipboard-history.json";
constexpr const char* kPayloadsFolderName = "clipboard-history-payloads";
constexpr const char* kPayloadExtension = ".json";

Log historyLog() {
    return Log(std::string(kBundleIdentifier), "clipboard-history");
}

// The identifier a payload file's name "<UUID>.json" spells; none for any other name.
std::optional<Uuid> payloadIDNamingFile(std::string_view name) {
    const std::string_view extension = kPayloadExtension;
    if (!name.ends_with(extension)) {
        return std::nullopt;
    }
    return Uuid::parse(name.substr(0, name.size() - extension.size()));
}

// A folder that cannot be listed has nothing in it for us.
template <class Visit>
void forEachFileIn(const std::filesystem::path& folder, Visit visit) {
    std::error_code error;
    for (std::filesystem::directory_iterator entries(folder, error);
         !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        visit(entries->path());
    }
}

void removeFile(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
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

LoadedClipboardHistory ClipboardHistoryFiles::loadHistory() {
    removeStaleTemporaryFiles();
    std::error_code error;
    const std::optional<std::string> contents = readWholeFile(persistence_.metadataFile, error);
    if (error) {
        keepUnreadableFileAside("cannot be read");
        return {};
    }
    if (!contents) {
        return {};
    }
    std::optional<DecodedClipboardHistory> decoded = decodeClipboardHistoryFile(*contents);
    if (!decoded) {
        keepUnreadableFileAside("does not decode");
        return {};
    }
    const bool partlyRead = decoded->skipped > 0 || decoded->damaged;
    if (partlyRead) {
        keepPartlyReadableFileAside(*contents, *decoded);
    }
    return {std::move(decoded->values), partlyRead};
}

void ClipboardHistoryFiles::keepUnreadableFileAside(const char* problem) {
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

// The file stays as it is until a copy of it is safely aside; only then may a save rewrite it without the
// items that do not decode.
void ClipboardHistoryFiles::keepPartlyReadableFileAside(std::string_view contents,
                                                        const DecodedClipboardHistory& decoded) {
    const std::string skipped = std::to_string(decoded.skipped);
    const std::string problem = decoded.damaged ? "is damaged (" + std::to_string(decoded.values.size()) +
                                                      " whole items decode, " + skipped + " do not)"
                                                : "holds " + skipped + " items that do not decode";
    std::error_code error;
    const std::optional<std::filesystem::path> aside =
        copyAside(persistence_.metadataFile, contents, utcStamp(now_()), error);
    if (!aside) {
        mayWriteHistory_ = false;
        log_.error(
            "the clipboard history file {} and cannot be kept aside ({}); leaving it alone, the other items stay in "
            "memory only",
            logPublic(problem), logPublic(error.message()));
        return;
    }
    log_.error("the clipboard history file {}; kept it as {} and left the rest out", logPublic(problem),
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

bool ClipboardHistoryFiles::hasPayloadFile(const Uuid& payloadID) const {
    std::error_code error;
    return std::filesystem::is_regular_file(payloadFile(persistence_, payloadID), error);
}

bool ClipboardHistoryFiles::writeArchives(const ClipboardHistorySnapshot& items,
                                          const ClipboardHistoryPayloads& payloads) {
    if (!mayWriteHistory_) {
        return false;
    }
    if (ensurePrivateDirectory(persistence_.metadataFile.parent_path()) ||
        ensurePrivateDirectory(persistence_.payloadsDirectory) || !writePayloads(payloads)) {
        return false;
    }
    if (replaceFileAtomically(persistence_.metadataFile, encodeClipboardHistoryArchive(items))) {
        return false;
    }
    KeptAsideReferences referenced;
    for (const auto& item : items) {
        referenced.named.insert(item->payloadID);
    }
    if (addKeptAsideReferences(referenced)) {
        removeOrphanPayloadFiles(referenced);
    }
    removeStaleTemporaryFiles();
    return true;
}

bool ClipboardHistoryFiles::writePayloads(const ClipboardHistoryPayloads& payloads) {
    for (const auto& [payloadID, payload] : payloads) {
        if (payload.empty()) {
            continue;
        }
        if (replaceFileAtomically(payloadFile(persistence_, payloadID), encodeClipboardHistoryPayloadArchive(payload))) {
            return false;
        }
    }
    return true;
}

// A kept-aside file is all that is left of the items in it that do not decode, and their payload files of
// what they held; someone may yet recover them, so they are never deleted. Of a file cut short, the part past the
// cut may have named any payload file that was there when it was kept aside.
bool ClipboardHistoryFiles::addKeptAsideReferences(KeptAsideReferences& referenced) const {
    const std::string historyName = persistence_.metadataFile.filename().string();
    bool allRead = true;
    forEachFileIn(persistence_.metadataFile.parent_path(), [&](const std::filesystem::path& file) {
        if (!isKeptAsideName(file.filename().string(), historyName)) {
            return;
        }
        std::error_code error;
        const std::optional<std::string> contents = readWholeFile(file, error);
        const auto keptAt = std::filesystem::last_write_time(file, error);
        if (!contents || error) {
            allRead = false;
            return;
        }
        referenced.named.merge(identifiersInUnreadableHistory(*contents));
        if (const std::optional<DecodedClipboardHistory> decoded = decodeClipboardHistoryFile(*contents);
            !decoded || decoded->damaged) {
            referenced.filesUpTo = std::max(referenced.filesUpTo.value_or(keptAt), keptAt);
        }
    });
    return allRead;
}

// Only files named "<UUID>.json" are ours to delete; anything else in the folder is left alone.
void ClipboardHistoryFiles::removeOrphanPayloadFiles(const KeptAsideReferences& referenced) {
    forEachFileIn(persistence_.payloadsDirectory, [&](const std::filesystem::path& file) {
        const std::optional<Uuid> payloadID = payloadIDNamingFile(file.filename().string());
        if (!payloadID || referenced.named.contains(*payloadID)) {
            return;
        }
        std::error_code error;
        const auto writtenAt = std::filesystem::last_write_time(file, error);
        if (!error && !(referenced.filesUpTo && writtenAt <= *referenced.filesUpTo)) {
            removeFile(file);
        }
    });
}

// No write runs meanwhile: loading comes before any, and saves run one at a time.
void ClipboardHistoryFiles::removeStaleTemporaryFiles() {
    const std::string historyName = persistence_.metadataFile.filename().string();
    forEachFileIn(persistence_.metadataFile.parent_path(), [&](const std::filesystem::path& file) {
        if (fileNameOfTemporaryFile(file.filename().string()) == historyName) {
            removeFile(file);
        }
    });
    forEachFileIn(persistence_.payloadsDirectory, [](const std::filesystem::path& file) {
        const std::string name = file.filename().string();
        const std::optional<std::string_view> target = fileNameOfTemporaryFile(name);
        if (target && payloadIDNamingFile(*target)) {
            removeFile(file);
        }
    });
}

}  // namespace orv
