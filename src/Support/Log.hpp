#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orv {

// "notice" is the level the system log calls "default".
enum class LogLevel { debug, info, notice, error, fault };

std::string_view toString(LogLevel level);

struct LogEntry {
    std::string subsystem;
    std::string category;
    LogLevel level = LogLevel::notice;
    std::string message;  // private arguments already replaced by "<private>"

    bool operator==(const LogEntry&) const = default;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogEntry& entry) = 0;
    // Entries below this level are not even formatted.
    virtual LogLevel minimumLevel() const = 0;
};

// One formatted argument of a log message. Built only through logPublic/logPrivate, so every argument
// says whether it may appear in the log; private ones are never rendered.
class LogArgument {
public:
    const std::string& text() const { return text_; }
    bool isPublic() const { return isPublic_; }

private:
    LogArgument(std::string text, bool isPublic) : text_(std::move(text)), isPublic_(isPublic) {}

    template <class T>
    friend LogArgument logPublic(const T& value);
    template <class T>
    friend LogArgument logPrivate(const T& value);

    std::string text_;
    bool isPublic_;
};

namespace detail {
template <class T>
std::string logText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }
}
}  // namespace detail

template <class T>
LogArgument logPublic(const T& value) {
    return LogArgument(detail::logText(value), true);
}

// Typed words, pasteboard contents and anything that could be a secret go through here.
template <class T>
LogArgument logPrivate(const T& value) {
    return LogArgument(detail::logText(value), false);
}

// A logger for one subsystem and category. Messages use "{}" for each argument in order.
class Log {
public:
    Log(std::string subsystem, std::string category);

    template <class... Args>
    void debug(std::string_view format, const Args&... args) const { write(LogLevel::debug, format, {args...}); }
    template <class... Args>
    void info(std::string_view format, const Args&... args) const { write(LogLevel::info, format, {args...}); }
    template <class... Args>
    void notice(std::string_view format, const Args&... args) const { write(LogLevel::notice, format, {args...}); }
    template <class... Args>
    void error(std::string_view format, const Args&... args) const { write(LogLevel::error, format, {args...}); }
    template <class... Args>
    void fault(std::string_view format, const Args&... args) const { write(LogLevel::fault, format, {args...}); }

    const std::string& subsystem() const { return subsystem_; }
    const std::string& category() const { return category_; }

    // Replaces the process-wide sink and returns the one it replaced. The default writes to stderr.
    static std::shared_ptr<LogSink> setSink(std::shared_ptr<LogSink> sink);

    static std::string render(std::string_view format, const std::vector<LogArgument>& args);

private:
    void write(LogLevel level, std::string_view format, std::vector<LogArgument> args) const;

    std::string subsystem_;
    std::string category_;
};

// Writes entries at or above a level to standard error.
class StderrLogSink final : public LogSink {
public:
    explicit StderrLogSink(LogLevel minimum = LogLevel::notice) : minimum_(minimum) {}
    void write(const LogEntry& entry) override;
    LogLevel minimumLevel() const override { return minimum_; }

private:
    LogLevel minimum_;
};

}  // namespace orv
