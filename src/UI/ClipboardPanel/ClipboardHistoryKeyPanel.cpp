#include "UI/ClipboardPanel/ClipboardHistoryKeyPanel.hpp"

#include "UI/ClipboardPanel/ClipboardHistoryPanelView.hpp"
#include "UI/Kit/FrameSettler.hpp"

#include <QBackingStore>
#include <QCloseEvent>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace orv {
namespace {

// About a quarter of a millisecond of learning at a time: a key pressed meanwhile waits no longer.
constexpr std::size_t kLearntBytesPerTurn = 128 * 1024;
// Long enough for the frame that answers an opening or a key to be painted on a busy machine.
constexpr auto kLearningStandsAside = std::chrono::milliseconds(25);

}  // namespace

ClipboardHistoryKeyPanel::ClipboardHistoryKeyPanel(ClipboardPanelHistory& history,
                                                   ClipboardHistoryPanelSelection& selection,
                                                   const LocalizedBundle& texts, Events events)
    : EscapeClosablePanel(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint),
      history_(history),
      selection_(selection),
      texts_(texts),
      events_(std::move(events)),
      caches_(history),
      learning_(new QTimer(this)),
      historyChanges_(history.subscribe([this] { learning_->start(0); })),
      queryChanges_(selection.searchQuery.subscribe([this](const std::string&) { letLearningStandAside(); })) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(static_cast<int>(kClipboardPanelWidth), static_cast<int>(kClipboardPanelHeight));
    learning_->setSingleShot(true);
    connect(learning_, &QTimer::timeout, this, [this] { learnSomeText(); });
    learning_->start(0);
    new FrameSettler(*this);
}

void ClipboardHistoryKeyPanel::learnSomeText() {
    if (caches_.search.prepare(pinnedFirst(history_.items()), kLearntBytesPerTurn)) {
        learning_->start(0);
    }
}

void ClipboardHistoryKeyPanel::letLearningStandAside() {
    // Each turn of learning would come between the events of the frame, and on a busy machine the processor time
    // it takes is lent no more promptly to the frame.
    if (learning_->isActive()) {
        learning_->start(kLearningStandsAside);
    }
}

void ClipboardHistoryKeyPanel::prepare() {
    if (content_ || QWidget::isVisible()) {
        return;
    }
    // The native window is made without being shown, and a content is laid out and drawn where nobody sees it.
    winId();
    // The pointer over the window is read from the cursor theme at its first use, a few round trips to the display
    // server and some files: taken now, the first opening only names it.
    windowHandle()->setCursor(cursor());
    // The window's pixels too are allocated now, and cleared once, so that the first frame of the first opening
    // does not wait while the memory shared with the display server is handed out page by page.
    backingStore()->resize(size());
    backingStore()->beginPaint(rect());
    backingStore()->endPaint();
    replaceContent();
    content_->grab();
    content_->deleteLater();
    content_ = nullptr;
}

void ClipboardHistoryKeyPanel::replaceContent() {
    // The old content may be the one reporting a click right now: it goes once that is done.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new ClipboardHistoryPanelView(history_, selection_, caches_, texts_,
                                             {
                                                 .onSelect = events_.select,
                                                 .onExcludeApp = events_.excludeApp,
                                                 .onClose = events_.close,
                                             },
                                             this);
    content_->move(0, 0);
    if (QWidget::isVisible()) {
        content_->show();
    }
}

void ClipboardHistoryKeyPanel::orderOut() {
    hide();
    // Closed, the content would still follow the history and rebuild its rows on every copy.
    if (content_) {
        content_->deleteLater();
        content_ = nullptr;
    }
}

void ClipboardHistoryKeyPanel::setFrame(const Rect& frame) {
    setGeometry(static_cast<int>(frame.x), static_cast<int>(frame.y), static_cast<int>(frame.width),
                static_cast<int>(frame.height));
}

void ClipboardHistoryKeyPanel::makeKeyAndOrderFront() {
    letLearningStandAside();
    if (!QWidget::isVisible()) {
        keyboard_.remember();
    }
    show();
    raise();
    activateWindow();
}

void ClipboardHistoryKeyPanel::changeEvent(QEvent* event) {
    EscapeClosablePanel::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) {
        return;
    }
    const auto& report = isActiveWindow() ? events_.didBecomeKey : events_.didResignKey;
    if (report) {
        report();
    }
}

void ClipboardHistoryKeyPanel::hideEvent(QHideEvent* event) {
    EscapeClosablePanel::hideEvent(event);
    keyboard_.giveBack();
}

void ClipboardHistoryKeyPanel::closeEvent(QCloseEvent* event) {
    if (events_.willClose) {
        events_.willClose();
    }
    EscapeClosablePanel::closeEvent(event);
}

}  // namespace orv
