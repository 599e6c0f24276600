#include "App/X11/GrabbedHotkeyKeys.hpp"
#include "Platform/Sim/SimEventTapState.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace orv {
namespace {

constexpr std::int64_t kSpace = Hotkey::kSpaceKey;
constexpr std::int64_t kZ = Hotkey::kZKey;
constexpr std::int64_t kA = 0;
constexpr HotkeyRegistrar::Status kTaken = -9878;

class RecordingTap final : public EventTap {
public:
    bool create(Callback callback) override {
        callback_ = std::move(callback);
        return true;
    }
    void enable() override {}
    void remove() override { callback_ = nullptr; }

    void deliver(const SimTapEvent& event) const { callback_(event); }

private:
    Callback callback_;
};

// Grants every combination but those another program holds.
class FakeRegistrar final : public HotkeyRegistrar {
public:
    std::vector<Hotkey> taken;

    Registration registerHotkey(std::uint32_t keyCode, std::uint32_t modifiers, HotkeyID) override {
        for (const Hotkey& other : taken) {
            if (other.keyCode == keyCode && other.modifiers == modifiers) {
                return {kTaken, std::nullopt};
            }
        }
        return {kNoError, HotkeyRef{++lastRef_}};
    }
    void unregisterHotkey(HotkeyRef) override {}
    void setPressHandler(PressHandler) override {}

private:
    std::uint64_t lastRef_ = 0;
};

SimTapEvent down(std::int64_t keyCode, std::uint64_t flags = 0) {
    return SimTapEvent::key(TapEventType::keyDown, keyCode, flags);
}
SimTapEvent up(std::int64_t keyCode, std::uint64_t flags = 0) {
    return SimTapEvent::key(TapEventType::keyUp, keyCode, flags);
}

struct KeysCase {
    const char* name;
    std::vector<Hotkey> registered;
    std::vector<Hotkey> takenByOthers;
    std::vector<SimTapEvent> typed;
    // The indexes into `typed` of the events the typing is handed.
    std::vector<std::size_t> handedOn;

    friend void PrintTo(const KeysCase& example, std::ostream* stream) { *stream << example.name; }
};

class GrabbedHotkeyKeysTable : public ::testing::TestWithParam<KeysCase> {};

TEST_P(GrabbedHotkeyKeysTable, HandsOnOnlyTheKeysTheApplicationsGet) {
    const KeysCase& example = GetParam();
    RecordingTap tap;
    FakeRegistrar registrar;
    registrar.taken = example.takenByOthers;
    GrabbedHotkeyKeys keys(tap, registrar);
    for (const Hotkey& hotkey : example.registered) {
        keys.registerHotkey(hotkey.keyCode, hotkey.modifiers, {});
    }
    std::vector<std::size_t> handedOn;
    std::size_t index = 0;
    keys.create([&](const TapEvent&) {
        handedOn.push_back(index);
        return false;
    });

    for (; index < example.typed.size(); ++index) {
        tap.deliver(example.typed[index]);
    }

    EXPECT_EQ(handedOn, example.handedOn);
}

const Hotkey kFixLastWord{Hotkey::kSpaceKey, Hotkey::kOption};
const Hotkey kUndo{Hotkey::kZKey, Hotkey::kControl | Hotkey::kOption};
constexpr std::uint64_t kCapsLockFlag = 0x10000;

INSTANTIATE_TEST_SUITE_P(
    Sequences, GrabbedHotkeyKeysTable,
    ::testing::Values(KeysCase{"TheHotkeysPressAndReleaseAreLeftOut",
                               {kFixLastWord},
                               {},
                               {down(kA), up(kA), down(kSpace, Hotkey::kOptionFlag), up(kSpace, Hotkey::kOptionFlag),
                                down(kA)},
                               {0, 1, 4}},
                      KeysCase{"ReleasedAfterItsModifierTheKeyUpIsStillLeftOut",
                               {kFixLastWord},
                               {},
                               {down(kSpace, Hotkey::kOptionFlag), up(kSpace), down(kSpace), up(kSpace)},
                               {2, 3}},
                      KeysCase{"RepeatsWhileHeldAreLeftOut",
                               {kFixLastWord},
                               {},
                               {down(kSpace, Hotkey::kOptionFlag), down(kSpace, Hotkey::kOptionFlag), up(kSpace)},
                               {}},
                      KeysCase{"TheKeyWithOtherModifiersIsTyping",
                               {kFixLastWord, kUndo},
                               {},
                               {down(kSpace), up(kSpace), down(kSpace, Hotkey::kOptionFlag | Hotkey::kShiftFlag),
                                up(kSpace), down(kZ, Hotkey::kOptionFlag), up(kZ)},
                               {0, 1, 2, 3, 4, 5}},
                      KeysCase{"CapsLockDoesNotHideAHotkey",
                               {kUndo},
                               {},
                               {down(kZ, Hotkey::kControlFlag | Hotkey::kOptionFlag | kCapsLockFlag), up(kZ)},
                               {}},
                      KeysCase{"ACombinationAnotherProgramHoldsReachesTheTyping",
                               {kFixLastWord},
                               {kFixLastWord},
                               {down(kSpace, Hotkey::kOptionFlag), up(kSpace, Hotkey::kOptionFlag)},
                               {0, 1}}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

TEST(GrabbedHotkeyKeys, AnUnregisteredHotkeyIsTypingAgain) {
    RecordingTap tap;
    FakeRegistrar registrar;
    GrabbedHotkeyKeys keys(tap, registrar);
    const auto registration = keys.registerHotkey(kFixLastWord.keyCode, kFixLastWord.modifiers, {});
    ASSERT_TRUE(registration.ref);
    int handedOn = 0;
    keys.create([&](const TapEvent&) {
        ++handedOn;
        return false;
    });

    keys.unregisterHotkey(*registration.ref);
    tap.deliver(down(kSpace, Hotkey::kOptionFlag));

    EXPECT_EQ(handedOn, 1);
}

}  // namespace
}  // namespace orv
