#include "DockMirror/DockBarModel.hpp"

namespace orv {

template <class T>
void DockBarModel::setInteraction(std::optional<T>& property, std::optional<T> value) {
    if (property == value) {
        return;
    }
    willChange_.send();
    property = std::move(value);
}

void DockBarModel::setTiles(std::vector<DockRenderTile> tiles) {
    willChange_.send();
    tiles_ = std::move(tiles);
}

void DockBarModel::setMetrics(DockMetrics metrics) {
    willChange_.send();
    metrics_ = std::move(metrics);
}

void DockBarModel::setStyle(DockBarStyle style) {
    willChange_.send();
    style_ = style;
}

void DockBarModel::setHoveredTileID(std::optional<std::string> id) {
    setInteraction(hoveredTileID_, std::move(id));
}

void DockBarModel::setHoveredTileLabel(std::optional<std::string> label) {
    setInteraction(hoveredTileLabel_, std::move(label));
}

void DockBarModel::setPressedTileID(std::optional<std::string> id) {
    setInteraction(pressedTileID_, std::move(id));
}

std::vector<DockTileKind> DockBarModel::tileKinds() const {
    std::vector<DockTileKind> kinds;
    kinds.reserve(tiles_.size());
    for (const DockRenderTile& tile : tiles_) {
        kinds.push_back(tile.spec.kind);
    }
    return kinds;
}

std::optional<std::size_t> DockBarModel::hoveredTileIndex() const {
    if (!hoveredTileID_) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < tiles_.size(); ++index) {
        if (tiles_[index].id() == *hoveredTileID_) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::string> DockBarModel::visibleHoverLabel() const {
    if (!hoveredTileLabel_ || hoveredTileLabel_->empty()) {
        return std::nullopt;
    }
    return hoveredTileLabel_;
}

}  // namespace orv
