#include "UI/Onboarding/OnboardingModule.hpp"

namespace orv {

std::string_view toString(OnboardingModule module) {
    switch (module) {
        case OnboardingModule::typing: return "typing";
        case OnboardingModule::clipboard: return "clipboard";
        case OnboardingModule::displays: return "displays";
        case OnboardingModule::power: return "power";
    }
    return "typing";
}

}  // namespace orv
