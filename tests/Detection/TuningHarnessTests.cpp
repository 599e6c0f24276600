#include "Detection/TuningHarness.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Entry = TuningHarness::CorpusEntry;
using TriggerDecision::SensitivityFloor;

// Suggests "Привет" at 0.84 for "ghbdtn" and "пока" for "gjrf"; leaves everything else alone.
TuningHarness harness() {
    ClassifierContext context;
    context.userForcePair = [](std::string_view word) -> std::optional<std::string> {
        if (word == "gjrf") {
            return "пока";
        }
        return std::nullopt;
    };
    context.layoutConvert = [](std::string_view word, Layout) {
        return word == "ghbdtn" ? std::string("Привет") : std::string(word);
    };
    context.ngramScore = [](std::string_view word, Layout) { return word == "Привет" ? 1.0 : 0.0; };
    context.dictionaryScore = [](std::string_view word, Layout) { return word == "Привет" ? 0.85 : 0.0; };
    return TuningHarness{WordClassifier(context)};
}

const std::vector<Entry> kCorpus = {
    {"ghbdtn", "привет", Layout::en, "app"},  // differs only in case: a true positive when predicted
    {"gjrf", "нет", Layout::en, "app"},       // a wrong replacement: one false positive, no false negative
    {"hello", std::nullopt, Layout::en, "app"},
    {"gjrf", std::nullopt, Layout::en, "app"},
};

TEST(TuningHarness, CountsOutcomesPerTrigger) {
    struct Case {
        TriggerSource trigger;
        SensitivityMode sensitivity;
        std::optional<SensitivityFloor> floor;
        TuningHarness::Report expected;
    };
    const Case cases[] = {
        // ghbdtn scores 0.4 * 0.85 + 0.4 * 1 + 0.15 * 1 = 0.89: enough for a boundary, accurate.
        {TriggerSource::boundary, SensitivityMode::accurate, std::nullopt, {1, 2, 0, 1}},
        {TriggerSource::manualDoubleTap, SensitivityMode::accurate, std::nullopt, {1, 2, 0, 1}},
        // Below the 0.97 an early fix needs; forced pairs pass.
        {TriggerSource::preBoundary, SensitivityMode::accurate, std::nullopt, {0, 2, 1, 1}},
        {TriggerSource::boundary, SensitivityMode::aggressive, SensitivityFloor::off(), {0, 0, 2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(harness().run(kCorpus, c.trigger, c.sensitivity, c.floor), c.expected)
            << harness().run(kCorpus, c.trigger, c.sensitivity, c.floor).description();
    }
}

TEST(TuningHarness, FiguresAndTheirLine) {
    EXPECT_EQ((TuningHarness::Report{8, 1, 2, 9}.description()),
              "tp=8 fp=1 fn=2 tn=9 precision=0.889 recall=0.800 f1=0.842");
    const TuningHarness::Report empty = harness().run({}, TriggerSource::boundary, SensitivityMode::accurate, {});
    EXPECT_EQ(empty.description(), "tp=0 fp=0 fn=0 tn=0 precision=0.000 recall=0.000 f1=0.000");
    EXPECT_EQ((TuningHarness::Report{0, 0, 5, 1}.precision()), 0.0);
}

}  // namespace
}  // namespace orv
