#pragma once

#include "Platform/X11/RandrSession.hpp"

#include <map>
#include <utility>
#include <vector>

namespace orv::test {

// RandR as a test scripts it: the outputs it gives, each CRTC's ramps, which requests it refuses; every ramp
// and mode it was asked to set is recorded.
class ScriptedRandrSession final : public RandrSession {
public:
    std::vector<RandrOutput> shown;
    std::map<RandrXid, GammaRamps> ramps;
    bool refusesGamma = false;
    bool refusesModes = false;
    std::vector<std::pair<RandrXid, GammaRamps>> gammaWrites;
    std::vector<std::pair<RandrXid, RandrXid>> modeSwitches;

    std::vector<RandrOutput> outputs() override { return shown; }
    std::optional<GammaRamps> gamma(RandrXid crtc) override {
        const auto found = ramps.find(crtc);
        return found == ramps.end() ? std::nullopt : std::optional(found->second);
    }
    bool setGamma(RandrXid crtc, const GammaRamps& written) override {
        gammaWrites.emplace_back(crtc, written);
        if (refusesGamma || !ramps.contains(crtc)) {
            return false;
        }
        ramps[crtc] = written;
        return true;
    }
    bool setMode(const RandrOutput& output, RandrXid mode) override {
        modeSwitches.emplace_back(output.crtc, mode);
        return !refusesModes;
    }
    Subscription observeChanges(std::function<void()> changed) override { return changes.connect(std::move(changed)); }

    // As the server's events report a change.
    void change(std::vector<RandrOutput> outputs) {
        shown = std::move(outputs);
        changes.send();
    }

private:
    Signal<> changes;
};

// Ramps of `size` samples rising evenly, scaled by `peak` (0 to 1).
inline GammaRamps risingRamps(int size, double peak = 1.0) {
    GammaRamps ramps;
    for (int i = 0; i < size; ++i) {
        const auto sample = static_cast<std::uint16_t>(peak * 65535.0 * i / (size - 1) + 0.5);
        ramps.red.push_back(sample);
        ramps.green.push_back(sample);
        ramps.blue.push_back(sample);
    }
    return ramps;
}

}  // namespace orv::test
