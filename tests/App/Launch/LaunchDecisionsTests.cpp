#include "App/Launch/CrashReporterOptions.hpp"
#include "App/Launch/UpdateConfiguration.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

TEST(CrashReporterOptions, EnvironmentNameAndDebugOutputFromTheProcessEnvironment) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* name;
        bool debug;
    };
    const Case cases[] = {
        {{}, "production", false},
        {{{"CRASH_REPORTER_ENVIRONMENT", "staging"}}, "staging", false},
        {{{"CRASH_REPORTER_ENVIRONMENT", "staging"}, {"ORVELANDIS_ENVIRONMENT", "beta"}}, "beta", false},
        {{{"ORVELANDIS_ENVIRONMENT", ""}, {"CRASH_REPORTER_ENVIRONMENT", "staging"}}, "", false},
        {{{"ORVELANDIS_CRASH_DEBUG", "1"}}, "production", true},
        {{{"ORVELANDIS_CRASH_DEBUG", "true"}}, "production", false},
        {{{"ORVELANDIS_CRASH_DEBUG", "yes"}}, "production", false},
        {{{"ORVELANDIS_CRASH_DEBUG", "0"}}, "production", false},
        {{{"ORVELANDIS_CRASH_DEBUG", " 1"}}, "production", false},
    };
    for (const Case& c : cases) {
        const CrashReporterOptions options = CrashReporterOptions::forEnvironment(c.environment);
        EXPECT_EQ(options, (CrashReporterOptions{.environment = c.name, .debug = c.debug})) << c.name;
    }
}

TEST(UpdateConfiguration, OnlyTheOwnFeedWithAUsableKeyIsConfigured) {
    const std::string feed(UpdateConfiguration::kFeedURL);
    const std::string feedKey(UpdateConfiguration::kFeedURLKey);
    const std::string keyKey(UpdateConfiguration::kPublicKeyKey);
    // 32, 31 and 33 bytes.
    const std::string key = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
    const std::string shortKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg==";
    const std::string longKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8g";
    struct Case {
        const char* label;
        PropertyListValue::Dictionary info;
        bool configured;
    };
    const Case cases[] = {
        {"own feed, good key", {{feedKey, feed}, {keyKey, key}}, true},
        {"nothing", {}, false},
        {"no feed", {{keyKey, key}}, false},
        {"no key", {{feedKey, feed}}, false},
        {"another feed", {{feedKey, feed + "?beta"}, {keyKey, key}}, false},
        {"feed of another type", {{feedKey, PropertyListValue::Data{1, 2}}, {keyKey, key}}, false},
        {"placeholder key",
         {{feedKey, feed}, {keyKey, std::string(UpdateConfiguration::kPlaceholderPublicKey)}},
         false},
        {"31-byte key", {{feedKey, feed}, {keyKey, shortKey}}, false},
        {"33-byte key", {{feedKey, feed}, {keyKey, longKey}}, false},
        {"key not base64", {{feedKey, feed}, {keyKey, "not base64 at all!"}}, false},
        {"key of another type", {{feedKey, feed}, {keyKey, 32}}, false},
    };
    for (const Case& c : cases) {
        for (bool startsUpdater : {true, false}) {
            const UpdateConfiguration configuration(c.info, startsUpdater);
            EXPECT_EQ(configuration.isConfigured(), c.configured) << c.label;
            // Under a test host a good list still starts nothing.
            EXPECT_EQ(configuration.wouldStartUpdater(), c.configured && startsUpdater) << c.label;
        }
    }
}

}  // namespace
}  // namespace orv
