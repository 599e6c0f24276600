#include "AppGallery.hpp"

#include "App/Desktop/SimulatedDesktopWindow.hpp"

namespace orv {

AppSamples::AppSamples(UserDefaults& defaults)
    : program_(queue_, defaults, DesktopApplication::UserFiles::leftAlone) {
    SimDesktop& desktop = program_.desktop();
    desktop.applications.focusedField()->setValue("привет мир ");
    desktop.keyboard.selectLayout(SimInputSource::russian);
    program_.permissions().grantBoth();
}

std::vector<GalleryEntry> appGallery(UserDefaults& defaults, std::optional<AppSamples>& samples) {
    return {
        {"simulated-desktop", QSize(600, 420),
         [&defaults, &samples] {
             if (!samples) {
                 samples.emplace(defaults);
             }
             DesktopApplication& program = samples->program();
             return static_cast<QWidget*>(new SimulatedDesktopWindow(program.desktop(), program.scene(),
                                                                     program.permissions(), program.texts()));
         }},
    };
}

}  // namespace orv
