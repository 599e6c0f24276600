#pragma once

#include "Platform/Sim/SimDesktop.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace orv {

// What a person finds on the simulated desktop: a notes application with a note and a password field, and
// a terminal, which the built-in rules keep correction away from.
class SimulatedScene {
public:
    enum class Place { note, password, terminal };
    static constexpr std::array<Place, 3> kPlaces{Place::note, Place::password, Place::terminal};

    static constexpr const char* kNotes = "com.example.notes";
    static constexpr const char* kTerminal = "com.apple.Terminal";

    // Starts both applications; the note is in front with the focus, the keyboard on the US layout.
    explicit SimulatedScene(SimDesktop& desktop);

    // Brings the place's application to the front and gives the place the focus.
    void focus(Place place);
    Place focused() const { return focused_; }
    // None only once something else closed the application.
    const SimTextField* field(Place place) const;

private:
    struct Location {
        std::string bundleIdentifier;
        std::uint64_t identity = 0;
    };

    const Location& location(Place place) const { return locations_[static_cast<std::size_t>(place)]; }

    SimDesktop& desktop_;
    std::array<Location, 3> locations_;
    Place focused_ = Place::note;
};

}  // namespace orv
