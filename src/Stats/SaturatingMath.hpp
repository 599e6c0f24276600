#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace orv {

// The statistics add up counts for as long as the program is used and read numbers from a stored document
// that anyone could have edited; a count pinned at its limit is wrong by far less than one that wrapped.
// The checked forms tell a sum that fits from one that does not, for the reader to refuse a document whose
// figures could never have been counted.

inline std::optional<std::int64_t> checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return std::nullopt;
    }
    return sum;
}

inline std::optional<std::int64_t> checkedMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return std::nullopt;
    }
    return product;
}

// A running sum of counts that stays none once a count or the sum itself is beyond the range.
class CheckedSum {
public:
    void add(std::optional<std::int64_t> count) { sum_ = sum_ && count ? checkedAdd(*sum_, *count) : std::nullopt; }
    std::optional<std::int64_t> value() const { return sum_; }

private:
    std::optional<std::int64_t> sum_ = 0;
};

// A checked figure, pinned at the largest count when it did not fit.
inline std::int64_t orLargestCount(std::optional<std::int64_t> count) {
    return count.value_or(std::numeric_limits<std::int64_t>::max());
}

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

// 2^63, the first double beyond the range of a count.
inline constexpr double kFirstDoubleBeyondACount = 9223372036854775808.0;

// The whole number nearest to the value, halves away from zero, held within the range of a count.
inline std::int64_t saturatingRound(double value) {
    const double rounded = std::round(value);
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded >= kFirstDoubleBeyondACount) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (rounded < -kFirstDoubleBeyondACount) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(rounded);
}

// The whole number nearest to the value, halves away from zero; none for no number or one beyond a count.
inline std::optional<std::int64_t> checkedRound(double value) {
    const double rounded = std::round(value);
    if (!(rounded < kFirstDoubleBeyondACount && rounded >= -kFirstDoubleBeyondACount)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace orv
