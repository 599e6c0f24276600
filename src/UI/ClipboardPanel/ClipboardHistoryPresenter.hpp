#pragma once

#include "Clipboard/ClipboardPasteTargetResolver.hpp"
#include "Support/Date.hpp"
#include "Support/Signal.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPanelSelection.hpp"
#include "UI/ClipboardPanel/ClipboardPanelHistory.hpp"
#include "UI/ClipboardPanel/ClipboardPanelPlacement.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class Cancellable;
class MonotonicClock;
class Scheduler;
class SystemAlert;

// The history panel's window as the presenter drives it. It is made once and kept.
class ClipboardPanelWindow {
public:
    // What the window and its content report, each at most once per user action.
    struct Events {
        std::function<void(const ClipboardHistoryItem&)> select;
        std::function<void(const std::string& bundleID)> excludeApp;
        std::function<void()> close;
        std::function<void()> didBecomeKey;
        std::function<void()> didResignKey;
        // The window closed itself (Escape).
        std::function<void()> willClose;
    };

    virtual ~ClipboardPanelWindow() = default;
    // Before any opening: does unseen, once, what the first opening in a process would otherwise wait for (the
    // window's making, the first use of its fonts, symbols and styles, the rows' measures).
    virtual void prepare() = 0;
    // New content for this opening, over the history and the selection as they stand now.
    virtual void replaceContent() = 0;
    virtual void setFrame(const Rect& frame) = 0;
    // Shows the window in front and gives it the keyboard without bringing the program forward.
    virtual void makeKeyAndOrderFront() = 0;
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
    virtual bool isKey() const = 0;
};

// What the presenter reads and watches of the desktop. Observers are called on the main queue, never inside
// the request that caused them.
class ClipboardPanelDesktop {
public:
    virtual ~ClipboardPanelDesktop() = default;
    virtual Point mouseLocation() const = 0;
    // The main screen first.
    virtual std::vector<ClipboardPanelScreen> screens() const = 0;
    // Another application came to the front.
    [[nodiscard]] virtual Subscription observeActivations(
        std::function<void(const RunningApplication&)> onActivate) = 0;
    // The program itself stopped being the active application.
    [[nodiscard]] virtual Subscription observeResignActive(std::function<void()> onResign) = 0;
};

// Opens the clipboard history panel over the application the user works in and pastes the chosen item back
// into it: decides whether the panel may open, remembers the target, refreshes the history, resets the search
// and selection, places the panel under the mouse, and closes it again when it loses the keyboard (after a
// short grace period), when another application comes forward, or once an item is chosen. Main thread only.
class ClipboardHistoryPresenter {
public:
    // Losing the keyboard this soon after opening closes nothing: showing itself can take it away briefly.
    static constexpr TimeInterval kResignGracePeriod = 0.3;

    using MakeWindow = std::function<std::unique_ptr<ClipboardPanelWindow>(ClipboardPanelWindow::Events events)>;

    // Everything given outlives the presenter.
    struct Dependencies {
        ClipboardPanelHistory& history;
        // True while the panel must not open: the history is off, or the context is one to leave alone.
        std::function<bool()> shouldSuppressPresentation;
        std::function<void(const std::string& bundleID)> onExcludeApp;
        const PasteTargetApplications& applications;
        const ApplicationProcess& ownProcess;
        ClipboardPanelDesktop& desktop;
        MakeWindow makeWindow;
        const MonotonicClock& uptime;
        Scheduler& scheduler;
        SystemAlert& alert;
        // Holds the keys the user types from now on until the hold ends, so that they reach the application after
        // what the program posts meanwhile; an empty hold when nothing can be held.
        std::function<Subscription()> holdUsersKeys;
    };

    explicit ClipboardHistoryPresenter(Dependencies dependencies);
    ~ClipboardHistoryPresenter();
    ClipboardHistoryPresenter(const ClipboardHistoryPresenter&) = delete;
    ClipboardHistoryPresenter& operator=(const ClipboardHistoryPresenter&) = delete;

    // Opens the panel, or beeps and changes nothing while presentation is suppressed. Showing an open panel
    // opens it afresh.
    void show();
    // Makes the window and has it prepare itself, unseen, so that the first opening after start is as quick as
    // the later ones. For a moment after start, when the program is idle; does nothing once the window exists.
    void prepare();
    // Safe at any time.
    void dismiss();
    bool isPanelVisible() const;
    bool isPanelKey() const;
    // Empties a non-empty search of the visible panel; true when it did. The panel stays open.
    bool clearSearchIfVisible();
    // Closes the panel first, then pastes into the application resolved when it opened. The keys typed once the panel
    // is gone follow the paste.
    void selectAndPaste(const ClipboardHistoryItem& item);
    // The panel lost the keyboard or the program stopped being active: closes it unless it got the keyboard
    // back, waiting out the grace period first.
    void recheckAfterResignKey();
    // An ordinary application that comes forward becomes the fallback target and closes the panel.
    void handleApplicationActivation(const RunningApplication& application);

    ClipboardHistoryPanelSelection& selection() { return selection_; }
    ClipboardPasteTargetResolver& targetResolver() { return resolver_; }

private:
    void scheduleResignRecheck(TimeInterval delay);
    void cancelResignRecheck();
    double uptimeSeconds() const;
    ClipboardPanelWindow::Events windowEvents();

    Dependencies deps_;
    ClipboardPasteTargetResolver resolver_;
    ClipboardHistoryPanelSelection selection_;
    std::unique_ptr<ClipboardPanelWindow> panel_;
    std::optional<RunningApplication> targetApplication_;
    std::shared_ptr<Cancellable> resignRecheck_;
    // Seconds of uptime at the last show; 0 before the first.
    double lastShownAt_ = 0;
    // The window's events, the observers and the recheck hold this weakly.
    std::shared_ptr<bool> liveness_ = std::make_shared<bool>(true);
    Subscription resignActiveObserver_;
    Subscription activationObserver_;
};

}  // namespace orv
