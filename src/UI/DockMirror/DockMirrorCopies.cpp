#include "UI/DockMirror/DockMirrorCopies.hpp"

#include "Platform/Qt/WindowCompositing.hpp"
#include "UI/DockMirror/DockMirrorBarView.hpp"
#include "UI/DockMirror/DockMirrorInputView.hpp"
#include "UI/DockMirror/DockMirrorPanel.hpp"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QRectF>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr const char* kVisualTitle = "Orvelandis Dock Mirror Visual";
constexpr const char* kInputTitle = "Orvelandis Dock Mirror Input";

// A panel whose one view fills it and follows its size.
std::unique_ptr<DockMirrorPanel> panelWith(const char* title, QWidget* content) {
    auto panel = std::make_unique<DockMirrorPanel>();
    panel->setWindowTitle(QString::fromUtf8(title));
    auto* layout = new QVBoxLayout(panel.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return panel;
}

// Above other windows at every level but below-normal ones, or always with `frontRegardless`. The input panel
// always lies over its visual panel, also while a hovered copy behind windows rises: a visual panel over it
// takes the pointer from the tiles wherever the window system does not pass the pointer through.
void orderPanels(DockMirrorPanel& visual, DockMirrorPanel& input, bool frontRegardless) {
    if (frontRegardless || visual.windowLevel() >= 0) {
        visual.raise();
        input.raise();
    } else {
        input.lower();
        visual.lower();
    }
}

// An opaque input panel hides the bar beneath it, so it draws the bar's tiles itself.
void showTranslucent(DockMirrorPanel& visual, DockMirrorPanel& input, DockMirrorBarView& bar,
                     DockMirrorInputView& inputView, bool translucent) {
    visual.setTranslucent(translucent);
    input.setTranslucent(translucent);
    inputView.drawBarBeneath(translucent ? nullptr : &bar);
}

QPropertyAnimation* slideTo(QWidget& panel, const QRect& frame) {
    auto* animation = new QPropertyAnimation(&panel, "geometry");
    animation->setDuration(static_cast<int>(kDockRevealSlideDuration * 1000));
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setStartValue(panel.geometry());
    animation->setEndValue(frame);
    return animation;
}

}  // namespace

struct DockMirrorCopies::Copy {
    std::unique_ptr<DockMirrorPanel> visualPanel;
    std::unique_ptr<DockMirrorPanel> inputPanel;
    DockMirrorBarView* bar = nullptr;
    DockMirrorInputView* input = nullptr;
    // What the bar draws changes with the model: the visual panel's opaque shape follows.
    Subscription modelChanges;
    // Declared last, so it goes before the panels it moves.
    std::unique_ptr<QParallelAnimationGroup> slide;
};

DockMirrorCopies::DockMirrorCopies(DisplayScreens& screens, Scheduler& scheduler, Placement placement)
    : screens_(screens), scheduler_(scheduler), placement_(std::move(placement)) {}

// The model may be gone by now: the windows go without writing to it.
DockMirrorCopies::~DockMirrorCopies() = default;

void DockMirrorCopies::makeCopies(const std::vector<DisplayScreen>& screens, DockMirrorBehavior behavior,
                                  DockBarModel& model, const DockCopyHandlers& handlers) {
    if (!compositingWatcher_) {
        compositingWatcher_ = watchCompositing([this] { followCompositing(); });
    }
    const bool translucent = translucentWindowsShow();
    const int level = dockPanelLevel(behavior).level;
    for ([[maybe_unused]] const DisplayScreen& screen : screens) {
        auto copy = std::make_unique<Copy>();
        copy->bar = new DockMirrorBarView(model);
        const auto hoverChanged = handlers.hoverChanged;
        const std::size_t number = copies_.size();
        copy->input = new DockMirrorInputView(model, scheduler_, handlers, [hoverChanged, number](bool hovering) {
            if (hoverChanged) {
                hoverChanged(number, hovering);
            }
        });
        copy->visualPanel = panelWith(kVisualTitle, copy->bar);
        copy->visualPanel->setTransparentForMouse();
        copy->visualPanel->setOpaqueShape([bar = copy->bar] { return bar->opaqueRegion(); });
        // The model speaks before it changes: the shape is read once the change is made.
        copy->modelChanges = model.willChange().connect([panel = copy->visualPanel.get()] {
            QMetaObject::invokeMethod(
                panel, [panel] { panel->reshape(); }, Qt::QueuedConnection);
        });
        copy->inputPanel = panelWith(kInputTitle, copy->input);
        showTranslucent(*copy->visualPanel, *copy->inputPanel, *copy->bar, *copy->input, translucent);
        copy->visualPanel->setWindowLevel(level);
        copy->inputPanel->setWindowLevel(level);
        copies_.push_back(std::move(copy));
    }
}

