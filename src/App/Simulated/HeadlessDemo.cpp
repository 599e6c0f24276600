#include "App/Simulated/HeadlessDemo.hpp"

#include "App/Simulated/TypedKeyRouting.hpp"
#include "Support/Unicode.hpp"

#include <ostream>
#include <utility>

namespace orv {

namespace {

std::string placeName(SimulatedScene::Place place) {
    switch (place) {
        case SimulatedScene::Place::note: return "the notes";
        case SimulatedScene::Place::password: return "the password field";
        case SimulatedScene::Place::terminal: return "the terminal";
    }
    return "";
}

// A password is never printed, only how long it is.
std::string shown(SimulatedScene::Place place, const std::string& text) {
    if (place != SimulatedScene::Place::password) {
        return "\"" + text + "\"";
    }
    std::string dots;
    for (std::size_t count = unicode::graphemes(text).size(); count > 0; --count) {
        dots += "\u2022";
    }
    return dots;
}

std::string inputSourceName(SimInputSource source) {
    switch (source) {
        case SimInputSource::us: return "English (US)";
        case SimInputSource::russian: return "Russian";
        case SimInputSource::ukrainian: return "Ukrainian";
    }
    return "unknown";
}

}  // namespace

std::vector<HeadlessDemo::Line> HeadlessDemo::sampleLines() {
    using Place = SimulatedScene::Place;
    return {
        {Place::note, "ghbdtn vbh ", "a Russian line typed on the US layout"},
        {Place::note, "hello world ", "an English line typed on the Russian layout"},
        {Place::password, "ghbdtn", "left alone: a password field"},
        {Place::terminal, "ghbdtn ", "left alone: correction is off in terminals by default"},
    };
}

HeadlessDemo::HeadlessDemo(SimDesktop& desktop, SimulatedScene& scene, MainQueue& mainQueue, std::ostream& out)
    : desktop_(desktop), scene_(scene), mainQueue_(mainQueue), out_(out) {}

void HeadlessDemo::run(std::vector<Line> lines, std::function<void()> finished) {
    lines_ = std::move(lines);
    finished_ = std::move(finished);
    line_ = 0;
    key_ = 0;
    keys_.clear();
    mainQueue_.async([this] { typeNextKey(); });
}

void HeadlessDemo::typeNextKey() {
    while (key_ == keys_.size()) {
        if (line_ == lines_.size()) {
            mainQueue_.asyncAfter(kSettleTime, [this] {
                print();
                finished_();
            });
            return;
        }
        const Line& line = lines_[line_++];
        scene_.focus(line.place);
        keys_ = unicode::graphemes(line.usKeys);
        key_ = 0;
    }
    routeTypedKey(desktop_, TypedKey{.usKey = keys_[key_++]});
    mainQueue_.asyncAfter(kKeyInterval, [this] { typeNextKey(); });
}

void HeadlessDemo::print() {
    out_ << "Typed key by key on a US keyboard, one key every " << static_cast<int>(kKeyInterval * 1000) << " ms:\n";
    for (const Line& line : lines_) {
        out_ << "  in " << placeName(line.place) << ": " << shown(line.place, line.usKeys) << " (" << line.description
             << ")\n";
    }
    // The password cannot be shown; whether it is still what was typed can.
    const auto secretNote = [this](SimulatedScene::Place place, const std::string& text) -> std::string {
        if (place != SimulatedScene::Place::password) {
            return "";
        }
        std::string typed;
        for (const Line& line : lines_) {
            if (line.place == place) {
                typed += line.usKeys;
            }
        }
        return text == typed ? " (as typed)" : " (changed)";
    };
    out_ << "What the fields hold now:\n";
    for (const SimulatedScene::Place place : SimulatedScene::kPlaces) {
        const SimTextField* field = scene_.field(place);
        const std::string text = field ? field->text : std::string();
        out_ << "  " << placeName(place) << ": " << shown(place, text) << secretNote(place, text) << "\n";
    }
    out_ << "Input source: " << inputSourceName(desktop_.keyboard.inputSource()) << "\n";
}

}  // namespace orv
