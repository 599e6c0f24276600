#pragma once

#include "Support/Log.hpp"

#include <mutex>

namespace orv {

// Collects every log entry while it lives, in place of the process-wide sink; tests use it to check
// what was logged and that private text never was.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // True when any captured message contains the text.
    bool contains(std::string_view text) const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<LogSink> previous_;
};

}  // namespace orv
