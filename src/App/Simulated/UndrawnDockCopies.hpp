#pragma once

#include "DockMirror/DockMirrorViews.hpp"

namespace orv {

// Copies of the Dock that draw nothing: where only the controller's decisions matter (a page about the copies
// drawn alone, a benchmark of the controller).
class UndrawnDockCopies final : public DockMirrorViews {
public:
    void makeCopies(const std::vector<DisplayScreen>&, DockMirrorBehavior, DockBarModel&,
                    const DockCopyHandlers&) override {}
    void removeCopies() override {}
    void applyBehavior(DockMirrorBehavior) override {}
    void layOut(std::size_t, const DockCopyPlacement&) override {}
    void setVisualPanelLevel(std::size_t, int) override {}
};

}  // namespace orv
