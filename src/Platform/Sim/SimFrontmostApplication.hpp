#pragma once

#include "Platform/FrontmostApplication.hpp"
#include "Platform/Sim/SimApplications.hpp"

namespace orv {

class SimFrontmostApplication final : public FrontmostApplication {
public:
    explicit SimFrontmostApplication(const SimApplications& applications) : applications_(applications) {}

    std::optional<std::string> bundleIdentifier() const override { return applications_.frontmostBundleIdentifier(); }
    std::uint64_t changeCount() const override { return applications_.frontmostChangeCount(); }
    std::optional<std::string> localizedName() const override {
        const SimApplication* application = applications_.frontmost();
        if (!application || application->localizedName.empty()) {
            return std::nullopt;
        }
        return application->localizedName;
    }

private:
    const SimApplications& applications_;
};

}  // namespace orv
