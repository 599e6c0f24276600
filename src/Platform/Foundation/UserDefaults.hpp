#pragma once

#include "Platform/Foundation/PropertyListValue.hpp"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace orv {

// The values of one defaults domain. Safe to use from several threads.
class UserDefaults {
public:
    virtual ~UserDefaults() = default;
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    virtual std::optional<PropertyListValue> object(std::string_view key) const = 0;
    // Whether the key holds exactly this value; the defaults that keep their values compare them where they are,
    // without the copy object() makes, which for a large value costs more than the comparison.
    virtual bool holds(std::string_view key, const PropertyListValue& value) const { return object(key) == value; }
    // A value no stored form could keep (a NaN or infinite double, a string or key that is not UTF-8,
    // nesting deeper than kPropertyListMaximumDepth) is refused and logged; the key keeps what it had. The value
    // the key already holds is no change.
    void set(std::string_view key, PropertyListValue value);
    virtual void remove(std::string_view key) = 0;
    bool contains(std::string_view key) const;
    // How many changes these defaults have taken, so that whoever keeps something made from a value can tell in
    // one comparison that nothing changed since; none where the changes are not counted, and the value itself
    // must then be compared. Asked on every key: read without a lock, and defined here, where callers inline it.
    std::optional<std::uint64_t> changeCount() const {
        if (counting_ == Counting::uncounted) {
            return std::nullopt;
        }
        return changes_.load(std::memory_order_acquire);
    }
    // changeCount() as it stood right after the key's own last change, 0 when it has not changed since these
    // defaults were made: whoever keeps something made from one large value can tell that no one else changed it
    // without reading it. None where the changes are not counted.
    virtual std::optional<std::uint64_t> changeCount(std::string_view) const { return std::nullopt; }

    // Strict reads: a value of another type reads as absent, nothing is converted.
    std::optional<bool> boolValue(std::string_view key) const;
    std::optional<std::int64_t> integer(std::string_view key) const;
    std::optional<double> doubleValue(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    std::optional<PropertyListValue::Data> data(std::string_view key) const;
    std::optional<PropertyListValue::Array> array(std::string_view key) const;
    std::optional<PropertyListValue::Dictionary> dictionary(std::string_view key) const;

protected:
    enum class Counting { uncounted, counted };

    explicit UserDefaults(Counting counting = Counting::uncounted) : counting_(counting) {}

    // Takes one change into changeCount() and answers the count it makes.
    std::uint64_t countChange() { return changes_.fetch_add(1, std::memory_order_release) + 1; }

    // Gets only values that set() accepted.
    virtual void store(std::string_view key, PropertyListValue value) = 0;

    // Sets the entry of `key` in a map keyed by strings, making the key's string only when the key is new: most
    // writes change a key that is already there, some of them every second while the user types.
    template <class Map, class Value>
    static void assignEntry(Map& map, std::string_view key, Value&& value) {
        if (const auto found = map.find(key); found != map.end()) {
            found->second = std::forward<Value>(value);
        } else {
            map.emplace(std::string(key), std::forward<Value>(value));
        }
    }

private:
    const Counting counting_;
    std::atomic<std::uint64_t> changes_ = 0;
};

}  // namespace orv
