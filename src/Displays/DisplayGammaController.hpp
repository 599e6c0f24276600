#pragma once

#include "Platform/GammaTables.hpp"
#include "Support/MainQueue.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace orv {

// How a display's transfer table differs from its own: dimmed, warmed and inverted.
struct DisplayGammaState {
    float dimFactor = 1.0F;
    float warmth = 0.0F;
    bool inverted = false;

    bool isNeutral() const { return dimFactor >= 0.999F && warmth <= 0.001F && !inverted; }
    bool operator==(const DisplayGammaState&) const = default;
};

// A warmth within 0...1; NaN is no warmth.
float clampedWarmth(float warmth);

// Dims, warms and inverts displays through their transfer tables. Every write is the display's baseline,
// the table it had before the program touched it, transformed by its state. Any thread; one lock.
class DisplayGammaController {
public:
    DisplayGammaController(GammaTables& tables, MainQueue& mainQueue);
    DisplayGammaController(const DisplayGammaController&) = delete;
    DisplayGammaController& operator=(const DisplayGammaController&) = delete;

    void apply(DisplayId display, float dimFactor, float warmth, bool inverted);
    DisplayGammaState state(DisplayId display);
    // Captures fresh baselines and rewrites every display that is not neutral, after the displays changed.
    void reapplyAll();
    // Forgets everything and gives the displays their profiles' tables back, when anything was changed.
    void restoreAll();
    // Re-applies a second after the system wakes, once the displays have their tables back.
    void systemDidWake();

    static GammaTable transformedTable(const GammaTable& baseline, bool inverted, float dimFactor, float warmth);

private:
    // The rest runs with the lock held.
    const GammaTable* baselineTable(DisplayId display);
    std::optional<float> currentPeak(DisplayId display);
    void writeTable(DisplayId display);
    void storeAndWrite(DisplayId display, DisplayGammaState state);

    void recoverStaleDim(DisplayId display);
    void rewrite(const std::map<DisplayId, DisplayGammaState>& states);

    GammaTables& tables_;
    MainQueue& mainQueue_;
    std::mutex lock_;
    std::map<DisplayId, GammaTable> baseline_;
    std::map<DisplayId, DisplayGammaState> states_;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace orv
