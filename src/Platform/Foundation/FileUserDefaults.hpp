#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Support/Log.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>

namespace orv {

// Defaults kept in "<domain>.json" (see PropertyListJson.hpp for the form). The file is read once, when the
// object is made, and every change rewrites it whole and atomically; a failed write is logged and the
// values stay in memory. An unreadable file is renamed aside and logged, and the defaults start empty.
// When the file can neither be read nor kept aside, the values live in memory only and the file is left
// alone. Nothing here throws.
class FileUserDefaults final : public UserDefaults {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // The program's defaults, in userDefaultsDirectory(). The domain must be a plain file name
    // ("com.orvelandis.menubar"): letters, digits, ".", "-" and "_", not starting with ".".
    explicit FileUserDefaults(std::string domain);
    // Defaults in the given folder; the clock dates the name of an unreadable file kept aside.
    FileUserDefaults(
        std::string domain, std::filesystem::path folder,
        WallClock now = [] { return std::chrono::system_clock::now(); });

    std::optional<PropertyListValue> object(std::string_view key) const override;
    void remove(std::string_view key) override;

private:
    void store(std::string_view key, PropertyListValue value) override;

    void open(std::optional<std::filesystem::path> folder, const WallClock& now);
    void load(const WallClock& now);
    // Called with the mutex held.
    void save();

    std::string domain_;
    // No value: memory only.
    std::optional<std::filesystem::path> file_;
    Log log_;
    mutable std::mutex mutex_;
    PropertyListValue::Dictionary values_;
};

}  // namespace orv
