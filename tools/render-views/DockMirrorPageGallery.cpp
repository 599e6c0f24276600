#include "DockMirrorPageGallery.hpp"

#include "App/Desktop/DockMirrorPageServices.hpp"
#include "UI/DockMirror/DockMirrorPage.hpp"
#include "UI/SettingsWindow/SettingsPageRegistry.hpp"

namespace orv {
namespace {

constexpr QSize kDockPageSize{760, 1500};

SimDesktop& usualDesk(SimDesktop& desktop, std::size_t screens) {
    desktop.displays.addUsualDesk();
    while (desktop.displays.all().size() > screens) {
        desktop.displays.unplug(desktop.displays.all().back().screen.id);
    }
    desktop.dock.setUpUsualDock(desktop.files);
    desktop.dock.launch(desktop.applications);
    return desktop;
}

}  // namespace

DockMirrorPageSamples::DockMirrorPageSamples(std::size_t screens, const LocalizedBundle& texts)
    : mirror_(usualDesk(desktop_, screens), {
                                                .mainQueue = time_.mainQueue(),
                                                .scheduler = time_.scheduler(),
                                                .notifications = notifications_,
                                                .workspaceNotifications = workspaceNotifications_,
                                                .distributedNotifications = distributedNotifications_,
                                                .defaults = defaults_,
                                                .texts = texts,
                                                .machine =
                                                    [] {
                                                        return MachineModel{"MacBook Pro", "Mac15,3"};
                                                    },
                                                .views = copies_,
                                                .workspace = shell_,
                                                .alerts = alerts_,
                                            }) {
    if (screens > 1) {
        settings_.setDockMirrorEnabled(true);
        settings_.setDockMirrorTileSize(56);
        settings_.setDockMirrorBackgroundOpacity(0.85);
    }
    time_.settle();
}

DockMirrorPageServices DockMirrorPageSamples::services() {
    return simulatedDockMirrorPageServices(mirror_, settings_, notifications_);
}

void registerDockMirrorSamplePage(SettingsPageRegistry& pages, DockMirrorPageSamples& samples) {
    pages.registerPage(OVScreen::dock, [&samples](const LocalizedBundle& texts) -> QWidget* {
        return new DockMirrorScreenView(texts, samples.services());
    });
}

std::vector<GalleryEntry> dockMirrorPageGallery(const LocalizedBundle& texts, DockMirrorPageSamples& oneScreen,
                                                DockMirrorPageSamples& threeScreens) {
    std::vector<GalleryEntry> entries;
    for (auto [samples, name] :
         {std::pair{&oneScreen, "dock-page-one-screen"}, std::pair{&threeScreens, "dock-page-three-screens"}}) {
        DockMirrorPageSamples& chosen = *samples;
        entries.push_back({name, kDockPageSize, [&texts, &chosen] {
                               return static_cast<QWidget*>(new DockMirrorScreenView(texts, chosen.services()));
                           }});
    }
    return entries;
}

}  // namespace orv
