#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace orv::tools {

// The round trips of a probe's pings: how long each one that came back took, and how many never came back.
struct RoundTrips {
    std::vector<std::chrono::microseconds> answered;
    std::size_t unanswered = 0;
};

// The report a person reads: counts, the median, p90, p99 and longest round trip, and how many took longer
// than `slow`.
std::string summarize(RoundTrips trips, std::chrono::milliseconds slow);

}  // namespace orv::tools
