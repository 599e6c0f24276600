#pragma once

#include "App/Desktop/MenuPanelPopover.hpp"
#include "App/Shell/AppDelegate.hpp"
#include "App/Shell/ShellSurfaces.hpp"
#include "Platform/Qt/SelectionOwnerWatcher.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Support/MainQueue.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"
#include "UI/SettingsWindow/SettingsView.hpp"
#include "UI/SettingsWindow/SettingsWindow.hpp"
#include "UI/StatusMenu/StatusFallbackPanels.hpp"

#include <QMenu>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>

namespace orv {

// The shell on this desktop: a tray icon stands for the status item, a frameless popup for the menu-bar
// panel, and the settings and onboarding windows are made on first use and kept.
class QtShellSurfaces final : public ShellSurfaces {
public:
    struct Parts {
        SettingsView::Parts settingsWindow;
        const LocalizedBundle& texts;
        MainQueue& mainQueue;
        // Fills the status menu each time it opens.
        std::function<void(QMenu&)> fillStatusMenu = {};
        // Makes the onboarding window; none in a build without one.
        std::function<std::unique_ptr<QWidget>()> makeOnboardingWindow = {};
        // Makes the menu-bar panel, once, when it first opens.
        std::function<std::unique_ptr<QWidget>()> makeMenuPanel = {};
    };

    static constexpr const char* kOnboardingTitle = "Welcome to Orvelandis";

    // The tray's picture: two arrows, one each way, legible on dark and light panels alike.
    static QIcon statusItemImage();
    // The same arrows as a shape alone, for the stand-in panels to tint.
    static QIcon statusItemTemplate();

    // The parts outlive the surfaces.
    explicit QtShellSurfaces(Parts parts);
    ~QtShellSurfaces() override;

    // The delegate hears of clicks and of the panel closing; it outlives the surfaces or is cleared first.
    void setDelegate(AppDelegate* delegate) { delegate_ = delegate; }

    bool hasStatusItem() const override { return tray_ != nullptr; }
    bool createStatusItem() override;
    void removeStatusItem() override;
    void scheduleStatusItemCheck() override;
    void tearDownFallbackPanels() override;
    bool isPopoverShown() const override;
    void showPopover() override;
    void closePopover() override;
    void popUpStatusMenu() override;
    void showSettingsWindow(const std::optional<std::string>& page) override;
    void showOnboardingWindow() override;
    void discardOnboardingWindow() override;
    void interfaceLanguageChanged() override;

    SettingsWindow* settingsWindow() const { return settingsWindow_.get(); }
    QWidget* onboardingWindow() const { return onboardingWindow_.get(); }
    MenuPanelPopover* popover() const { return popover_.get(); }

private:
    static void present(QWidget& window);
    bool statusItemVisible() const;
    QRect popoverFrame(const QSize& size) const;

    Parts parts_;
    AppDelegate* delegate_ = nullptr;
    std::unique_ptr<QSystemTrayIcon> tray_;
    // Stand in for a tray icon the desktop does not show.
    StatusFallbackPanels fallbackPanels_;
    // A tray that starts later takes the icon from the stand-ins; one that goes hands it back to them.
    SelectionOwnerWatcher trayWatcher_;
    std::unique_ptr<QMenu> statusMenu_;
    std::unique_ptr<MenuPanelPopover> popover_;
    // The panel was built in an interface language no longer chosen; it is built again at the next opening.
    bool popoverOutdated_ = false;
    // Where the status item that was clicked last is on screen, when the desktop says.
    std::optional<QRect> clickedStatusItem_;
    // Where the pointer was as the popover opened: placed again as it grows, it stays where it opened.
    QPoint openedAtPointer_;
    std::unique_ptr<SettingsWindow> settingsWindow_;
    std::unique_ptr<QWidget> onboardingWindow_;
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
