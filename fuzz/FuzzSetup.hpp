#pragma once

#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Support/Log.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace orv {

// The fuzz input as the data value a store keeps under its key.
inline PropertyListValue storedBytes(const std::uint8_t* data, std::size_t size) {
    return PropertyListValue(PropertyListValue::Data(data, data + size));
}

// Once per process: the errors every bad input logs would only slow the run.
inline void prepareFuzzing() {
    class Silent final : public LogSink {
    public:
        void write(const LogEntry&) override {}
        LogLevel minimumLevel() const override { return LogLevel::fault; }
    };
    static const bool prepared = [] {
        Log::setSink(std::make_shared<Silent>());
        return true;
    }();
    (void)prepared;
}

}  // namespace orv
