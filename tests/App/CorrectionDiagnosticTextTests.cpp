#include "App/CorrectionDiagnosticText.hpp"
#include "Platform/Foundation/Bundle.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Settings/SystemLanguages.hpp"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CorrectionDiagnosticText, SummaryLines) {
    InMemoryUserDefaults defaults;
    const LocalizedBundle english(Bundle::main(), defaults, [] { return SystemLanguages{{"en"}, "en_US"}; });
    const struct {
        CorrectionDiagnostic diagnostic;
        const char* expected;
    } cases[] = {
        {{"ghbdtn", "привет", true, 0.97, 0.85, std::nullopt}, "ghbdtn -> привет · 97%"},
        {{"ntcn", "тест", false, 0.624, 0.85, std::nullopt}, "ntcn -> тест · 62% < 85%"},
        {{"ntcn", "тест", false, 0.625, 0.85, std::nullopt}, "ntcn -> тест · 63% < 85%"},
        {{"hello", std::nullopt, false, 0.1, 0.85, std::nullopt}, "hello: no fix · 10% < 85%"},
        // A word kept as it is, held against no threshold.
        {{"понял", std::nullopt, false, 0, 0, std::nullopt}, "понял: no fix"},
        // Addresses and secrets are not repeated; other shapes are.
        {{"me@example.com", std::nullopt, false, 0, 0, SkipReason::emailLike}, "[email]: skipped (email)"},
        {{"http://x.y", std::nullopt, false, 0, 0, SkipReason::urlLike}, "[url]: skipped (URL)"},
        {{"Hunter2!x", std::nullopt, false, 0, 0, SkipReason::passwordLike},
         "[password-like]: skipped (password-like)"},
        {{"a.b()", std::nullopt, false, 0, 0, SkipReason::codeLike}, "a.b(): skipped (code-like)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(summaryText(c.diagnostic, english), c.expected);
    }

    defaults.set("uiLanguage", PropertyListValue(std::string("ru")));
    const CorrectionDiagnostic email{"me@example.com", std::nullopt, false, 0, 0, SkipReason::emailLike};
    const CorrectionDiagnostic digits{"a1b2", std::nullopt, false, 0, 0, SkipReason::containsDigits};
    EXPECT_EQ(summaryText(email, english), "[email]: пропущено (email)");
    EXPECT_EQ(summaryText(digits, english), "a1b2: пропущено (содержит цифры)");
}

}  // namespace
}  // namespace orv
