#include "Support/StrictJson.hpp"

#include <cmath>

namespace orv::StrictJson {
namespace {

// A whole number placed against the range of a 64-bit integer.
enum class Side { below, within, above };

struct WholeNumber {
    Side side;
    std::int64_t value;  // meaningful within the range only
};

WholeNumber wholeNumber(const Json& value) {
    constexpr auto kMaximum = std::numeric_limits<std::int64_t>::max();
    // 2^63, the first double beyond the range; -2^63 itself is within it.
    constexpr double kFirstBeyond = 9223372036854775808.0;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(kMaximum) ? WholeNumber{Side::above, 0}
                                                             : WholeNumber{Side::within, std::int64_t(number)};
    }
    if (value.is_number_integer()) {
        return {Side::within, value.get<std::int64_t>()};
    }
    if (!value.is_number_float()) {
        fail();
    }
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::trunc(number) != number) {
        fail();
    }
    if (number >= kFirstBeyond) {
        return {Side::above, 0};
    }
    if (number < -kFirstBeyond) {
        return {Side::below, 0};
    }
    return {Side::within, static_cast<std::int64_t>(number)};
}

}  // namespace

Json parseWithinDepth(std::string_view text, std::size_t maximumDepth) {
    bool tooDeep = false;
    // A container refused here is skipped, its contents with it, so a refused parse builds nothing deep either.
    Json parsed = Json::parse(
        text,
        [&](int depth, Json::parse_event_t event, Json&) {
            const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            if (opens && static_cast<std::size_t>(depth) >= maximumDepth) {
                tooDeep = true;
                return false;
            }
            return true;
        },
        false);
    return tooDeep ? Json(Json::value_t::discarded) : parsed;
}

void fail() {
    throw DecodeFailure{};
}

std::int64_t integer(const Json& value, IntegerRule rule) {
    const WholeNumber whole = wholeNumber(value);
    const bool below = whole.side == Side::below || (whole.side == Side::within && whole.value < rule.minimum);
    const bool above = whole.side == Side::above || (whole.side == Side::within && whole.value > rule.maximum);
    if ((below || above) && rule.beyond == BeyondRange::fails) {
        fail();
    }
    if (below) {
        return rule.minimum;
    }
    return above ? rule.maximum : whole.value;
}

double number(const Json& value) {
    if (!value.is_number()) {
        fail();
    }
    const auto decoded = value.get<double>();
    if (!std::isfinite(decoded)) {
        fail();
    }
    return decoded;
}

std::string string(const Json& value) {
    if (!value.is_string()) {
        fail();
    }
    return value.get<std::string>();
}

bool boolean(const Json& value) {
    if (!value.is_boolean()) {
        fail();
    }
    return value.get<bool>();
}

const Json& object(const Json& value) {
    if (!value.is_object()) {
        fail();
    }
    return value;
}

const Json* member(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace orv::StrictJson
