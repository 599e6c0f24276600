#include "Output/AccessibilityTypedReplacementVerifier.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace orv {
namespace {

using Verifier = AccessibilityTypedReplacementVerifier;

TEST(TypedReplacementRebuild, ReplacesTheTypedTextWhereItStoodAndKeepsWhatWasTypedAfter) {
    struct Case {
        const char* name;
        std::string snapshot;
        std::int64_t snapshotCaret;
        std::string current;
        std::int64_t currentCaret;
        std::string typed;
        std::string replacement;
        std::optional<std::string> value;  // none: no direct write
        std::int64_t caret = 0;
    };
    const std::string ghbdtn = "ghbdtn ";
    const std::string privet = "\u043F\u0440\u0438\u0432\u0435\u0442 ";  // "привет "
    const Case cases[] = {
        {"unchanged field", "hi " + ghbdtn, 10, "hi " + ghbdtn, 10, ghbdtn, privet, "hi " + privet, 10},
        {"text after the caret stays", ghbdtn + "end", 7, ghbdtn + "end", 7, ghbdtn, privet, privet + "end", 7},
        {"a key typed after the snapshot", "hi " + ghbdtn, 10, "hi " + ghbdtn + "x", 11, ghbdtn, privet,
         "hi " + privet + "x", 11},
        {"keys typed after the snapshot before later text", ghbdtn + "|", 7, ghbdtn + "xy|", 9, ghbdtn, privet,
         privet + "xy|", 9},
        {"longer replacement moves the caret on", "a b", 3, "a b", 3, "b", "bcd", "a bcd", 5},
        {"snapshot caret past the end counts as the end", ghbdtn, 99, ghbdtn, 7, ghbdtn, privet, privet, 7},
        {"value changed before the caret", "hi " + ghbdtn, 10, "Hi " + ghbdtn, 10, ghbdtn, privet, std::nullopt},
        {"value changed after the caret", ghbdtn + "end", 7, ghbdtn + "and", 7, ghbdtn, privet, std::nullopt},
        {"text deleted since the snapshot", "hi " + ghbdtn, 10, "hi ghbdtn", 9, ghbdtn, privet, std::nullopt},
        {"caret not after the inserted text", "hi " + ghbdtn, 10, "hi " + ghbdtn + "x", 10, ghbdtn, privet,
         std::nullopt},
        {"typed text not before the caret", ghbdtn + "x", 8, ghbdtn + "x", 8, ghbdtn, privet, std::nullopt},
        {"caret before the end of the typed text", ghbdtn, 3, ghbdtn, 3, ghbdtn, privet, std::nullopt},
        {"nothing typed", "abc", 3, "abc", 3, "", "x", std::nullopt},
        // Ranges compare code units exactly: a decomposed letter in the field is not the composed one typed.
        {"another normal form in the field", "caf" + std::string("e\u0301"), 5, "cafe\u0301", 5, "caf\u00E9", "cafe",
         std::nullopt},
        // A character outside the Basic Multilingual Plane is two units.
        {"emoji before the typed text", "\U0001F600" + ghbdtn, 9, "\U0001F600" + ghbdtn, 9, ghbdtn, privet,
         "\U0001F600" + privet, 9},
        {"emoji typed and replaced", "x\U0001F600 ", 4, "x\U0001F600 ", 4, "\U0001F600 ", "\U0001F601\U0001F602 ",
         "x\U0001F601\U0001F602 ", 6},
        {"emoji typed after the snapshot", ghbdtn, 7, ghbdtn + "\U0001F600", 9, ghbdtn, privet, privet + "\U0001F600",
         9},
        // The snapshot's caret between the halves of a pair: the units before it end in half a character.
        {"caret inside a surrogate pair", "b\U0001F600", 2, "b\U0001F600", 2, "b", "c", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto rebuilt = Verifier::rebuildValueForTypedReplacement(c.snapshot, c.snapshotCaret, c.current,
                                                                       c.currentCaret, c.typed, c.replacement);
        if (!c.value) {
            EXPECT_EQ(rebuilt, std::nullopt) << c.name;
            continue;
        }
        ASSERT_TRUE(rebuilt) << c.name;
        EXPECT_EQ(rebuilt->value, *c.value) << c.name;
        EXPECT_EQ(rebuilt->caretUTF16Location, c.caret) << c.name;
    }
}

}  // namespace
}  // namespace orv
