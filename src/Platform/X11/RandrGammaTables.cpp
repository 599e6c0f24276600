#include "Platform/X11/RandrGammaTables.hpp"

#include "Support/Log.hpp"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr float kFullScale = 65535.0F;

const Log& gammaLog() {
    static const Log log("com.orvelandis.menubar", "gamma");
    return log;
}

std::vector<float> samples(const std::vector<std::uint16_t>& ramp) {
    std::vector<float> table;
    std::ranges::transform(ramp, std::back_inserter(table),
                           [](std::uint16_t sample) { return static_cast<float>(sample) / kFullScale; });
    return table;
}

std::vector<std::uint16_t> ramp(const std::vector<float>& table) {
    std::vector<std::uint16_t> samples;
    std::ranges::transform(table, std::back_inserter(samples), [](float sample) {
        const float clamped = std::isnan(sample) ? 0.0F : std::clamp(sample, 0.0F, 1.0F);
        return static_cast<std::uint16_t>(std::lround(clamped * kFullScale));
    });
    return samples;
}

bool fits(const GammaTable& table, int size) {
    const auto length = static_cast<std::size_t>(size);
    return size > 0 && table.red.size() == length && table.green.size() == length && table.blue.size() == length;
}

}  // namespace

RandrGammaTables::RandrGammaTables(RandrSession& session, RandrDisplays& displays, SavedGammaRamps& saved)
    : session_(session), displays_(displays), saved_(saved) {
    restoreLeftBehind();
}

std::optional<GammaTable> RandrGammaTables::readTable(DisplayId display) {
    const std::optional<RandrOutput> output = displays_.output(display);
    if (!output || output->gammaSize <= 0) {
        return std::nullopt;
    }
    const auto kept = originals_.find(output->crtc);
    const std::optional<GammaRamps> ramps =
        kept != originals_.end() ? kept->second.ramps : session_.gamma(output->crtc);
    if (!ramps) {
        return std::nullopt;
    }
    return GammaTable{samples(ramps->red), samples(ramps->green), samples(ramps->blue)};
}

void RandrGammaTables::writeTable(DisplayId display, const GammaTable& table) {
    const std::optional<RandrOutput> output = displays_.output(display);
    if (!output || !fits(table, output->gammaSize)) {
        return;
    }
    const GammaRamps ramps{ramp(table.red), ramp(table.green), ramp(table.blue)};
    if (const auto kept = originals_.find(output->crtc); kept != originals_.end() && kept->second.ramps == ramps) {
        // Back as they were found: nothing of the program's is left on them to give back.
        if (session_.setGamma(output->crtc, ramps)) {
            originals_.erase(kept);
            saveOriginals();
        }
        return;
    }
    keepOriginal(*output);
    // Ramps that could not be kept are never changed: nothing could give them back.
    if (originals_.contains(output->crtc)) {
        session_.setGamma(output->crtc, ramps);
    }
}

void RandrGammaTables::restoreColorProfiles() {
    for (const auto& [crtc, original] : originals_) {
        session_.setGamma(crtc, original.ramps);
    }
    originals_.clear();
    saved_.clear();
}

void RandrGammaTables::keepOriginal(const RandrOutput& output) {
    if (originals_.contains(output.crtc)) {
        return;
    }
    std::optional<GammaRamps> found = session_.gamma(output.crtc);
    if (!found) {
        return;
    }
    originals_.emplace(output.crtc, SavedGammaRamps::Entry{output.name, std::move(*found)});
    saveOriginals();
}

void RandrGammaTables::saveOriginals() {
    if (originals_.empty()) {
        saved_.clear();
        return;
    }
    std::vector<SavedGammaRamps::Entry> entries;
    for (const auto& [crtc, original] : originals_) {
        entries.push_back(original);
    }
    saved_.store(entries);
}

void RandrGammaTables::restoreLeftBehind() {
    const std::vector<SavedGammaRamps::Entry> entries = saved_.load();
    if (entries.empty()) {
        return;
    }
    const std::vector<RandrOutput> outputs = displays_.outputs();
    for (const SavedGammaRamps::Entry& entry : entries) {
        // An output that is gone has nothing of the program's left on it.
        const auto output = std::ranges::find(outputs, entry.output, &RandrOutput::name);
        if (output != outputs.end() && session_.setGamma(output->crtc, entry.ramps)) {
            gammaLog().notice("gave {} back the gamma ramps an earlier run that did not quit left changed",
                              logPublic(entry.output));
        }
    }
    saved_.clear();
}

}  // namespace orv
