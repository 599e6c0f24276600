#include "MenuPanelGallery.hpp"

#include "App/DisplayServices.hpp"
#include "App/Simulated/SimulatedDisplayPlatform.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimDisplays.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Settings/SettingsStore.hpp"
#include "UI/MenuPanel/MenuPanelControls.hpp"
#include "UI/MenuPanel/MenuPanelView.hpp"

#include <QPainter>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace orv {
namespace {

// A controller that only reports: permissions as given, nothing to undo, and every command ignored.
class StillPanelControls final : public MenuPanelControls {
public:
    explicit StillPanelControls(bool permissionsNeeded) : needed_(permissionsNeeded) {}

    Observable<bool>& permissionsNeeded() override { return needed_; }
    Observable<std::optional<CorrectionSnapshot>>& lastReversibleCorrection() override { return reversible_; }
    void setEnabled(bool) override {}
    void toggleLanguageNow() override {}
    void fixLastWord() override {}
    void fixSelection() override {}
    void undoLastCorrection() override {}
    void toggleClipboardHistory() override {}
    void showClipboardQuickMenu() override {}

private:
    Observable<bool> needed_;
    Observable<std::optional<CorrectionSnapshot>> reversible_;
};

struct PanelSample {
    int screens = 2;
    bool permissionsNeeded = false;
    bool battery = true;
    std::function<void(SettingsStore&)> settings = [](SettingsStore&) {};
};

// The panel over a simulated desk of its own, on a dark desktop, owning everything it reads.
class PanelCanvas final : public QWidget {
public:
    PanelCanvas(const LocalizedBundle& texts, PowerSamples& power, const PanelSample& sample)
        : controls_(sample.permissionsNeeded) {
        displays_.addUsualDesk();
        for (DisplayId id = 4; id > static_cast<DisplayId>(sample.screens); --id) {
            displays_.unplug(id);
        }
        settings_.setClipboardHistoryEnabled(true);
        sample.settings(settings_);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 24, 24, 24);
        // Drawn at the panel's own size, which grows as its battery line comes in.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        panel_ = new MenuPanelView(MenuPanelView::Parts{
            .actions = {},
            .controls = controls_,
            .settings = settings_,
            .displays = services_.makeBrightnessController(texts, time_.clock(), {"MacBook Pro", "Mac15,3"}),
            .power = std::make_unique<PowerMonitor>(power.queue(), sample.battery ? power.charging() : power.desktop()),
            .texts = texts,
        });
        layout->addWidget(panel_);
        time_.settle();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        time_.settle();
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x3A, 0x4A, 0x5C)); }

private:
    SimTime time_;
    SimDisplays displays_;
    NotificationCenter notifications_;
    InMemoryUserDefaults defaults_;
    SettingsStore settings_{defaults_};
    SimulatedDisplayPlatform platform_{displays_};
    DisplayServices services_{platform_.platform(), settings_, notifications_, time_.mainQueue()};
    StillPanelControls controls_;
    MenuPanelView* panel_ = nullptr;
};

}  // namespace

std::vector<GalleryEntry> menuPanelGallery(const LocalizedBundle& texts, PowerSamples& power) {
    const auto entry = [&texts, &power](std::string name, PanelSample sample) {
        return GalleryEntry{std::move(name), QSize(), [&texts, &power, sample] {
                                return static_cast<QWidget*>(new PanelCanvas(texts, power, sample));
                            }};
    };
    return {
        entry("menu-panel-permissions-missing", {.permissionsNeeded = true}),
        entry("menu-panel-one-display", {.screens = 1, .battery = false}),
        entry("menu-panel-two-displays", {}),
        entry("menu-panel-correction-off", {.settings =
                                                [](SettingsStore& settings) {
                                                    settings.setIsEnabled(false);
                                                    settings.setAutoCorrectionEnabled(false);
                                                    settings.setLayoutSwitchTriggerRaw("off");
                                                }}),
        entry("menu-panel-dock-on", {.settings =
                                         [](SettingsStore& settings) {
                                             settings.setDockMirrorEnabled(true);
                                             settings.setDockMirrorBehaviorRaw("behindWindows");
                                             settings.setDockMirrorTargetDisplayRaw("2");
                                         }}),
    };
}

}  // namespace orv
