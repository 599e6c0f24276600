#include "Platform/Foundation/FileUserDefaults.hpp"

#include "Platform/Foundation/ConfigDirectory.hpp"
#include "Platform/Foundation/PrivateFiles.hpp"
#include "Platform/Foundation/PropertyListJson.hpp"
#include "Support/AppIdentity.hpp"

#include <algorithm>
#include <future>

namespace orv {
namespace {

// The domain becomes a file name, so it must not be able to name anything else.
bool isPlainFileName(std::string_view domain) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    };
    return !domain.empty() && domain.front() != '.' && std::all_of(domain.begin(), domain.end(), allowed);
}

}  // namespace

FileUserDefaults::FileUserDefaults(std::string domain, MainQueue* writeQueue)
    : UserDefaults(Counting::counted),
      domain_(std::move(domain)),
      writeQueue_(writeQueue),
      log_(std::string(kBundleIdentifier), "user-defaults") {
    open(userDefaultsDirectory(), [] { return std::chrono::system_clock::now(); });
}

FileUserDefaults::FileUserDefaults(std::string domain, std::filesystem::path folder, WallClock now,
                                   MainQueue* writeQueue)
    : UserDefaults(Counting::counted),
      domain_(std::move(domain)),
      writeQueue_(writeQueue),
      log_(std::string(kBundleIdentifier), "user-defaults") {
    open(std::move(folder), now);
}

FileUserDefaults::~FileUserDefaults() {
    flush();
}

void FileUserDefaults::open(std::optional<std::filesystem::path> folder, const WallClock& now) {
    if (!isPlainFileName(domain_)) {
        log_.error("defaults domain {} is not a plain file name; its values stay in memory only", logPublic(domain_));
        return;
    }
    if (!folder) {
        log_.error("no home folder for the defaults of {}; their values stay in memory only", logPublic(domain_));
        return;
    }
    try {
        if (std::error_code error = ensurePrivateDirectory(*folder)) {
            log_.error("cannot prepare the folder of the defaults of {}: {}", logPublic(domain_),
                       logPublic(error.message()));
        }
        file_ = *folder / (domain_ + ".json");
        load(now);
    } catch (const std::exception& exception) {
        file_.reset();
        values_.clear();
        log_.error("cannot load the defaults of {} ({}); their values stay in memory only", logPublic(domain_),
                   logPrivate(exception.what()));
    }
    if (file_ && writeQueue_) {
        // Nobody waits for a save but the program's end: the writes, which follow every change of the statistics
        // while the user types, give way to the typing.
        writer_ = std::make_unique<SerialQueue>("com.orvelandis.user-defaults", SerialQueue::Priority::utility);
    }
}

void FileUserDefaults::load(const WallClock& now) {
    std::error_code error;
    const std::optional<std::string> contents = readWholeFile(*file_, error);
    if (error) {
        file_.reset();
        log_.error("cannot read the defaults file of {} ({}); leaving it alone, values stay in memory only",
                   logPublic(domain_), logPublic(error.message()));
        return;
    }
    if (!contents) {
        return;
    }
    auto decoded = decodeDefaultsFile(*contents);
    if (auto* readable = std::get_if<DecodedDefaults>(&decoded)) {
        for (auto& [key, value] : readable->values) {
            values_.emplace(key, std::make_shared<const PropertyListValue>(std::move(value)));
        }
        if (!readable->undecodableKeys.empty()) {
            dropUndecodableKeys(*contents, readable->undecodableKeys, now);
        }
        return;
    }
    const DefaultsFileError failure = std::get<DefaultsFileError>(decoded);
    const std::optional<std::filesystem::path> aside = moveAside(*file_, utcStamp(now()), error);
    if (!aside) {
        file_.reset();
        log_.error(
            "the defaults file of {} is unreadable ({}) and cannot be kept aside ({}); leaving it alone, "
            "values stay in memory only",
            logPublic(domain_), logPublic(toString(failure)), logPublic(error.message()));
        return;
    }
    log_.error("the defaults file of {} is unreadable ({}); kept it as {} and starting empty", logPublic(domain_),
               logPublic(toString(failure)), logPublic(aside->filename().string()));
}

