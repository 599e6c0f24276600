#include "UI/SettingsWindow/SettingsWindow.hpp"

#include "Settings/InterfaceBundle.hpp"

#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kMinimumWidth = 920;
constexpr int kMinimumHeight = 640;
constexpr std::string_view kTitle = "Orvelandis Settings";

}  // namespace

SettingsWindow::SettingsWindow(SettingsView::Parts parts, std::optional<OVScreen> requestedInitialScreen,
                               QWidget* parent)
    : EscapeClosableWindow(parent), texts_(parts.texts) {
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kMinimumWidth, kMinimumHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new SettingsView(std::move(parts), requestedInitialScreen, this);
    layout->addWidget(view_);
    applyTitle();
    rebuilt_ = view_->observeRebuild([this] { applyTitle(); });
    // Without a focus of its own, the window would hand focus to its first control when it becomes active,
    // which then draws its focus ring and answers Return. Tab still reaches every control.
    setFocus();
}

void SettingsWindow::applyTitle() { setWindowTitle(QString::fromStdString(texts_.localizedString(kTitle, kTitle))); }

}  // namespace orv
