#pragma once

#include "Support/Signal.hpp"
#include "UI/SettingsWindow/OVScreen.hpp"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QScrollArea;

namespace orv {

class LocalizedBundle;
class OVSidebar;
class SettingsPageRegistry;
class SettingsWindowModel;

// The settings window's content: the sidebar, and beside it the toolbar over the scrolling page. It owns
// the page shown, picks it when the window comes on screen, switches it on Command shortcuts and on the
// requests posted on the default notification centre, and builds everything below it afresh when the
// interface language changes, keeping the page.
class SettingsView : public QWidget {
public:
    struct Parts {
        SettingsWindowModel& model;
        const SettingsPageRegistry& pages;
        // Every text of the window is looked up here.
        const LocalizedBundle& texts;
        // Makes the toolbar with the window's texts; called again for every rebuild. Without one there is no
        // toolbar.
        std::function<QWidget*(const LocalizedBundle& texts)> makeToolbar = {};
    };

    // The objects behind `parts` must outlive the view.
    explicit SettingsView(Parts parts, std::optional<OVScreen> requestedInitialScreen = std::nullopt,
                          QWidget* parent = nullptr);

    OVScreen active() const { return active_; }
    // Shows the page at once, without animation; the sidebar follows.
    void setActive(OVScreen screen);

    QWidget* pageView() const { return pageView_; }
    OVSidebar* sidebar() const { return sidebar_; }

    // Told after the content was built again in a new language.
    [[nodiscard]] Subscription observeRebuild(std::function<void()> observer) {
        return rebuilt_.connect([observer = std::move(observer)] { observer(); });
    }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void showPage();
    void languageMayHaveChanged();

    Parts parts_;
    std::optional<OVScreen> requestedInitialScreen_;
    OVScreen active_;
    std::string builtLanguage_;
    QWidget* content_ = nullptr;
    OVSidebar* sidebar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* pageView_ = nullptr;
    Subscription openSettingsScreen_;
    Subscription openHotkeysScreen_;
    Subscription language_;
    Signal<> rebuilt_;
};

}  // namespace orv
