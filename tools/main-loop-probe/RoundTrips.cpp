#include "tools/main-loop-probe/RoundTrips.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace orv::tools {
namespace {

double milliseconds(std::chrono::microseconds time) {
    return static_cast<double>(time.count()) / 1000.0;
}

}  // namespace

std::string summarize(RoundTrips trips, std::chrono::milliseconds slow) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1);
    text << "pings " << trips.answered.size() + trips.unanswered << ", unanswered " << trips.unanswered;
    if (trips.answered.empty()) {
        text << "\n";
        return text.str();
    }
    std::ranges::sort(trips.answered);
    const auto at = [&trips](double share) {
        return milliseconds(
            trips.answered[static_cast<std::size_t>(share * static_cast<double>(trips.answered.size() - 1))]);
    };
    const auto slower = std::ranges::count_if(trips.answered, [slow](auto time) { return time > slow; });
    text << "; round trip ms: median " << at(0.5) << ", p90 " << at(0.9) << ", p99 " << at(0.99) << ", longest "
         << milliseconds(trips.answered.back()) << "; over " << slow.count() << " ms: " << slower << "\n";
    return text.str();
}

}  // namespace orv::tools
