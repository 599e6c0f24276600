#include "StatusMenuGallery.hpp"

#include "DockMirror/DockMirrorUnavailable.hpp"
#include "UI/StatusMenu/MenuSymbol.hpp"
#include "UI/StatusMenu/StatusFallbackPanel.hpp"

#include <QHBoxLayout>

namespace orv {

std::vector<DockDisplayChoice> StatusMenuSamples::TwoScreens::displayChoices() const {
    return {{1, "Built-in Retina Display"}, {2, "Office Monitor"}};
}

StatusMenuFiller& StatusMenuSamples::filler(const LocalizedBundle& texts) {
    if (!filler_) {
        filler_ = std::make_unique<StatusMenuFiller>(StatusMenuFiller::Parts{
            settings_, profiles_, texts, commands_, [this] { return state_; }, onXSession_ ? nullptr : &dock_,
            StatusMenuFiller::Displays{displays_, [this] { return machine_; }, [] { return 0.0; },
                                       [this] { return power_; }},
            onXSession_ ? kDockMirrorUnavailableMenuLine : std::string_view()});
    }
    return *filler_;
}

StatusMenuSamples::StatusMenuSamples(StatusMenuDisplays& displays, StatusMenuMachine machine, PowerSnapshot power)
    : StatusMenuSamples(displays, std::move(machine), std::move(power), true) {}

StatusMenuSamples::StatusMenuSamples(StatusMenuDisplays& displays, StatusMenuMachine machine, PowerSnapshot power,
                                     bool onXSession)
    : displays_(displays), machine_(std::move(machine)), power_(std::move(power)), onXSession_(onXSession) {
    settings_.setClipboardHistoryEnabled(true);
    settings_.setDockMirrorBehaviorRaw("autoHide");
    state_ = StatusMenuState{.permissionsNeeded = !onXSession,
                             .hotkeyRegistrationErrors = {HotkeyRegistrar::kHotkeyExists},
                             .diagnosticSummary = "ghbdtn -> привет · 97%",
                             .hasReversibleCorrection = true,
                             .frontmostBundleID = "com.apple.Notes",
                             .canCheckForUpdates = false};
}

StatusMenuSamples::StatusMenuSamples()
    : StatusMenuSamples(simulatedDisplays_, {"MacBook Air", "Mac14,2", "MacBook Air"},
                        PowerSnapshot{.isBatteryPresent = true,
                                      .percentage = 64,
                                      .state = ChargeState::discharging,
                                      .powerWatts = 11.6,
                                      .timeToEmptyMinutes = 248},
                        false) {
    simulatedDisplays_.displays = {
        {{1, "Built-in Retina Display", true, true},
         true,
         0.72F,
         {{1512, 982, 3024, 1964, 120}, {1710, 1112, 3420, 2224, 120}},
         StatusMenuDisplayMode{1512, 982, 3024, 1964, 120}},
        {{2, "Office Monitor", false, false},
         false,
         std::nullopt,
         {{2560, 1440, 2560, 1440, 60}},
         StatusMenuDisplayMode{2560, 1440, 2560, 1440, 60}},
    };
    simulatedDisplays_.mainDisplay = 1;
}

GalleryEntry statusMenuEntry(std::string name, const LocalizedBundle& texts, StatusMenuSamples& samples) {
    return {std::move(name), QSize(720, 700), [&texts, &samples] {
                auto* view = new QMenu;
                samples.filler(texts).fill(*view);
                // As it pops up: at its own size, not stretched to the canvas.
                view->setFixedSize(view->sizeHint());
                return static_cast<QWidget*>(view);
            }};
}

std::vector<GalleryEntry> statusMenuGallery(const LocalizedBundle& texts, StatusMenuSamples& samples) {
    const auto panels = [] {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setSpacing(12);
        const QIcon image = menuSymbolIcon("keyboard", Qt::black);
        const QColor label = row->palette().color(QPalette::WindowText);
        QColor secondary = label;
        secondary.setAlphaF(0.55F);
        QColor highlight = label;
        highlight.setAlphaF(0.15F);
        for (const auto& [tint, highlighted] : {std::pair{label, false}, {secondary, false}, {label, true}}) {
            auto* panel = new StatusFallbackPanel(1, image, [](StatusFallbackPanel&, auto, auto, double) {});
            panel->setTint(tint);
            panel->setHighlightFillColor(highlight);
            panel->setShowsMenuBarHighlight(highlighted);
            panel->setFixedSize(30, 24);
            layout->addWidget(panel);
        }
        layout->addStretch(1);
        return row;
    };
    return {
        statusMenuEntry("status-menu", texts, samples),
        {"status-fallback-panels", QSize(200, 80), panels},
    };
}

}  // namespace orv
