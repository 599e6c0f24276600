#pragma once

#include "DockMirror/DockPreferences.hpp"
#include "DockMirror/DockTile.hpp"
#include "Support/Signal.hpp"

#include <optional>
#include <string>
#include <vector>

namespace orv {

struct DockBarStyle {
    // Of the bar's background, not of the icons.
    double backgroundOpacity = 1.0;
    bool showsRunningIndicators = true;

    bool operator==(const DockBarStyle&) const = default;
};

// A tile as a bar draws it. `icon` names the image the desktop gives for the tile (an icon-theme name or an
// image file); none when there is none.
struct DockRenderTile {
    DockTileSpec spec{};
    std::optional<std::string> icon{};

    const std::string& id() const { return spec.id; }
    bool operator==(const DockRenderTile&) const = default;
};

// The state behind every Dock copy: one model that all copies draw, so hover and press show alike on every
// display. `willChange` is sent before each change. The interaction setters publish only a real change, so a
// pointer moving within one tile redraws nothing. Main thread only.
class DockBarModel {
public:
    const std::vector<DockRenderTile>& tiles() const { return tiles_; }
    const DockMetrics& metrics() const { return metrics_; }
    const DockBarStyle& style() const { return style_; }
    const std::optional<std::string>& hoveredTileID() const { return hoveredTileID_; }
    const std::optional<std::string>& hoveredTileLabel() const { return hoveredTileLabel_; }
    const std::optional<std::string>& pressedTileID() const { return pressedTileID_; }

    void setTiles(std::vector<DockRenderTile> tiles);
    void setMetrics(DockMetrics metrics);
    void setStyle(DockBarStyle style);
    void setHoveredTileID(std::optional<std::string> id);
    void setHoveredTileLabel(std::optional<std::string> label);
    void setPressedTileID(std::optional<std::string> id);

    std::vector<DockTileKind> tileKinds() const;
    // The first tile with the hovered id; none when nothing is hovered or a refresh took that tile away.
    std::optional<std::size_t> hoveredTileIndex() const;
    // The hover label, unless it is empty.
    std::optional<std::string> visibleHoverLabel() const;

    Signal<>& willChange() { return willChange_; }

private:
    template <class T>
    void setInteraction(std::optional<T>& property, std::optional<T> value);

    std::vector<DockRenderTile> tiles_;
    DockMetrics metrics_;
    DockBarStyle style_;
    std::optional<std::string> hoveredTileID_;
    std::optional<std::string> hoveredTileLabel_;
    std::optional<std::string> pressedTileID_;
    Signal<> willChange_;
};

}  // namespace orv
