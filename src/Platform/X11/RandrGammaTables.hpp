#pragma once

#include "Platform/GammaTables.hpp"
#include "Platform/X11/RandrDisplays.hpp"
#include "Platform/X11/SavedGammaRamps.hpp"

#include <map>

namespace orv {

// The displays' transfer tables as their CRTCs' gamma ramps. X has no colour profiles to go back to, and its
// ramps outlive the program, so before the program first changes a CRTC's ramps it keeps the ones it found,
// in memory and in the saved ramps, and restoring the profiles writes those back. A table read while it keeps
// them is the one it found, as the system's own is after a reconfiguration, so a change is never made over
// the program's own earlier one. Ramps a run that did not quit left saved are written back when this is made.
// Main thread only.
class RandrGammaTables final : public GammaTables {
public:
    // All three outlive the tables.
    RandrGammaTables(RandrSession& session, RandrDisplays& displays, SavedGammaRamps& saved);
    RandrGammaTables(const RandrGammaTables&) = delete;
    RandrGammaTables& operator=(const RandrGammaTables&) = delete;

    std::optional<GammaTable> readTable(DisplayId display) override;
    // A table of another length than the CRTC's ramps is not written. One that gives the CRTC back the ramps it
    // was found with leaves nothing to give back.
    void writeTable(DisplayId display, const GammaTable& table) override;
    // Writes back every CRTC's ramps as the program found them, and forgets them.
    void restoreColorProfiles() override;

private:
    void restoreLeftBehind();
    void keepOriginal(const RandrOutput& output);
    void saveOriginals();

    RandrSession& session_;
    RandrDisplays& displays_;
    SavedGammaRamps& saved_;
    // By CRTC, with the output each was found on.
    std::map<RandrXid, SavedGammaRamps::Entry> originals_;
};

}  // namespace orv
