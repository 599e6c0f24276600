#pragma once

#include "Platform/Qt/KeyboardFocusReturn.hpp"
#include "UI/ClipboardPanel/ClipboardHistoryPresenter.hpp"
#include "UI/ClipboardPanel/ClipboardPanelCaches.hpp"
#include "UI/SettingsWindow/EscapeClosablePanel.hpp"

class QTimer;

namespace orv {

class ClipboardHistoryPanelView;
class LocalizedBundle;

// The clipboard history's floating window: frameless and see-through, its rounded paper drawn by the content.
// It takes the keyboard for its search field; Escape closes it. Made once and kept by the presenter.
//
// On X11 the window manager leaves it alone: it takes the keyboard without becoming the active window, so the
// user's application stays the one in front, which the paste goes to; and each opening is a map of the window
// rather than the window manager taking on a new one, which read its properties in a dozen milliseconds of round
// trips at every opening, longer on a busy machine. A click elsewhere takes the keyboard from it, and it closes;
// closed otherwise, it gives the keyboard back to the window that had it.
class ClipboardHistoryKeyPanel final : public EscapeClosablePanel, public ClipboardPanelWindow {
public:
    // The history, the selection and the texts outlive the window.
    ClipboardHistoryKeyPanel(ClipboardPanelHistory& history, ClipboardHistoryPanelSelection& selection,
                             const LocalizedBundle& texts, Events events);

    // Null while the window is ordered out.
    ClipboardHistoryPanelView* content() const { return content_; }

    // ClipboardPanelWindow.
    void prepare() override;
    void replaceContent() override;
    void setFrame(const Rect& frame) override;
    void makeKeyAndOrderFront() override;
    void orderOut() override;
    bool isVisible() const override { return QWidget::isVisible(); }
    bool isKey() const override { return isActiveWindow(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Learns a little more of what the history's long texts hold, and comes back while some is left.
    void learnSomeText();
    // While the window answers an opening or a key, learning waits a moment.
    void letLearningStandAside();

    ClipboardPanelHistory& history_;
    ClipboardHistoryPanelSelection& selection_;
    const LocalizedBundle& texts_;
    Events events_;
    // Lives across openings, unlike the content.
    ClipboardPanelCaches caches_;
    ClipboardHistoryPanelView* content_ = nullptr;
    // While the program waits, from its start and after every copy, the search learns the history's long texts a
    // little at a time, so that the letters typed in the panel need not read them through.
    QTimer* learning_ = nullptr;
    Subscription historyChanges_;
    Subscription queryChanges_;
    KeyboardFocusReturn keyboard_;
};

}  // namespace orv
