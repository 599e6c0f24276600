#pragma once

#include <QScrollBar>

namespace orv {

// A scroll bar drawn by its style as any other, its knob a band of rows at a time.
//
// Qt hands the blending of a translucent shape taller than about a hundred rows to its thread pool and waits for
// the pool; on a busy machine the wait can hold a frame for a scheduling slice or longer, and a short list has a
// tall knob. Drawn in bands, each blend stays on this thread; the bands meet on whole device pixels, so the knob
// looks as it would drawn at once.
//
// The knob is drawn neither pressed nor hovered: a style sheet that gives it those looks needs the bar's own
// painting.
class BandedScrollBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orv
