#pragma once

#include <QImage>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace orv {

// The tiles' icons as the bar draws them, loaded once per icon and size. An icon is named as the desktop gives
// it: an image file by its absolute path, else a name of the icon theme; a tile without one, or whose icon
// cannot be read, shows the dashed question-mark square. Main thread only.
class DockTileIcons {
public:
    // The icon `pixels` wide and high.
    const QImage& image(const std::optional<std::string>& icon, int pixels);

private:
    std::map<std::pair<std::string, int>, QImage> images_;
};

// Darkens an icon's own pixels by `shift` (0 to -1), leaving its transparent parts alone.
QImage shadedIcon(const QImage& icon, double shift);

}  // namespace orv
