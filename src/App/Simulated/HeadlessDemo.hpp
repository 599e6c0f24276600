#pragma once

#include "App/Simulated/SimulatedScene.hpp"
#include "Support/MainQueue.hpp"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace orv {

// Shows the program at work without a display: types a few lines into the simulated applications as a person
// would, key by key on the main queue, then prints what each field holds and the input source.
class HeadlessDemo {
public:
    struct Line {
        SimulatedScene::Place place;
        // The keys pressed, named by what they type on the US layout.
        std::string usKeys;
        std::string description;
    };

    // A quick typist's pace, slow enough for the fixes made while a word is still being typed.
    static constexpr TimeInterval kKeyInterval = 0.08;
    // Time for the last word's correction and its answer.
    static constexpr TimeInterval kSettleTime = 1.0;

    static std::vector<Line> sampleLines();

    // Everything given outlives the demo.
    HeadlessDemo(SimDesktop& desktop, SimulatedScene& scene, MainQueue& mainQueue, std::ostream& out);

    // Types every line, prints, then calls `finished` on the main queue.
    void run(std::vector<Line> lines, std::function<void()> finished);

private:
    void typeNextKey();
    void print();

    SimDesktop& desktop_;
    SimulatedScene& scene_;
    MainQueue& mainQueue_;
    std::ostream& out_;
    std::vector<Line> lines_;
    std::size_t line_ = 0;
    std::vector<std::string> keys_;
    std::size_t key_ = 0;
    std::function<void()> finished_;
};

}  // namespace orv
