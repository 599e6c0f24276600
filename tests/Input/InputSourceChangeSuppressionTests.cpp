#include "Input/InputSourceChangeSuppression.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv {
namespace {

constexpr std::optional<InputSourceLanguage> kEnglish = InputSourceLanguage::english;
constexpr std::optional<InputSourceLanguage> kRussian = InputSourceLanguage::russian;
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
        {"nothing expected", {notify(kRussian, 0, false)}},
        {"two expected, the third is the user's",
         {expect(kRussian, 0), expect(kRussian, 0.1), notify(kRussian, 0.15, true), notify(kRussian, 0.2, true),
          notify(kRussian, 0.22, false)}},
        {"another language is the user's and the expectation stays",
         {expect(kRussian, 0), notify(kEnglish, 0.1, false), notify(kRussian, 0.2, true)}},
        {"the first matching expectation is used, the older others stay",
         {expect(kEnglish, 0), expect(kRussian, 0), notify(kRussian, 0.1, true), notify(kEnglish, 0.1, true)}},
        {"an expectation of no language matches any, also an unknown one",
         {expect(kAny, 0), expect(kAny, 0), notify(kAny, 0.1, true), notify(kEnglish, 0.1, true)}},
        {"an unknown language matches no language expectation", {expect(kRussian, 0), notify(kAny, 0.1, false)}},
        {"the deadline is inclusive", {expect(kRussian, 0), notify(kRussian, 0.25, true)}},
        {"every expectation moves the one deadline",
         {expect(kRussian, 0), expect(kEnglish, 0.2), notify(kRussian, 0.4, true)}},
        {"late: every expectation is dropped",
         {expect(kRussian, 0), expect(kEnglish, 0), notify(kRussian, 0.3, false), expect(kAny, 0.3),
          notify(kEnglish, 0.31, true), notify(kEnglish, 0.32, false)}},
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
