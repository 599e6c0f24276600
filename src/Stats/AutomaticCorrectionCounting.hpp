#pragma once

#include "Stats/CorrectionImpactSnapshot.hpp"

namespace orv {

// What the correction engine does to the statistics around one automatic replacement: count it when the
// replacement is planned, take the count back when it fails, and publish a fresh snapshot after either.
class AutomaticCorrectionCounting {
public:
    virtual ~AutomaticCorrectionCounting() = default;

    virtual void countAutomaticCorrection() = 0;
    // Never takes a count below 0.
    virtual void withdrawAutomaticCorrection() = 0;
    virtual CorrectionImpactSnapshot impactSnapshot() = 0;
};

}  // namespace orv