// The file keeps its bytes until a copy of them is safely aside; only then is it rewritten without the bad
// keys, so the copy is made once and never again at the next start.
void FileUserDefaults::dropUndecodableKeys(std::string_view contents, const std::vector<std::string>& keys,
                                           const WallClock& now) {
    std::string names;
    for (const std::string& key : keys) {
        names += (names.empty() ? "" : ", ") + key;
    }
    std::error_code error;
    const std::optional<std::filesystem::path> aside = copyAside(*file_, contents, utcStamp(now()), error);
    if (!aside) {
        file_.reset();
        log_.error(
            "the defaults file of {} holds values that cannot be read (keys {}) and cannot be kept aside ({}); "
            "leaving it alone, the other values stay in memory only",
            logPublic(domain_), logPublic(names), logPublic(error.message()));
        return;
    }
    log_.error("the defaults file of {} holds values that cannot be read (keys {}); kept it as {} and dropped them",
               logPublic(domain_), logPublic(names), logPublic(aside->filename().string()));
    unsaved_ = true;
    save();
}

void FileUserDefaults::flush() {
    waitForWrites();
    std::lock_guard lock(mutex_);
    if (unsaved_) {
        if (const std::optional<std::string> text = encoded(values_); text && write(*text)) {
            unsaved_ = false;
        }
    }
}

void FileUserDefaults::waitForWrites() {
    if (writer_) {
        std::promise<void> written;
        writer_->async([&written] { written.set_value(); });
        written.get_future().wait();
    }
}

void FileUserDefaults::changed(std::string_view key) {
    assignEntry(keyChanges_, key, countChange());
    if (!file_) {
        return;
    }
    unsaved_ = true;
    if (!writeQueue_) {
        save();
        return;
    }
    if (writeScheduled_) {
        return;
    }
    writeScheduled_ = true;
    writeQueue_->async([this, alive = std::weak_ptr<int>(liveness_)] {
        if (!alive.lock()) {
            return;
        }
        std::lock_guard lock(mutex_);
        writeScheduled_ = false;
        if (unsaved_) {
            save();
        }
    });
}

void FileUserDefaults::save() {
    if (!writer_) {
        if (const std::optional<std::string> text = encoded(values_)) {
            unsaved_ = !write(*text);
        }
        return;
    }
    unsaved_ = false;
    writer_->async([this, values = values_] {
        const std::optional<std::string> text = encoded(values);
        if (!text || !write(*text)) {
            std::lock_guard lock(mutex_);
            unsaved_ = true;
        }
    });
}

std::optional<std::string> FileUserDefaults::encoded(const SharedValues& values) const {
    try {
        PropertyListValue::Dictionary plain;
        for (const auto& [key, value] : values) {
            plain.emplace_hint(plain.end(), key, *value);
        }
        return encodeDefaultsFile(plain);
    } catch (const std::exception& exception) {
        log_.error("cannot save the defaults of {} ({})", logPublic(domain_), logPrivate(exception.what()));
        return std::nullopt;
    }
}

bool FileUserDefaults::write(const std::string& text) const {
    std::error_code error = ensurePrivateDirectory(file_->parent_path());
    if (!error) {
        error = replaceFileAtomically(*file_, text);
    }
    if (error) {
        log_.error("cannot save the defaults of {}: {}", logPublic(domain_), logPublic(error.message()));
        return false;
    }
    return true;
}

std::optional<PropertyListValue> FileUserDefaults::object(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return *found->second;
}

bool FileUserDefaults::holds(std::string_view key, const PropertyListValue& value) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found != values_.end() && *found->second == value;
}

void FileUserDefaults::remove(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return;
    }
    values_.erase(found);
    changed(key);
}

std::optional<std::uint64_t> FileUserDefaults::changeCount(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto found = keyChanges_.find(key);
    return found == keyChanges_.end() ? 0 : found->second;
}

void FileUserDefaults::store(std::string_view key, PropertyListValue value) {
    std::lock_guard lock(mutex_);
    assignEntry(values_, key, std::make_shared<const PropertyListValue>(std::move(value)));
    changed(key);
}

}  // namespace orv
