#pragma once

#include "Clipboard/PasteTargetApplications.hpp"
#include "Platform/ApplicationProcess.hpp"

#include <optional>

namespace orv {

// Decides which application a clipboard history item is pasted into: the one the user was working in, even
// though the program's own panel or menu had the attention a moment before. Remembers the last application
// that qualified. Main thread only.
class ClipboardPasteTargetResolver {
public:
    ClipboardPasteTargetResolver(const PasteTargetApplications& applications, const ApplicationProcess& ownProcess)
        : applications_(applications), ownProcess_(ownProcess) {}

    // The Accessibility-focused application, else the frontmost one, else the last one remembered: the first of
    // them that is eligible, remembered in turn. None when no candidate is eligible.
    std::optional<RunningApplication> resolveTarget();
    // A running ordinary application other than this program.
    bool isEligibleTarget(const std::optional<RunningApplication>& application) const;
    // Keeps the application as the fallback target when it is eligible.
    void remember(const RunningApplication& application);

    const std::optional<RunningApplication>& lastExternalApplication() const { return lastExternalApplication_; }

private:
    const PasteTargetApplications& applications_;
    const ApplicationProcess& ownProcess_;
    std::optional<RunningApplication> lastExternalApplication_;
};

}  // namespace orv
