#pragma once

#include "App/ClipboardHistoryControls.hpp"
#include "App/MenuBarController.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPresenter.hpp"
#include "UI/ClipboardPanel/ClipboardQuickMenuPresenter.hpp"
#include "UI/ClipboardPanel/ClipboardStorePanelHistory.hpp"

#include <functional>
#include <memory>

namespace orv {

// The clipboard history's panel and quick menu on this desktop: the presenter over the program's history
// store, its window made with Qt, and the quick menu when the build has one. Main thread only.
class DesktopClipboardPanels final : public ClipboardHistoryPanels {
public:
    struct Parts {
        ClipboardHistoryStore& store;
        SettingsStore& settings;
        const LocalizedBundle& texts;
        // The same system services the controller runs on.
        const MenuBarController::Platform& platform;
        const ApplicationProcess& ownProcess;
        // Whether the panel may open now; a refused opening beeps.
        std::function<bool()> mayShow;
    };

    // Everything given outlives the panels. While the history is on, the panel is prepared a moment later, once
    // the program is idle, so that its first opening is as quick as the later ones.
    explicit DesktopClipboardPanels(Parts parts);
    ~DesktopClipboardPanels() override;

    bool isPanelVisible() const override { return presenter_.isPanelVisible(); }
    bool isPanelKey() const override { return presenter_.isPanelKey(); }
    bool clearSearchIfVisible() override { return presenter_.clearSearchIfVisible(); }
    void showPanel() override { presenter_.show(); }
    void dismissPanel() override { presenter_.dismiss(); }
    void captureQuickMenuTarget() override { quickMenu_.captureTarget(); }
    void popUpQuickMenu() override { quickMenu_.popUp(); }

    ClipboardHistoryPresenter& presenter() { return presenter_; }

private:
    class Desktop;

    ClipboardStorePanelHistory history_;
    const LocalizedBundle& texts_;
    std::unique_ptr<Desktop> desktop_;
    ClipboardHistoryPresenter presenter_;
    // The panel's preparation, a moment after start.
    std::shared_ptr<Cancellable> preparation_;
    // Pastes into the application the panel would: both remember the last one through the same resolver.
    ClipboardQuickMenuPresenter quickMenu_;
};

}  // namespace orv
