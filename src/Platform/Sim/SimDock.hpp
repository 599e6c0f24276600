#pragma once

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Foundation/PropertyListValue.hpp"
#include "Platform/ProcessLauncher.hpp"
#include "Support/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

struct SimApplications;
struct SimFiles;

// The simulated Dock: its preferences domain and its process. Like the real one it reads its preferences when it
// starts, so an edit shows once it has been restarted; asked to terminate, it is started again by the system.
struct SimDock {
    static constexpr const char* kBundleIdentifier = "com.apple.dock";

    InMemoryUserDefaults preferences;
    // False makes the domain impossible to open.
    bool domainOpens = true;
    // What happened to the domain and the process, in order: "synchronize", "terminated <pid>", "launched <pid>".
    std::vector<std::string> events;
    // The item arrays as the running Dock read them at its start.
    PropertyListValue::Array shownApps;
    PropertyListValue::Array shownOthers;

    // Starts the Dock process, which reads its preferences.
    void launch(SimApplications& applications);
    // The Dock that runs now, if any.
    ProcessId processIdentifier(const SimApplications& applications) const;

    // The part of a screen's frame that windows may use when the Dock stands on that screen: the frame less the
    // Dock's strip at its edge, or all of it while the Dock hides itself. y grows downward.
    Rect visibleFrame(const Rect& frame) const;

    // An item as the Dock writes it: a file-tile with its URL string (a URL or a plain path), and a label and a
    // bundle identifier when given.
    static PropertyListValue::Dictionary fileTile(const std::string& urlString,
                                                  const std::optional<std::string>& label = std::nullopt,
                                                  const std::optional<std::string>& bundleIdentifier = std::nullopt);
    // The gap a user puts between items: no file, no label.
    static PropertyListValue::Dictionary spacerTile();
    // A web link among the others: it names no file.
    static PropertyListValue::Dictionary webLinkTile();

    // A Dock as users have it: pinned applications (one pinned twice), a folder, a web link, a spacer, an item of a
    // kind this program does not know, and one element that is no item at all; the applications and folders exist
    // in the files.
    void setUpUsualDock(SimFiles& files);
};

}  // namespace orv
