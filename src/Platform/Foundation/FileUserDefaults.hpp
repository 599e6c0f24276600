#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Support/Log.hpp"
#include "Support/MainQueue.hpp"
#include "Support/SerialQueue.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// Defaults kept in "<domain>.json" (see PropertyListJson.hpp for the form). The file is read once, when the
// object is made, and rewritten whole and atomically, so a crash leaves either the last complete file or the
// one before. Reads see a change at once. Given a main queue, changes only mark the values unsaved and one
// write on a later turn of the queue saves them all, so a burst of changes costs one write; the file itself is
// then encoded and written on a thread of its own, since a file holding a year's statistics takes milliseconds
// to encode and making it durable takes more, which keystrokes cannot wait. The values are kept shared and never
// changed in place, so handing them to that thread copies none. Without a queue every change is written at once. flush() and the destructor write whatever is still
// unsaved, after the writes already on their way.
//
// A failed write is logged, the values stay in memory and stay unsaved. A file that is not a JSON object is
// renamed aside and logged, and the defaults start empty. Keys whose values cannot be read are dropped and
// logged, the others load, and a copy of the file is kept aside before it is rewritten without them. When
// the file can neither be read nor kept aside, the values read stay in memory only and the file is left
// alone. Nothing here throws.
class FileUserDefaults final : public UserDefaults {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // The program's defaults, in userDefaultsDirectory(). The domain must be a plain file name
    // ("com.orvelandis.menubar"): letters, digits, ".", "-" and "_", not starting with ".". A queue given
    // must outlive these defaults.
    explicit FileUserDefaults(std::string domain, MainQueue* writeQueue = nullptr);
    // Defaults in the given folder; the clock dates the name of an unreadable file kept aside.
    FileUserDefaults(
        std::string domain, std::filesystem::path folder,
        WallClock now = [] { return std::chrono::system_clock::now(); }, MainQueue* writeQueue = nullptr);
    ~FileUserDefaults() override;

    std::optional<PropertyListValue> object(std::string_view key) const override;
    bool holds(std::string_view key, const PropertyListValue& value) const override;
    void remove(std::string_view key) override;
    using UserDefaults::changeCount;
    std::optional<std::uint64_t> changeCount(std::string_view key) const override;

    // Writes the unsaved changes now, if there are any, after the writes already on their way.
    void flush();
    // Returns once the writes already on their way are done.
    void waitForWrites();

private:
    void store(std::string_view key, PropertyListValue value) override;

    void open(std::optional<std::filesystem::path> folder, const WallClock& now);
    void load(const WallClock& now);
    void dropUndecodableKeys(std::string_view contents, const std::vector<std::string>& keys, const WallClock& now);
    // Called with the mutex held, after each change.
    void changed(std::string_view key);
    // Called with the mutex held. Writes the values now, or hands them to the writer when there is one.
    void save();
    using SharedValues = std::map<std::string, std::shared_ptr<const PropertyListValue>, std::less<>>;

    std::optional<std::string> encoded(const SharedValues& values) const;
    // Called with the mutex held, or on the writer, which is the only one to write while there is one.
    bool write(const std::string& text) const;

    std::string domain_;
    MainQueue* writeQueue_;
    // No value: memory only.
    std::optional<std::filesystem::path> file_;
    Log log_;
    mutable std::mutex mutex_;
    SharedValues values_;
    std::map<std::string, std::uint64_t, std::less<>> keyChanges_;
    bool unsaved_ = false;
    bool writeScheduled_ = false;
    // The scheduled write holds it weakly, so a write that comes due after the destructor does nothing.
    std::shared_ptr<int> liveness_ = std::make_shared<int>(0);
    // Last, so that it finishes its writes before anything it uses is gone.
    std::unique_ptr<SerialQueue> writer_;
};

}  // namespace orv
