#include "Output/TextReplacer.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>

// Typing a long text over the selection: the keys go in parts, each a run of its own that holds nobody up for long,
// and one part may need the application to have read the one before.

namespace orv {
namespace {

bool isLineBreakOrTab(char32_t scalar) {
    return scalar == U'\t' || unicode::isLineBreak(scalar);
}

SelectionRefusal whyKeysCannotType(std::string_view text) {
    const std::u32string scalars = unicode::scalars(text);
    if (std::ranges::any_of(scalars, isLineBreakOrTab)) {
        return SelectionRefusal::lineBreaksOrTabs;
    }
    return SelectionRefusal::untypeableCharacters;
}

}  // namespace

void TextReplacer::typeFirstPart(TypingInParts& typing, const std::string& text) {
    KeyEmitting& keys = collaborators_.keyEmitter;
    std::optional<std::vector<std::string>> parts = keys.typingParts(text);
    if (!parts) {
        typing.refusal = whyKeysCannotType(text);
        return;
    }
    typing.parts = std::move(*parts);
    if (typing.parts.empty()) {
        return;
    }
    keys.sendAsOneRun([&keys, &typing] { keys.type(typing.parts.front()); });
    typing.sent = 1;
}

Task<bool> TextReplacer::typeRemainingParts(TypingInParts& typing, MutationStamp started,
                                            std::uint64_t runsLostBefore) {
    KeyEmitting& keys = collaborators_.keyEmitter;
    while (typing.sent > 0 && typing.sent < typing.parts.size()) {
        co_await keys.runsSettled();
        // Back to the main loop first: the other clients the last run held up are served before the next.
        co_await sleep(collaborators_.scheduler, 0);
        // A key the user typed meanwhile went in after the text so far: the rest would land behind it.
        if (keys.runsLost() != runsLostBefore || stamp() != started) {
            co_return false;
        }
        keys.sendAsOneRun([&keys, &typing] { keys.type(typing.parts[typing.sent]); });
        ++typing.sent;
    }
    co_return true;
}

}  // namespace orv
