#include "UI/Notice/NoticeCardRules.hpp"

#include "Support/Unicode.hpp"

namespace orv {

NoticeToneColors toneColors(MicroFeedbackPayload::Tone tone) {
    switch (tone) {
        case MicroFeedbackPayload::Tone::neutral: return {OVColor::blue, OVColor::blueSoft};
        case MicroFeedbackPayload::Tone::success: return {OVColor::green, OVColor::greenSoft};
        case MicroFeedbackPayload::Tone::warning: return {OVColor::amber, OVColor::amberSoft};
        case MicroFeedbackPayload::Tone::undo: return {OVColor::red, OVColor::redSoft};
    }
    return {OVColor::blue, OVColor::blueSoft};
}

bool iconPulses(MicroFeedbackPayload::Tone tone) {
    return tone == MicroFeedbackPayload::Tone::success;
}

std::optional<MicroFeedbackCorrectionPair> animatedPair(const MicroFeedbackPayload& payload) {
    if (payload.tone != MicroFeedbackPayload::Tone::success || !payload.correction ||
        unicode::trimmed(payload.correction->original).empty() ||
        unicode::trimmed(payload.correction->replacement).empty()) {
        return std::nullopt;
    }
    return payload.correction;
}

}  // namespace orv
