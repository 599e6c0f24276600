#pragma once

#include <map>
#include <string>

namespace orv {

// The options a crash reporter would be started with. This build ships no crash reporter and reports to no
// service; the options are still decided here, so that one added later starts as the program means it to.
struct CrashReporterOptions {
    // Everything that could say more about the user than the crash itself stays off.
    bool sendsDefaultPersonalData = false;
    bool recordsBreadcrumbs = false;
    bool tracksSessions = false;
    bool tracksHangs = false;
    std::string environment{};
    bool debug = false;

    bool operator==(const CrashReporterOptions&) const = default;

    // The environment name is "ORVELANDIS_ENVIRONMENT", else "CRASH_REPORTER_ENVIRONMENT", else "production"
    // (a variable that is set counts even when empty); debug output is on only for "ORVELANDIS_CRASH_DEBUG=1".
    static CrashReporterOptions forEnvironment(const std::map<std::string, std::string>& environment);
};

}  // namespace orv
