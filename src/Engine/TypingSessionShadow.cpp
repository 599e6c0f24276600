#include "Engine/TypingSessionShadow.hpp"

#include <chrono>

namespace orv {

TypingSession::Config TypingSessionShadow::defaultConfig() {
    using namespace std::chrono_literals;
    return TypingSession::Config{50ms, 30ms, 30s};
}

TypingSessionShadow::TypingSessionShadow(TypingSession::Config config, Log logger)
    : session_{config, TypingSession::State::idle()}, logger_(std::move(logger)) {}

}  // namespace orv
