// Opening the menu-bar panel on the offscreen platform: its content built over a MacBook's panel and a monitor
// of the simulated desktop with a charging battery, shown (the battery read, the displays listed) and painted.

#include "App/DisplayServices.hpp"
#include "App/Simulated/SimulatedDisplayPlatform.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Sim/SimTime.hpp"
#include "Power/PowerSupplyTree.hpp"
#include "UI/Kit/KitApplication.hpp"
#include "UI/MenuPanel/MenuPanelControls.hpp"
#include "UI/MenuPanel/MenuPanelView.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orv;

class IdleControls final : public MenuPanelControls {
public:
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
    Observable<bool> needed_{false};
    Observable<std::optional<CorrectionSnapshot>> reversible_;
};

struct PanelDesk {
    PanelDesk() {
        displays.addUsualDesk();
        displays.unplug(4);
        displays.unplug(3);
    }

    std::unique_ptr<MenuPanelView> open() {
        auto view = std::make_unique<MenuPanelView>(MenuPanelView::Parts{
            .actions = {},
            .controls = controls,
            .settings = settings,
            .displays = services.makeBrightnessController(englishTexts(), time.clock(), {"MacBook Pro", "Mac15,3"}),
            .power = std::make_unique<PowerMonitor>(time.mainQueue(), power),
            .texts = englishTexts(),
        });
        view->show();
        time.settle();
        view->repaint();
        return view;
    }

    bool applicationReady = (ensureKitApplication(), true);
    SimTime time;
    SimDisplays displays;
    NotificationCenter notifications;
    InMemoryUserDefaults defaults;
    SettingsStore settings{defaults};
    SimulatedDisplayPlatform platform{displays};
    DisplayServices services{platform.platform(), settings, notifications, time.mainQueue()};
    IdleControls controls;
    PowerSupplyTree power{std::filesystem::path(ORV_POWER_FIXTURES) / "charging"};
};

PanelDesk& desk() {
    static PanelDesk* shared = new PanelDesk;
    return *shared;
}

void close(std::unique_ptr<MenuPanelView> view) {
    view.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The first opening: the panel built, shown and drawn.
void openMenuPanel(benchmark::State& state) {
    PanelDesk& panel = desk();
    close(panel.open());
    for (auto _ : state) {
        auto view = panel.open();
        state.PauseTiming();
        close(std::move(view));
        state.ResumeTiming();
    }
}
BENCHMARK(openMenuPanel)->Unit(benchmark::kMillisecond);

// Every later opening: the kept panel shown again, its battery and displays read anew, and drawn.
void reopenMenuPanel(benchmark::State& state) {
    PanelDesk& panel = desk();
    auto view = panel.open();
    for (auto _ : state) {
        state.PauseTiming();
        view->hide();
        state.ResumeTiming();
        view->show();
        panel.time.settle();
        view->repaint();
    }
    close(std::move(view));
}
BENCHMARK(reopenMenuPanel)->Unit(benchmark::kMillisecond);

}  // namespace
