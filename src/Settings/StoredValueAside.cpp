#include "Settings/StoredValueAside.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Clock.hpp"
#include "Support/Log.hpp"

#include <cmath>
#include <ctime>

namespace orv {
namespace {

std::string utcStamp(Date date) {
    const double seconds = std::floor(date.timeIntervalSince1970());
    std::tm parts{};
    const auto time = std::isfinite(seconds) && std::fabs(seconds) < 1.0e15 ? static_cast<std::time_t>(seconds) : 0;
    ::gmtime_r(&time, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return std::string(text, length);
}

}  // namespace

std::optional<std::string> keepStoredValueAside(UserDefaults& defaults, std::string_view key, std::string_view problem,
                                                Date now) {
    std::optional<PropertyListValue> value = defaults.object(key);
    if (!value) {
        return std::nullopt;
    }
    const std::string base = std::string(key) + ".unreadable-" + utcStamp(now);
    std::string aside = base;
    for (int attempt = 1; defaults.contains(aside); ++attempt) {
        aside = base + "-" + std::to_string(attempt);
    }
    defaults.set(aside, std::move(*value));
    Log(std::string(kBundleIdentifier), "defaults")
        .error("{} was not read whole ({}); kept it as {}", logPublic(key), logPublic(problem), logPublic(aside));
    return aside;
}

std::optional<std::string> keepStoredValueAside(UserDefaults& defaults, std::string_view key,
                                                std::string_view problem) {
    return keepStoredValueAside(defaults, key, problem, SystemClock().now());
}

void keepUnreadValueAside(UserDefaults& defaults, std::string_view key, const std::optional<std::string>& problem) {
    if (problem) {
        keepStoredValueAside(defaults, key, *problem);
    }
}

}  // namespace orv
