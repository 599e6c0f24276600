#include "App/Launch/CrashReporterOptions.hpp"

namespace orv {

CrashReporterOptions CrashReporterOptions::forEnvironment(const std::map<std::string, std::string>& environment) {
    CrashReporterOptions options;
    if (auto own = environment.find("ORVELANDIS_ENVIRONMENT"); own != environment.end()) {
        options.environment = own->second;
    } else if (auto generic = environment.find("CRASH_REPORTER_ENVIRONMENT"); generic != environment.end()) {
        options.environment = generic->second;
    } else {
        options.environment = "production";
    }
    auto debug = environment.find("ORVELANDIS_CRASH_DEBUG");
    options.debug = debug != environment.end() && debug->second == "1";
    return options;
}

}  // namespace orv
