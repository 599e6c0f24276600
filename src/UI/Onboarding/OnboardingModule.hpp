#pragma once

#include <array>
#include <string_view>

namespace orv {

// The four tools a new user may start with, in the order the chooser shows them.
enum class OnboardingModule { typing, clipboard, displays, power };

inline constexpr std::array<OnboardingModule, 4> kAllOnboardingModules{
    OnboardingModule::typing, OnboardingModule::clipboard, OnboardingModule::displays, OnboardingModule::power};

// The raw text, the case name; it names the module's card.
std::string_view toString(OnboardingModule module);

}  // namespace orv
