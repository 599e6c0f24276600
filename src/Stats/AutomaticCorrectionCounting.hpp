#pragma once

namespace orv {

// What the correction engine does to the statistics around one automatic replacement: count it when the
// replacement is planned and take the count back when it fails.
class AutomaticCorrectionCounting {
public:
    virtual ~AutomaticCorrectionCounting() = default;

    virtual void countAutomaticCorrection() = 0;
    // Never takes a count below 0.
    virtual void withdrawAutomaticCorrection() = 0;
};

}  // namespace orv
