#pragma once

#include "Detection/TriggerDecision.hpp"
#include "Detection/WordClassifier.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Measures the classifier on a labelled corpus under one trigger and eagerness, with the same acceptance rule
// the engine applies. It is how the weights and thresholds are tuned; the program itself never runs it.
struct TuningHarness {
    struct CorpusEntry {
        std::string raw;
        std::optional<std::string> intended;  // none: the token must be left alone
        Layout inputLayout = Layout::en;
        std::string bundleID;

        bool operator==(const CorpusEntry&) const = default;
    };

    struct Report {
        std::int64_t truePositives = 0;
        std::int64_t falsePositives = 0;  // a wrong replacement counts here, not as a miss
        std::int64_t falseNegatives = 0;
        std::int64_t trueNegatives = 0;

        double precision() const;
        double recall() const;
        double f1() const;
        // "tp=8 fp=1 fn=2 tn=9 precision=0.889 recall=0.800 f1=0.842"
        std::string description() const;

        bool operator==(const Report&) const = default;
    };

    Report run(const std::vector<CorpusEntry>& corpus, TriggerSource trigger, SensitivityMode sensitivity,
               std::optional<TriggerDecision::SensitivityFloor> floor) const;

    const WordClassifier classifier;
};

}  // namespace orv
