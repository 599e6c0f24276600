#pragma once

#include "App/Desktop/DesktopApplication.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "KitGallery.hpp"

#include <optional>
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

// The simulated desktop's window. The program is made with the entry's widget, once: made before any window
// was shown, its tray icon has Qt warn on the offscreen platform. `defaults` and `samples` must outlive the
// entries.
std::vector<GalleryEntry> appGallery(UserDefaults& defaults, std::optional<AppSamples>& samples);

}  // namespace orv
