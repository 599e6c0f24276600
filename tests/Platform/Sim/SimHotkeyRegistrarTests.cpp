#include "Platform/Sim/SimHotkeyRegistrar.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

constexpr std::uint32_t kOption = 0x800;
constexpr SimHotkeysState::Combination kOptionSpace{49, kOption};
constexpr SimHotkeysState::Combination kOptionEscape{53, kOption};
constexpr SimHotkeysState::Combination kOptionA{0, kOption};
constexpr HotkeyRegistrar::HotkeyID kFirst{0x54455354, 1};
constexpr HotkeyRegistrar::HotkeyID kSecond{0x54455354, 2};

TEST(SimHotkeyRegistrarTest, RefusesWhatIsHeldAlreadyAndEscape) {
    struct Case {
        const char* name;
        SimHotkeysState::Combination combination;
        HotkeyRegistrar::Status expected;
    };
    const Case cases[] = {
        {"another program's", kOptionSpace, HotkeyRegistrar::kHotkeyExists},
        {"the program's own", kOptionA, HotkeyRegistrar::kHotkeyExists},
        {"Escape", kOptionEscape, HotkeyRegistrar::kHotkeyExists},
        {"free", {1, kOption}, HotkeyRegistrar::kNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimHotkeysState state;
        state.heldElsewhere = {kOptionSpace};
        SimHotkeyRegistrar registrar(state);
        ASSERT_TRUE(registrar.registerHotkey(kOptionA.keyCode, kOptionA.modifiers, kFirst).ref);

        const HotkeyRegistrar::Registration registration =
            registrar.registerHotkey(c.combination.keyCode, c.combination.modifiers, kSecond);

        EXPECT_EQ(registration.status, c.expected);
        EXPECT_EQ(registration.ref.has_value(), c.expected == HotkeyRegistrar::kNoError);
        EXPECT_EQ(state.registrations.size(), registration.ref ? 2u : 1u);
    }
}

TEST(SimHotkeyRegistrarTest, APressReachesTheHandlerOnlyWhileTheCombinationIsTheProgramsAndAHandlerIsSet) {
    SimHotkeysState state;
    SimHotkeyRegistrar registrar(state);
    std::optional<HotkeyRegistrar::HotkeyID> pressed;
    registrar.setPressHandler([&pressed](HotkeyRegistrar::HotkeyID id) {
        pressed = id;
        return HotkeyRegistrar::kNoError;
    });
    const HotkeyRegistrar::HotkeyRef ref = *registrar.registerHotkey(kOptionA.keyCode, kOptionA.modifiers, kSecond).ref;

    EXPECT_EQ(state.press(kOptionA), HotkeyRegistrar::kNoError);
    EXPECT_EQ(pressed, kSecond);
    EXPECT_EQ(state.press(kOptionSpace), std::nullopt);

    registrar.unregisterHotkey(ref);
    EXPECT_EQ(state.press(kOptionA), std::nullopt);
    ASSERT_TRUE(registrar.registerHotkey(kOptionA.keyCode, kOptionA.modifiers, kFirst).ref);
    registrar.setPressHandler(nullptr);
    EXPECT_EQ(state.press(kOptionA), std::nullopt);
}

}  // namespace
}  // namespace orv
