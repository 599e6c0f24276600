#pragma once

#include "Notice/MicroFeedbackCorrectionPair.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class LocalizedBundle;

// A number no other notice of this process has; the card is identified by it, so a notice with a new id
// plays its entrance again while a fixed notice shown twice keeps its own.
std::uint64_t nextNoticeId();

// The content of one on-screen notice. Title and detail are English texts that double as string-table keys.
struct MicroFeedbackPayload {
    enum class Tone : std::uint8_t { neutral, success, warning, undo };
    // The setting that must be on for the notice to be shown.
    enum class NotificationGate : std::uint8_t { always, routineCorrection, layoutSwitch };

    std::uint64_t id = nextNoticeId();
    std::string title{};
    std::string detail{};
    std::string symbol{};
    Tone tone = Tone::neutral;
    NotificationGate notificationGate = NotificationGate::always;
    // The words of a correction notice, kept apart from the detail that shows them.
    std::optional<MicroFeedbackCorrectionPair> correction{};

    bool operator==(const MicroFeedbackPayload&) const = default;

    static MicroFeedbackPayload autoCorrected(std::string_view original, std::string_view replacement);
    // The "will not be suggested again" part is looked up once, in the language chosen now.
    static MicroFeedbackPayload undone(std::string_view original, std::string_view replacement,
                                       const LocalizedBundle& texts);
    static MicroFeedbackPayload sent(std::string_view title, const std::optional<std::string>& original,
                                     const std::optional<std::string>& replacement);
    // Built once and shown again and again with the same id.
    static const MicroFeedbackPayload& languageSwitched();
    static const MicroFeedbackPayload& nothingToUndo();
};

}  // namespace orv
