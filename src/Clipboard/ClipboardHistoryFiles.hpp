#pragma once

#include "Clipboard/ClipboardHistoryItem.hpp"
#include "Clipboard/Uuid.hpp"
#include "Support/Log.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace orv {

struct DecodedClipboardHistory;

// Where the clipboard history lives: one history file describing every item, and one payload file per item
// in a folder beside it.
struct ClipboardHistoryPersistence {
    std::filesystem::path metadataFile;
    std::filesystem::path payloadsDirectory;
};

// With a history file given, the payloads sit in its folder; otherwise both sit in the program's data folder.
// None when there is no data folder: the history then stays in memory, which is logged, rather than in a
// folder other users could reach.
std::optional<ClipboardHistoryPersistence> resolveHistoryLocations(
    std::optional<std::filesystem::path> metadataFile = std::nullopt);

// The payload file's name is the identifier printed afresh, never text taken from a file.
std::filesystem::path payloadFile(const ClipboardHistoryPersistence& persistence, const Uuid& payloadID);

using ClipboardHistoryPayloads = std::map<Uuid, std::vector<ClipboardHistoryStoredPasteboardItem>>;

// The payload of one item; empty when its file is missing or unreadable. Only reads, so it may run beside a
// write: files are replaced whole.
std::vector<ClipboardHistoryStoredPasteboardItem> loadPayloadFile(const ClipboardHistoryPersistence& persistence,
                                                                  const Uuid& payloadID);

// What the history file held.
struct LoadedClipboardHistory {
    std::vector<ClipboardHistoryItem> items;
    // The file held items that do not decode, or was damaged: it was kept aside whole, and the next save leaves
    // out what could not be read.
    bool droppedItems = false;
};

// Where the saves of the history are written: its files, or what stands in for them.
class ClipboardHistoryArchives {
public:
    virtual ~ClipboardHistoryArchives() = default;

    // Whether the item's payload has been written already.
    virtual bool hasPayloadFile(const Uuid& payloadID) const = 0;
    // Writes the payloads given and the list of items, and lets go of the payloads no item names; false when a
    // write failed.
    virtual bool writeArchives(const ClipboardHistorySnapshot& items, const ClipboardHistoryPayloads& payloads) = 0;
};

// Reads and writes the history files. Folders are private (0700), files private (0600) and replaced
// atomically. One instance is used from one thread at a time.
class ClipboardHistoryFiles final : public ClipboardHistoryArchives {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    explicit ClipboardHistoryFiles(
        ClipboardHistoryPersistence persistence, WallClock now = [] { return std::chrono::system_clock::now(); });

    // The items of the history file, older files' inline payloads included. No file is an empty history. A
    // file that cannot be read or decoded is moved aside as "<name>.unreadable-<time>" and the history starts
    // empty; one holding items that do not decode, or one damaged (cut short, say) with whole items in it, is
    // copied there, and the history starts with the items that decode.
    // When it cannot be kept aside, it is never overwritten in this run. Temporary files a crash left behind
    // are removed.
    LoadedClipboardHistory loadHistory();

    // The payload of one item; empty when its file is missing or unreadable. No failure changes a file.
    std::vector<ClipboardHistoryStoredPasteboardItem> loadPayload(const Uuid& payloadID) const {
        return loadPayloadFile(persistence_, payloadID);
    }

    // Whether the item's payload has its file. Files are only ever replaced whole, so one that is there holds
    // all of it.
    bool hasPayloadFile(const Uuid& payloadID) const override;

    // Writes every non-empty payload, then the history file with the items' payloads left out, then deletes
    // payload files that neither an item nor the unreadable part of a kept-aside history file names (of one cut
    // short, no payload file older than it is deleted), and temporary files a crash left behind. Stops at the first
    // failure, before the history file when a payload failed; false then.
    bool writeArchives(const ClipboardHistorySnapshot& items, const ClipboardHistoryPayloads& payloads) override;

private:
    // What the items and the kept-aside history files name: payload files that are not to be deleted.
    struct KeptAsideReferences {
        std::set<Uuid> named;
        // Every payload file written up to then, which the unread part of a file cut short may have named.
        std::optional<std::filesystem::file_time_type> filesUpTo;
    };

    void keepUnreadableFileAside(const char* problem);
    void keepPartlyReadableFileAside(std::string_view contents, const DecodedClipboardHistory& decoded);
    bool writePayloads(const ClipboardHistoryPayloads& payloads);
    // Adds what kept-aside history files name to the references; false when one cannot be read.
    bool addKeptAsideReferences(KeptAsideReferences& referenced) const;
    void removeOrphanPayloadFiles(const KeptAsideReferences& referenced);
    void removeStaleTemporaryFiles();

    ClipboardHistoryPersistence persistence_;
    WallClock now_;
    Log log_;
    // False while an unreadable history file could not be kept aside: writing would destroy it.
    bool mayWriteHistory_ = true;
};

}  // namespace orv
