#include "Detection/TuningHarness.hpp"

#include "Support/Unicode.hpp"

#include <cstdio>

namespace orv {
namespace {

double ratio(std::int64_t part, std::int64_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

double TuningHarness::Report::precision() const { return ratio(truePositives, truePositives + falsePositives); }

double TuningHarness::Report::recall() const { return ratio(truePositives, truePositives + falseNegatives); }

double TuningHarness::Report::f1() const {
    const double p = precision();
    const double r = recall();
    return p + r == 0 ? 0.0 : 2 * p * r / (p + r);
}

std::string TuningHarness::Report::description() const {
    char figures[96];
    std::snprintf(figures, sizeof figures, "precision=%.3f recall=%.3f f1=%.3f", precision(), recall(), f1());
    return "tp=" + std::to_string(truePositives) + " fp=" + std::to_string(falsePositives) +
           " fn=" + std::to_string(falseNegatives) + " tn=" + std::to_string(trueNegatives) + " " + figures;
}

TuningHarness::Report TuningHarness::run(const std::vector<CorpusEntry>& corpus, TriggerSource trigger,
                                         SensitivityMode sensitivity,
                                         std::optional<TriggerDecision::SensitivityFloor> floor) const {
    Report report;
    for (const CorpusEntry& entry : corpus) {
        const WordCandidate candidate{TypingToken{entry.raw, 0, entry.inputLayout}, entry.bundleID, entry.inputLayout};
        const ClassifierResult result = classifier.classify(candidate);
        std::optional<std::string> prediction;
        if (TriggerDecision::accepts(result, trigger, sensitivity, floor, unicode::graphemeCount(entry.raw))) {
            prediction = std::get<ClassifierResult::Suggest>(result.value).replacement;
        }
        if (!entry.intended) {
            ++(prediction ? report.falsePositives : report.trueNegatives);
        } else if (!prediction) {
            ++report.falseNegatives;
        } else if (unicode::equalsIgnoringCase(*prediction, *entry.intended)) {
            ++report.truePositives;
        } else {
            ++report.falsePositives;
        }
    }
    return report;
}

}  // namespace orv
