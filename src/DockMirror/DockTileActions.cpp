#include "DockMirror/DockTileActions.hpp"

#include "Support/FileUrl.hpp"

#include <algorithm>

namespace orv {

std::vector<RunningAppInfo> regularRunningApps(const RunningApplications& applications) {
    std::vector<RunningAppInfo> regular;
    for (WorkspaceApplication& application : applications.runningApplications()) {
        if (!application.hasRegularActivationPolicy) {
            continue;
        }
        std::string name = application.localizedName.value_or(application.bundleIdentifier.value_or(""));
        regular.push_back(RunningAppInfo{std::move(application.bundleIdentifier), std::move(application.bundlePath),
                                         std::move(name), application.processIdentifier});
    }
    return regular;
}

std::optional<WorkspaceApplication> DockTileActions::runningApplication(const DockTileSpec& tile) const {
    if (tile.pid) {
        if (std::optional<WorkspaceApplication> application = collaborators_.applications.application(*tile.pid)) {
            return application;
        }
    }
    if (!tile.bundleID) {
        return std::nullopt;
    }
    for (WorkspaceApplication& application : collaborators_.applications.runningApplications()) {
        if (application.bundleIdentifier == tile.bundleID && application.hasRegularActivationPolicy) {
            return std::move(application);
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DockTileActions::resolvedAppURL(const DockTileSpec& tile) const {
    switch (tile.kind) {
        case DockTileKind::separator:
        case DockTileKind::trash: return std::nullopt;
        case DockTileKind::folder: return tile.url;
        case DockTileKind::app: break;
    }
    if (tile.url && collaborators_.files.exists(*tile.url)) {
        return tile.url;
    }
    if (tile.bundleID) {
        if (std::optional<std::filesystem::path> path =
                collaborators_.installedApplications.applicationPath(*tile.bundleID)) {
            return path;
        }
    }
    if (tile.pid) {
        if (std::optional<WorkspaceApplication> application = collaborators_.applications.application(*tile.pid)) {
            return application->bundlePath;
        }
    }
    return std::nullopt;
}

void DockTileActions::openTile(const DockTileSpec& tile) {
    switch (tile.kind) {
        case DockTileKind::separator: return;
        case DockTileKind::folder:
            if (tile.url) {
                collaborators_.workspace.openUrl(fileUrlString(*tile.url));
            }
            return;
        case DockTileKind::trash:
            collaborators_.workspace.openUrl(fileUrlString(collaborators_.files.trashFolder()));
            return;
        case DockTileKind::app: break;
    }
    if (tile.pid) {
        if (const std::optional<WorkspaceApplication> application =
                collaborators_.applications.application(*tile.pid)) {
            collaborators_.applications.unhide(*tile.pid);
            if (application->bundlePath) {
                openApplication(*application->bundlePath);
                return;
            }
            if (collaborators_.applications.activate(*tile.pid)) {
                return;
            }
            log_.error("dock-mirror: activation failed for pid {}; falling back", logPublic(*tile.pid));
        }
    }
    openFallback(tile);
}

std::optional<DockAppFallbackTarget> DockTileActions::fallbackTarget(const DockTileSpec& tile) const {
    if (tile.url && collaborators_.files.exists(*tile.url)) {
        return DockAppFallbackTarget(*tile.url);
    }
    if (tile.bundleID) {
        return DockAppFallbackTarget(*tile.bundleID);
    }
    return std::nullopt;
}

void DockTileActions::openFallback(const DockTileSpec& tile) {
    const std::optional<DockAppFallbackTarget> target = fallbackTarget(tile);
    if (!target) {
        log_.error("dock-mirror: no fallback target for {}", logPublic(tile.label));
        return;
    }
    if (const auto* file = std::get_if<std::filesystem::path>(&*target)) {
        openApplication(*file);
        return;
    }
    const std::string& bundleID = std::get<std::string>(*target);
    const std::optional<std::filesystem::path> application =
        collaborators_.installedApplications.applicationPath(bundleID);
    if (!application) {
        log_.error("dock-mirror: no app found for bundleID {}", logPublic(bundleID));
        return;
    }
    openApplication(*application);
}

void DockTileActions::openApplication(const std::filesystem::path& application) {
    std::weak_ptr<char> alive = liveness_;
    collaborators_.installedApplications.openApplication(
        application,
        [this, alive, application](const std::optional<std::string>& error, std::optional<ProcessId> opened) {
            if (alive.expired()) {
                return;
            }
            if (error) {
                log_.error("dock-mirror: open failed {}: {}", logPublic(application.string()), logPublic(*error));
                collaborators_.workspace.openUrl(fileUrlString(application));
            } else if (opened) {
                collaborators_.applications.activate(*opened);
            }
        });
}

void DockTileActions::revealInFinder(const std::filesystem::path& item) {
    collaborators_.workspace.revealInFileViewer(item);
}

void DockTileActions::unhideAndOpen(ProcessId process, const DockTileSpec& tile) {
    collaborators_.applications.unhide(process);
    openTile(tile);
}

std::string DockTileActions::text(std::string_view english) const {
    return collaborators_.texts.localizedString(english, english);
}

DockMenuActionTarget DockTileActions::handler(std::function<void(DockTileActions&)> action) {
    return DockMenuActionTarget([this, alive = std::weak_ptr<char>(liveness_), action = std::move(action)] {
        if (!alive.expired()) {
            action(*this);
        }
    });
}

std::vector<DockMenuItem> DockTileActions::buildContextMenu(const DockTileSpec& tile) {
    using Entry = DockContextMenuEntry;
    const std::optional<WorkspaceApplication> application =
        tile.kind == DockTileKind::app ? runningApplication(tile) : std::nullopt;
    const std::optional<std::filesystem::path> url = resolvedAppURL(tile);
    const ProcessId process = application ? application->processIdentifier : 0;

    std::vector<DockMenuItem> items;
    for (const Entry entry :
         tileMenuEntries(tile, application.has_value(), application && application->isHidden, url.has_value())) {
        DockMenuItem item{entry, text(dockContextMenuTitle(entry)), std::nullopt, false};
        switch (entry) {
            case Entry::divider: item.title.clear(); break;
            case Entry::open:
                item.target = handler([tile](DockTileActions& actions) { actions.openTile(tile); });
                break;
            case Entry::showInFinder:
                item.target = handler([item = *url](DockTileActions& actions) { actions.revealInFinder(item); });
                break;
            case Entry::keepInDock:
                item.target = handler([tile](DockTileActions& actions) { actions.keepInDock(tile); });
                break;
            case Entry::removeFromDock:
                item.target = handler([tile](DockTileActions& actions) { actions.removeFromDock(tile); });
                break;
            case Entry::moveToTrash:
                item.target = handler([tile](DockTileActions& actions) { actions.moveToTrash(tile); });
                break;
            case Entry::hide:
                item.target =
                    handler([process](DockTileActions& actions) { actions.collaborators_.applications.hide(process); });
                break;
            case Entry::unhide:
                item.target =
                    handler([process, tile](DockTileActions& actions) { actions.unhideAndOpen(process, tile); });
                break;
            case Entry::quit:
                item.target = handler(
                    [process](DockTileActions& actions) { actions.collaborators_.applications.terminate(process); });
                break;
            case Entry::emptyTrash:
                item.target = handler([](DockTileActions& actions) { actions.emptyTrash(); });
                break;
        }
        items.push_back(std::move(item));
        if (entry == Entry::quit) {
            items.push_back(DockMenuItem{Entry::quit, text(kForceQuitTitle),
                                         handler([process](DockTileActions& actions) {
                                             actions.collaborators_.applications.forceTerminate(process);
                                         }),
                                         true});
        }
    }
    return items;
}

}  // namespace orv
