#pragma once

#include "Engine/TypingSession.hpp"
#include "Support/Log.hpp"

#include <string>
#include <vector>

namespace orv {

// A second typing session held beside the orchestrator's, with room for its outputs and for where its word
// and the text buffer's disagree. Nothing feeds it, so it stays idle and its lists stay empty.
class TypingSessionShadow {
public:
    struct Divergence {
        std::string shadowToken;
        std::string legacyToken;
        TypingSession::State sessionState;

        bool operator==(const Divergence&) const = default;
    };

    static TypingSession::Config defaultConfig();

    TypingSessionShadow(TypingSession::Config config, Log logger);

    const TypingSession& session() const { return session_; }
    const std::vector<TypingSession::Output>& lastOutputs() const { return lastOutputs_; }
    const std::vector<Divergence>& divergences() const { return divergences_; }

private:
    TypingSession session_;
    std::vector<TypingSession::Output> lastOutputs_;
    std::vector<Divergence> divergences_;
    Log logger_;
};

}  // namespace orv
