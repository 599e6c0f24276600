#include "Support/LogCapture.hpp"

#include <algorithm>

namespace orv {

class LogCapture::Sink final : public LogSink {
public:
    void write(const LogEntry& entry) override {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    }
    LogLevel minimumLevel() const override { return LogLevel::debug; }

    std::vector<LogEntry> entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()), previous_(Log::setSink(sink_)) {}

LogCapture::~LogCapture() { Log::setSink(previous_); }

std::vector<LogEntry> LogCapture::entries() const { return sink_->entries(); }

bool LogCapture::contains(std::string_view text) const {
    auto all = entries();
    return std::any_of(all.begin(), all.end(),
                       [&](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; });
}

}  // namespace orv
