#include "App/Desktop/MenuPanelPopover.hpp"

#include "UI/Kit/BandedScrollBar.hpp"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kScrollBarWidth = 8;

constexpr const char* kScrollBarStyle =
    "QScrollBar:vertical { background: transparent; width: 8px; margin: 6px 2px 6px 0; }"
    "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 90); border-radius: 3px; min-height: 24px; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

}  // namespace

MenuPanelPopover::MenuPanelPopover(Parts parts)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint),
      scroll_(new QScrollArea),
      bar_(new BandedScrollBar(Qt::Vertical, this)),
      frameFor_(std::move(parts.frameFor)),
      closed_(std::move(parts.closed)) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    if (parts.panel) {
        panel_ = parts.panel.release();
        scroll_->setWidget(panel_);
        panel_->installEventFilter(this);
    }

    bar_->setStyleSheet(kScrollBarStyle);
    bar_->hide();
    QScrollBar* inner = scroll_->verticalScrollBar();
    QObject::connect(inner, &QScrollBar::rangeChanged, bar_, [this](int minimum, int maximum) {
        bar_->setRange(minimum, maximum);
        bar_->setPageStep(scroll_->verticalScrollBar()->pageStep());
        placeScrollBar();
    });
    QObject::connect(inner, &QScrollBar::valueChanged, bar_, &QScrollBar::setValue);
    QObject::connect(bar_, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
}

void MenuPanelPopover::fit() {
    if (!panel_ || !frameFor_) {
        return;
    }
    panel_->adjustSize();
    setGeometry(frameFor_(panel_->size()));
}

void MenuPanelPopover::scrollTo(QWidget& part) {
    scroll_->ensureWidgetVisible(&part, 0, 0);
}

bool MenuPanelPopover::scrolls() const {
    return scroll_->verticalScrollBar()->maximum() > 0;
}

bool MenuPanelPopover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && event->type() == QEvent::Resize && isVisible()) {
        fit();
    }
    return QWidget::eventFilter(watched, event);
}

void MenuPanelPopover::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeScrollBar();
}

void MenuPanelPopover::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (closed_) {
        closed_();
    }
}

void MenuPanelPopover::placeScrollBar() {
    bar_->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
    bar_->setVisible(bar_->maximum() > 0);
    bar_->raise();
}

}  // namespace orv
