#pragma once

#include "App/Desktop/DesktopApplication.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "KitGallery.hpp"

#include <vector>

namespace orv {

// The program over the simulated desktop, with a line typed and corrected and both permissions given.
class AppSamples {
public:
    explicit AppSamples(UserDefaults& defaults);

    DesktopApplication& program() { return program_; }

private:
    QtMainQueue queue_;
    DesktopApplication program_;
};

// The simulated desktop's window.
std::vector<GalleryEntry> appGallery(AppSamples& samples);

}  // namespace orv