void DockMirrorCopies::removeCopies() {
    for (const std::unique_ptr<Copy>& copy : copies_) {
        copy->bar->clearInteractionState();
        copy->input->resetInteraction(false);
        copy->inputPanel->hide();
        copy->visualPanel->hide();
    }
    copies_.clear();
}

void DockMirrorCopies::applyBehavior(DockMirrorBehavior behavior) {
    const int level = dockPanelLevel(behavior).level;
    for (const std::unique_ptr<Copy>& copy : copies_) {
        copy->visualPanel->setWindowLevel(level);
        copy->inputPanel->setWindowLevel(level);
        if (copy->visualPanel->isVisible()) {
            orderPanels(*copy->visualPanel, *copy->inputPanel, behavior != DockMirrorBehavior::behindWindows);
        }
    }
}

void DockMirrorCopies::layOut(std::size_t index, const DockCopyPlacement& placement) {
    Copy& copy = *copies_.at(index);
    // A new place takes over from a slide under way.
    copy.slide.reset();
    DockMirrorPanel& visual = *copy.visualPanel;
    DockMirrorPanel& input = *copy.inputPanel;
    if (placement.orderedOut) {
        // The hover and the press are the shared model's: only a copy that showed may have them to take off.
        if (input.isVisible()) {
            copy.bar->clearInteractionState();
            copy.input->resetInteraction(false);
        }
        input.hide();
        visual.hide();
        return;
    }
    const QRect visualFrame = qtFrame(placement.visualFrame);
    const QRect inputFrame = qtFrame(placement.inputFrame);
    const auto orderFront = [&] {
        visual.show();
        input.show();
        orderPanels(visual, input, placement.frontRegardless);
    };
    if (!placement.animated) {
        visual.setGeometry(visualFrame);
        input.setGeometry(inputFrame);
        if (placement.parked) {
            input.hide();
            visual.hide();
        } else {
            orderFront();
        }
        return;
    }
    // A parked copy comes back where it left, just past the edge, and slides from there.
    orderFront();
    copy.slide = std::make_unique<QParallelAnimationGroup>();
    copy.slide->addAnimation(slideTo(visual, visualFrame));
    copy.slide->addAnimation(slideTo(input, inputFrame));
    if (placement.parked) {
        // Once in, the panels leave the screens: past one screen's edge may lie on its neighbour.
        QObject::connect(copy.slide.get(), &QAbstractAnimation::finished, &visual, [&visual, &input] {
            input.hide();
            visual.hide();
        });
    }
    copy.slide->start();
}

void DockMirrorCopies::setVisualPanelLevel(std::size_t copy, int level) {
    Copy& changed = *copies_.at(copy);
    changed.visualPanel->setWindowLevel(level);
    if (changed.visualPanel->isVisible()) {
        orderPanels(*changed.visualPanel, *changed.inputPanel, false);
    }
}

void DockMirrorCopies::followCompositing() {
    const bool translucent = translucentWindowsShow();
    for (const std::unique_ptr<Copy>& copy : copies_) {
        showTranslucent(*copy->visualPanel, *copy->inputPanel, *copy->bar, *copy->input, translucent);
    }
}

DockMirrorPanel& DockMirrorCopies::visualPanel(std::size_t copy) const {
    return *copies_.at(copy)->visualPanel;
}

DockMirrorPanel& DockMirrorCopies::inputPanel(std::size_t copy) const {
    return *copies_.at(copy)->inputPanel;
}

DockMirrorBarView& DockMirrorCopies::bar(std::size_t copy) const {
    return *copies_.at(copy)->bar;
}

DockMirrorInputView& DockMirrorCopies::input(std::size_t copy) const {
    return *copies_.at(copy)->input;
}

bool DockMirrorCopies::isSliding(std::size_t copy) const {
    const Copy& sliding = *copies_.at(copy);
    return sliding.slide && sliding.slide->state() == QAbstractAnimation::Running;
}

QRect DockMirrorCopies::qtFrame(const Rect& frame) {
    const std::vector<DisplayScreen> screens = screens_.screens();
    const DisplayId main = screens_.mainDisplay();
    const auto found = std::ranges::find(screens, main, &DisplayScreen::id);
    const double mainTop = found != screens.end() ? found->frame.maxY() : screens.empty() ? 0 : screens[0].frame.maxY();
    const QRect onScreens = QRectF(frame.x, mainTop - frame.maxY(), frame.width, frame.height).toAlignedRect();
    return placement_ ? placement_(onScreens) : onScreens;
}

}  // namespace orv
