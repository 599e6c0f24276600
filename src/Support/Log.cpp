#include "Support/Log.hpp"

#include <cstdio>
#include <mutex>

namespace orv {
namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<LogSink>& currentSink() {
    static std::shared_ptr<LogSink> sink = std::make_shared<StderrLogSink>();
    return sink;
}

std::shared_ptr<LogSink> sinkSnapshot() {
    std::lock_guard lock(sinkMutex());
    return currentSink();
}

}  // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::debug: return "debug";
        case LogLevel::info: return "info";
        case LogLevel::notice: return "default";
        case LogLevel::error: return "error";
        case LogLevel::fault: return "fault";
    }
    return "default";
}

Log::Log(std::string subsystem, std::string category)
    : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

std::shared_ptr<LogSink> Log::setSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(sinkMutex());
    std::swap(currentSink(), sink);
    return sink;
}

std::string Log::render(std::string_view format, const std::vector<LogArgument>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 1 < format.size() && format[i + 1] == '}' && next < args.size()) {
            const LogArgument& arg = args[next++];
            out += arg.isPublic() ? arg.text() : "<private>";
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

void Log::write(LogLevel level, std::string_view format, std::vector<LogArgument> args) const {
    std::shared_ptr<LogSink> sink = sinkSnapshot();
    if (!sink || level < sink->minimumLevel()) {
        return;
    }
    sink->write(LogEntry{subsystem_, category_, level, render(format, args)});
}

void StderrLogSink::write(const LogEntry& entry) {
    std::string line = "[" + entry.subsystem + ":" + entry.category + "] " + std::string(toString(entry.level)) +
                       ": " + entry.message + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace orv
