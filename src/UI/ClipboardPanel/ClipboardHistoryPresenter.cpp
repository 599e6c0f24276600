#include "UI/ClipboardPanel/ClipboardHistoryPresenter.hpp"

#include "Platform/SystemAlert.hpp"
#include "Support/MonotonicClock.hpp"
#include "Support/Scheduler.hpp"

#include <algorithm>
#include <chrono>

namespace orv {

ClipboardHistoryPresenter::ClipboardHistoryPresenter(Dependencies dependencies)
    : deps_(std::move(dependencies)), resolver_(deps_.applications, deps_.ownProcess) {
    resignActiveObserver_ = deps_.desktop.observeResignActive([this, alive = std::weak_ptr(liveness_)] {
        if (alive.lock()) {
            recheckAfterResignKey();
        }
    });
    if (const std::optional<RunningApplication> frontmost = deps_.applications.frontmostApplication()) {
        resolver_.remember(*frontmost);
    }
    activationObserver_ = deps_.desktop.observeActivations(
        [this, alive = std::weak_ptr(liveness_)](const RunningApplication& application) {
            if (alive.lock()) {
                handleApplicationActivation(application);
            }
        });
}

ClipboardHistoryPresenter::~ClipboardHistoryPresenter() {
    cancelResignRecheck();
}

void ClipboardHistoryPresenter::show() {
    if (deps_.shouldSuppressPresentation()) {
        deps_.alert.beep();
        return;
    }
    cancelResignRecheck();
    targetApplication_ = resolver_.resolveTarget();
    const std::optional<Uuid> preferredID =
        deps_.history.refreshFromPasteboard(targetApplication_ ? targetApplication_->bundleIdentifier : std::nullopt);
    selection_.searchQuery.set("");
    selection_.selectedID.set(defaultSelectionID(pinnedFirst(deps_.history.items()), preferredID));
    if (!panel_) {
        panel_ = deps_.makeWindow(windowEvents());
    }
    panel_->replaceContent();
    panel_->setFrame(clipboardPanelFrame(deps_.desktop.screens(), deps_.desktop.mouseLocation()));
    lastShownAt_ = uptimeSeconds();
    panel_->makeKeyAndOrderFront();
}

void ClipboardHistoryPresenter::prepare() {
    if (panel_) {
        return;
    }
    panel_ = deps_.makeWindow(windowEvents());
    panel_->prepare();
}

void ClipboardHistoryPresenter::dismiss() {
    cancelResignRecheck();
    if (panel_) {
        panel_->orderOut();
    }
    targetApplication_.reset();
}

bool ClipboardHistoryPresenter::isPanelVisible() const {
    return panel_ && panel_->isVisible();
}

bool ClipboardHistoryPresenter::isPanelKey() const {
    return isPanelVisible() && panel_->isKey();
}

bool ClipboardHistoryPresenter::clearSearchIfVisible() {
    if (!isPanelVisible() || selection_.searchQuery.get().empty()) {
        return false;
    }
    selection_.searchQuery.set("");
    return true;
}

void ClipboardHistoryPresenter::selectAndPaste(const ClipboardHistoryItem& item) {
    const std::optional<RunningApplication> target = targetApplication_;
    // A person types on as soon as the panel is gone; the paste starts only after it has closed.
    const Subscription usersKeysHeld = deps_.holdUsersKeys();
    dismiss();
    deps_.history.paste(item, target);
}

void ClipboardHistoryPresenter::recheckAfterResignKey() {
    if (!isPanelVisible()) {
        return;
    }
    const TimeInterval remaining = (lastShownAt_ - uptimeSeconds()) + kResignGracePeriod;
    if (lastShownAt_ > 0 && remaining > 0) {
        scheduleResignRecheck(remaining);
        return;
    }
    if (!panel_->isKey()) {
        dismiss();
    }
}

void ClipboardHistoryPresenter::handleApplicationActivation(const RunningApplication& application) {
    if (!resolver_.isEligibleTarget(application)) {
        return;
    }
    resolver_.remember(application);
    dismiss();
}

void ClipboardHistoryPresenter::scheduleResignRecheck(TimeInterval delay) {
    cancelResignRecheck();
    // A show in the meantime renews lastShownAt_, which makes this recheck stale.
    const double shownAt = lastShownAt_;
    resignRecheck_ = deps_.scheduler.schedule(clampedDelay(delay), [this, alive = std::weak_ptr(liveness_), shownAt] {
        if (!alive.lock() || lastShownAt_ != shownAt || !isPanelVisible()) {
            return;
        }
        resignRecheck_.reset();
        if (!panel_->isKey()) {
            dismiss();
        }
    });
}

void ClipboardHistoryPresenter::cancelResignRecheck() {
    if (resignRecheck_) {
        resignRecheck_->cancel();
        resignRecheck_.reset();
    }
}

double ClipboardHistoryPresenter::uptimeSeconds() const {
    return std::chrono::duration<double>(deps_.uptime.now().sinceBoot).count();
}

ClipboardPanelWindow::Events ClipboardHistoryPresenter::windowEvents() {
    // The window may report after the presenter is gone; every event then does nothing.
    const auto guarded = [this, alive = std::weak_ptr(liveness_)](auto action) {
        return [this, alive, action](const auto&... arguments) {
            if (alive.lock()) {
                action(*this, arguments...);
            }
        };
    };
    return {
        .select = guarded(
            [](ClipboardHistoryPresenter& self, const ClipboardHistoryItem& item) { self.selectAndPaste(item); }),
        .excludeApp = guarded(
            [](ClipboardHistoryPresenter& self, const std::string& bundleID) { self.deps_.onExcludeApp(bundleID); }),
        .close = guarded([](ClipboardHistoryPresenter& self) { self.dismiss(); }),
        .didBecomeKey = guarded([](ClipboardHistoryPresenter& self) { self.cancelResignRecheck(); }),
        .didResignKey = guarded([](ClipboardHistoryPresenter& self) { self.recheckAfterResignKey(); }),
        .willClose = guarded([](ClipboardHistoryPresenter& self) { self.cancelResignRecheck(); }),
    };
}

}  // namespace orv
