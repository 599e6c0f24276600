#pragma once

#include "Detection/LayoutConverter.hpp"
#include "Support/Date.hpp"
#include "Vocabulary/SkipReason.hpp"

#include <optional>
#include <string>

namespace orv {

// The verdict on the last finished word, as the status menu shows it.
struct CorrectionDiagnostic {
    std::string token;
    std::optional<std::string> suggestion;
    bool shouldFix = false;
    double confidence = 0;
    double threshold = 0;
    std::optional<SkipReason> skipReason;

    bool operator==(const CorrectionDiagnostic&) const = default;
};

// The last correction that undo can reverse.
struct CorrectionSnapshot {
    std::string original;
    std::string replacement;
    std::optional<LayoutDirection> conversionDirection;
    std::optional<std::string> appendedBoundary;
    std::optional<std::string> bundleID;
    bool switchedLayout = false;
    Date createdAt;

    bool operator==(const CorrectionSnapshot&) const = default;
};

}  // namespace orv
