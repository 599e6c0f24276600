#pragma once

#include "UI/SettingsWindow/EscapeClosableWindow.hpp"
#include "UI/SettingsWindow/SettingsView.hpp"

namespace orv {

// The settings window: at least 920 × 640, titled in the interface language, closed by Escape and kept
// when closed, so the page shown survives closing and reopening.
class SettingsWindow : public EscapeClosableWindow {
public:
    explicit SettingsWindow(SettingsView::Parts parts, std::optional<OVScreen> requestedInitialScreen = std::nullopt,
                            QWidget* parent = nullptr);

    SettingsView* view() const { return view_; }

private:
    void applyTitle();

    const LocalizedBundle& texts_;
    SettingsView* view_;
    Subscription rebuilt_;
};

}  // namespace orv
