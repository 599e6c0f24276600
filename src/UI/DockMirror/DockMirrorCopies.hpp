#pragma once

#include "DockMirror/DockMirrorViews.hpp"
#include "Platform/DisplayScreens.hpp"
#include "Support/Scheduler.hpp"

#include <QRect>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class DockMirrorBarView;
class DockMirrorInputView;
class DockMirrorPanel;
class SelectionOwnerWatcher;

// The copies as windows: per screen a visual panel that draws the bar and lets every click through, and an
// input panel over the bar's tile strip. Frames come in window coordinates (origin at the lower left of the main
// screen, y growing upward) and are turned into Qt's, whose origin is the main screen's top left. The panels are
// translucent while something blends windows and opaque otherwise, following a compositing manager that starts or
// ends while they show. Main thread only.
class DockMirrorCopies final : public DockMirrorViews {
public:
    // Where a frame on the copies' screens shows on this computer's, in Qt's coordinates both.
    using Placement = std::function<QRect(const QRect&)>;

    // The screens name the main screen, whose height turns the frames over; they and the scheduler outlive
    // the copies. Screens that are not this computer's have their frames placed on it; others' stay as they are.
    DockMirrorCopies(DisplayScreens& screens, Scheduler& scheduler, Placement placement = {});
    ~DockMirrorCopies() override;
    DockMirrorCopies(const DockMirrorCopies&) = delete;
    DockMirrorCopies& operator=(const DockMirrorCopies&) = delete;

    void makeCopies(const std::vector<DisplayScreen>& screens, DockMirrorBehavior behavior, DockBarModel& model,
                    const DockCopyHandlers& handlers) override;
    void removeCopies() override;
    void applyBehavior(DockMirrorBehavior behavior) override;
    void layOut(std::size_t copy, const DockCopyPlacement& placement) override;
    void setVisualPanelLevel(std::size_t copy, int level) override;

    std::size_t copyCount() const { return copies_.size(); }
    DockMirrorPanel& visualPanel(std::size_t copy) const;
    DockMirrorPanel& inputPanel(std::size_t copy) const;
    DockMirrorBarView& bar(std::size_t copy) const;
    DockMirrorInputView& input(std::size_t copy) const;
    // Whether a copy is in the middle of its slide.
    bool isSliding(std::size_t copy) const;

private:
    struct Copy;

    QRect qtFrame(const Rect& frame);
    void followCompositing();

    DisplayScreens& screens_;
    Scheduler& scheduler_;
    Placement placement_;
    std::vector<std::unique_ptr<Copy>> copies_;
    // Made with the first copies, once the Qt application exists.
    std::unique_ptr<SelectionOwnerWatcher> compositingWatcher_;
};

}  // namespace orv
