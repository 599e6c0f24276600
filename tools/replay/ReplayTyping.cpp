#include "tools/replay/ReplayTyping.hpp"

#include "Support/Unicode.hpp"

namespace orv::replay {

void pressKey(const std::string& key, SimDesktop& desktop, TextReplacer& replacer,
              CorrectionOrchestrator& orchestrator) {
    const std::string typed = desktop.pressKey(key);
    replacer.setMutationContextGeneration(replacer.mutationContextGeneration() + 1);
    if (unicode::isWhiteSpace(*unicode::firstScalar(typed))) {
        orchestrator.handleWordBoundary(typed);
    } else {
        orchestrator.handleCharacterTyped(typed);
    }
}

}  // namespace orv::replay
