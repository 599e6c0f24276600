#pragma once

#include "UI/Kit/OVColor.hpp"
#include "Notice/MicroFeedbackCorrectionPair.hpp"
#include "Notice/MicroFeedbackPayload.hpp"

#include <optional>

namespace orv {

// The icon's symbol colour and the disc behind it.
struct NoticeToneColors {
    KitColor tone;
    KitColor soft;

    bool operator==(const NoticeToneColors&) const = default;
};

NoticeToneColors toneColors(MicroFeedbackPayload::Tone tone);

// Only a success pulses its icon and draws its detail as the animated pair of words; any other notice
// with a correction text shows it as plain text.
bool iconPulses(MicroFeedbackPayload::Tone tone);
std::optional<MicroFeedbackCorrectionPair> animatedPair(const MicroFeedbackPayload& payload);

}  // namespace orv
