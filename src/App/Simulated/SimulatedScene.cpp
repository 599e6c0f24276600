#include "App/Simulated/SimulatedScene.hpp"

namespace orv {

SimulatedScene::SimulatedScene(SimDesktop& desktop) : desktop_(desktop) {
    SimApplication& terminal = desktop.applications.activate(kTerminal);
    terminal.localizedName = "Terminal";
    locations_[static_cast<std::size_t>(Place::terminal)] = {kTerminal, terminal.moveFocus().identity};

    SimApplication& notes = desktop.applications.activate(kNotes);
    notes.localizedName = "Notes";
    SimTextField password;
    password.secure = true;
    locations_[static_cast<std::size_t>(Place::password)] = {kNotes, notes.moveFocus(std::move(password)).identity};
    locations_[static_cast<std::size_t>(Place::note)] = {kNotes, notes.moveFocus().identity};
    desktop.keyboard.selectLayout(SimInputSource::us);
}

void SimulatedScene::focus(Place place) {
    const Location& where = location(place);
    desktop_.applications.activate(where.bundleIdentifier).refocus(where.identity);
    focused_ = place;
}

const SimTextField* SimulatedScene::field(Place place) const {
    const Location& where = location(place);
    SimApplication* application = desktop_.applications.find(where.bundleIdentifier);
    return application ? application->field(where.identity) : nullptr;
}

}  // namespace orv
