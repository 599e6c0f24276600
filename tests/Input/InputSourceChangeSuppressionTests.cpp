#include "Input/InputSourceChangeSuppression.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv {
namespace {

constexpr std::optional<InputSourceLanguage> kEnglishSource = InputSourceLanguage::english;
constexpr std::optional<InputSourceLanguage> kRussianSource = InputSourceLanguage::russian;
constexpr std::optional<InputSourceLanguage> kAny = std::nullopt;

TEST(InputSourceChangeSuppressionTest, ConsumesOnlyExpectedChangesBeforeTheDeadline) {
    struct Step {
        bool isExpectation;
        std::optional<InputSourceLanguage> language;
        TimeInterval at;
        bool consumed;  // for notifications
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const auto expect = [](std::optional<InputSourceLanguage> language, TimeInterval at) {
        return Step{true, language, at, false};
    };
    const auto notify = [](std::optional<InputSourceLanguage> language, TimeInterval at, bool consumed) {
        return Step{false, language, at, consumed};
    };
    const Case cases[] = {
        {"nothing expected", {notify(kRussianSource, 0, false)}},
        {"two expected, the third is the user's",
         {expect(kRussianSource, 0), expect(kRussianSource, 0.1), notify(kRussianSource, 0.15, true),
          notify(kRussianSource, 0.2, true), notify(kRussianSource, 0.22, false)}},
        {"another language is the user's and the expectation stays",
         {expect(kRussianSource, 0), notify(kEnglishSource, 0.1, false), notify(kRussianSource, 0.2, true)}},
        {"the first matching expectation is used, the older others stay",
         {expect(kEnglishSource, 0), expect(kRussianSource, 0), notify(kRussianSource, 0.1, true),
          notify(kEnglishSource, 0.1, true)}},
        {"an expectation of no language matches any, also an unknown one",
         {expect(kAny, 0), expect(kAny, 0), notify(kAny, 0.1, true), notify(kEnglishSource, 0.1, true)}},
        {"an unknown language matches no language expectation", {expect(kRussianSource, 0), notify(kAny, 0.1, false)}},
        {"the deadline is inclusive", {expect(kRussianSource, 0), notify(kRussianSource, 0.25, true)}},
        {"every expectation moves the one deadline",
         {expect(kRussianSource, 0), expect(kEnglishSource, 0.2), notify(kRussianSource, 0.4, true)}},
        {"late: every expectation is dropped",
         {expect(kRussianSource, 0), expect(kEnglishSource, 0), notify(kRussianSource, 0.3, false), expect(kAny, 0.3),
          notify(kEnglishSource, 0.31, true), notify(kEnglishSource, 0.32, false)}},
    };
    for (const Case& c : cases) {
        InputSourceChangeSuppression suppression;
        for (std::size_t index = 0; index < c.steps.size(); ++index) {
            const Step& step = c.steps[index];
            if (step.isExpectation) {
                suppression.expect(step.language, Date{step.at});
            } else {
                EXPECT_EQ(suppression.consume(step.language, Date{step.at}), step.consumed)
                    << c.name << ", step " << index;
            }
        }
    }
}

}  // namespace
}  // namespace orv
