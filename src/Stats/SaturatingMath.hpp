#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace orv {

// The statistics add up counts for as long as the program is used and read numbers from a stored document
// that anyone could have edited; a count pinned at its limit is wrong by far less than one that wrapped.

inline std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

inline std::int64_t saturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a < 0) == (b < 0) ? std::numeric_limits<std::int64_t>::max()
                                  : std::numeric_limits<std::int64_t>::min();
    }
    return product;
}

// A finite sum of finite seconds, held at the largest double instead of becoming infinite.
inline double saturatingAdd(double a, double b) {
    const double sum = a + b;
    if (std::isfinite(sum)) {
        return sum;
    }
    return sum > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
}

// The whole number nearest to the value, halves away from zero, held within the range of a count.
inline std::int64_t saturatingRound(double value) {
    // 2^63, the first double beyond the range of a count.
    constexpr double kFirstBeyond = 9223372036854775808.0;
    const double rounded = std::round(value);
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded >= kFirstBeyond) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (rounded < -kFirstBeyond) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace orv
