#include "DockMirror/DockEntries.hpp"
#include "DockMirror/DockTileActions.hpp"

#include <algorithm>

namespace orv {
namespace {

std::string withLabel(std::string format, const std::string& label) {
    if (const std::size_t at = format.find("%@"); at != std::string::npos) {
        format.replace(at, 2, label);
    }
    return format;
}

}  // namespace

std::optional<PropertyListValue::Array> DockTileActions::editableItems(const UserDefaults& dock, std::string_view key,
                                                                       const DockTileSpec& tile) const {
    const std::optional<PropertyListValue> stored = dock.object(key);
    if (!stored) {
        return PropertyListValue::Array{};
    }
    if (const auto* items = stored->getIf<PropertyListValue::Array>()) {
        return *items;
    }
    log_.error("dock-mirror: {} is not a list; leaving the Dock as it is for {}", logPublic(key),
               logPublic(tile.label));
    return std::nullopt;
}

void DockTileActions::keepInDock(const DockTileSpec& tile) {
    const std::optional<std::filesystem::path> url = resolvedAppURL(tile);
    if (!url) {
        log_.error("dock-mirror: keep-in-dock has no app URL for {}", logPublic(tile.label));
        return;
    }
    UserDefaults* dock = collaborators_.dockDomain.defaults();
    if (dock == nullptr) {
        return;
    }
    std::optional<PropertyListValue::Array> items = editableItems(*dock, kPersistentAppsKey, tile);
    if (!items) {
        return;
    }
    const bool alreadyPinned = std::ranges::any_of(*items, [&](const PropertyListValue& item) {
        const DockEntry* entry = item.getIf<DockEntry>();
        return entry != nullptr && dockEntryMatches(*entry, url, tile.bundleID);
    });
    if (alreadyPinned) {
        return;
    }
    PropertyListValue entry(makePersistentAppEntry(*url, tile.label, tile.bundleID));
    items->push_back(std::move(entry));
    dock->set(kPersistentAppsKey, std::move(*items));
    relaunchDock();
}

void DockTileActions::removeFromDock(const DockTileSpec& tile) {
    UserDefaults* dock = collaborators_.dockDomain.defaults();
    if (dock == nullptr) {
        return;
    }
    const std::string_view key = tile.kind == DockTileKind::folder ? kPersistentOthersKey : kPersistentAppsKey;
    const std::optional<PropertyListValue::Array> items = editableItems(*dock, key, tile);
    if (!items) {
        return;
    }
    std::optional<PropertyListValue::Array> remaining = removingDockEntry(*items, tile.url, tile.bundleID);
    if (!remaining) {
        log_.error("dock-mirror: remove-from-dock found no entry for {}", logPublic(tile.label));
        return;
    }
    dock->set(key, std::move(*remaining));
    relaunchDock();
}

void DockTileActions::moveToTrash(const DockTileSpec& tile) {
    const std::optional<std::filesystem::path> url = resolvedAppURL(tile);
    if (!url) {
        return;
    }
    const DockAlert alert{
        withLabel(text("Move \u201C%@\u201D to the Trash?"), tile.label),
        text("The app will quit if it is running, and its file will move to the Trash. You can put it back from the "
             "Trash."),
        text("Move to Trash"), text("Cancel")};
    if (!collaborators_.alerts.confirm(alert)) {
        return;
    }
    if (const std::optional<WorkspaceApplication> application = runningApplication(tile)) {
        collaborators_.applications.terminate(application->processIdentifier);
    }
    // The pin goes only with the file: a move that failed leaves the Dock as it was.
    collaborators_.files.moveToTrash(*url, [this, alive = std::weak_ptr<char>(liveness_), tile,
                                            path = *url](const std::optional<std::string>& error) {
        if (alive.expired()) {
            return;
        }
        if (error) {
            log_.error("dock-mirror: move to trash failed {}: {}", logPublic(path.string()), logPublic(*error));
            return;
        }
        if (tile.isPinned) {
            removeFromDock(tile);
        }
    });
}

void DockTileActions::emptyTrash() {
    const DockAlert alert{text("Are you sure you want to permanently erase the items in the Trash?"),
                          text("You can't undo this action."), text("Empty Trash"), text("Cancel")};
    if (!collaborators_.alerts.confirm(alert)) {
        return;
    }
    if (const std::optional<std::string> error = collaborators_.files.emptyTrash()) {
        log_.error("dock-mirror: empty trash failed {}", logPublic(*error));
    }
}

void DockTileActions::relaunchDock() {
    if (collaborators_.dockDomain.defaults() != nullptr) {
        collaborators_.dockDomain.synchronize();
    }
    // Listed before the first one ends, so the Dock the system starts again is left alone.
    for (const WorkspaceApplication& application : collaborators_.applications.runningApplications()) {
        if (application.bundleIdentifier == kDockBundleID) {
            collaborators_.applications.terminate(application.processIdentifier);
        }
    }
}

}  // namespace orv
