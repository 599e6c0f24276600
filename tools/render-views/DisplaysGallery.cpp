#include "DisplaysGallery.hpp"

#include "UI/Displays/BrightnessDisplayRow.hpp"
#include "UI/Displays/BrightnessPage.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

#include <QVBoxLayout>

namespace orv {
namespace {

constexpr DisplayId kPanel = 1;
constexpr DisplayId kStudio = 2;
constexpr DisplayId kOffice = 3;

using Display = DisplayBrightnessController::Display;

Display sampleDisplay(DisplayId id, std::string name, bool builtin, bool controllable, float value, bool known,
                      float maxBoost, float headroom) {
    Display display;
    display.id = id;
    display.name = std::move(name);
    display.isBuiltin = builtin;
    display.controllable = controllable;
    display.value = value;
    display.brightnessKnown = known;
    display.canBoost = maxBoost > 0;
    display.maxBoost = maxBoost;
    display.liveHeadroom = headroom;
    return display;
}

// A display row on its own, with the display list it writes to.
class LoneRow : public QWidget {
public:
    LoneRow(const LocalizedBundle& texts, DisplaysSamples& samples, const Display& display)
        : controller_(samples.makeController(texts)) {
        samples.settle();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new BrightnessDisplayRow(texts, *controller_, samples.visualModes(), display));
        layout->addStretch(1);
    }

private:
    std::unique_ptr<DisplayBrightnessController> controller_;
};

}  // namespace

DisplaysSamples::DisplaysSamples() {
    displays_.addUsualDesk();
    displays_.unplug(4);
    settings_.setEdrBoostEnabled(true);
    services_.visualModes().setVisualMode(kStudio, 0.35F, false);
    time_.settle();
}

std::unique_ptr<DisplayBrightnessController> DisplaysSamples::makeController(const LocalizedBundle& texts) {
    return services_.makeBrightnessController(texts, time_.clock(), {"MacBook Pro", "Mac15,3"});
}

void registerBrightnessPage(SettingsPageRegistry& pages, DisplaysSamples& samples) {
    pages.registerPage(OVScreen::brightness, [&samples](const LocalizedBundle& texts) -> QWidget* {
        auto* page = new BrightnessScreenView(texts, samples.makeController(texts), samples.visualModes(),
                                              samples.settings(), true);
        samples.settle();
        return page;
    });
}

std::vector<GalleryEntry> displaysGallery(const LocalizedBundle& texts, DisplaysSamples& samples) {
    const auto page = [&texts, &samples](bool detected) {
        return [&texts, &samples, detected] {
            auto* view = new BrightnessScreenView(texts, samples.makeController(texts), samples.visualModes(),
                                                  samples.settings(), true);
            if (detected) {
                samples.settle();
            }
            return static_cast<QWidget*>(view);
        };
    };
    const auto displayRow = [&texts, &samples](Display display) {
        return [&texts, &samples, display] { return static_cast<QWidget*>(new LoneRow(texts, samples, display)); };
    };
    const QSize rowSize(560, 340);
    const std::string macBook = texts.localizedString("MacBook display");
    const std::string external = texts.localizedString("External display");
    return {
        {"brightness-page-detecting", QSize(640, 220), page(false)},
        {"brightness-page", QSize(640, 1100), page(true)},
        {"brightness-page-narrow", QSize(420, 1300), page(true)},
        {"display-row-builtin-boosted", rowSize,
         displayRow(sampleDisplay(kPanel, macBook, true, true, 1.5F, true, 1.0F, 1.04F))},
        {"display-row-external", rowSize,
         displayRow(sampleDisplay(kStudio, external + " · Studio 27", false, true, 0.7F, true, 0.0F, 1.0F))},
        {"display-row-external-unreadable", rowSize,
         displayRow(sampleDisplay(kOffice, external + " · Office 24", false, true, 0.5F, false, 0.0F, 1.0F))},
        {"display-row-no-ddc", rowSize,
         displayRow(sampleDisplay(kOffice, external + " · Office 24", false, false, 0.5F, false, 0.0F, 1.0F))},
    };
}

}  // namespace orv
