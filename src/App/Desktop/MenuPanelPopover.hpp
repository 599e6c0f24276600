#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class QScrollArea;
class QScrollBar;

namespace orv {

// The popup that hosts the menu-bar panel. It takes the panel's own size where the screen has room for it and
// a shorter frame where it has not, the panel then scrolling within; it places itself again whenever the panel
// grows or shrinks, as it does once it reads its displays on opening. It tells when it goes, whichever way it
// was closed: Escape, a click outside or a row that opened a window.
class MenuPanelPopover final : public QWidget {
public:
    struct Parts {
        std::unique_ptr<QWidget> panel;
        // The frame for a panel of the given size, where the popover opens now.
        std::function<QRect(QSize)> frameFor;
        std::function<void()> closed;
    };

    explicit MenuPanelPopover(Parts parts);

    // Takes the size and place the panel and the screen call for now.
    void fit();
    // Brings that part of the panel into view, for whoever drives it from the keyboard or a test.
    void scrollTo(QWidget& part);
    bool scrolls() const;
    QWidget* panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeScrollBar();

    QWidget* panel_ = nullptr;
    QScrollArea* scroll_;
    // Drawn over the panel's right margin rather than beside it, so the panel keeps its width.
    QScrollBar* bar_;
    std::function<QRect(QSize)> frameFor_;
    std::function<void()> closed_;
};

}  // namespace orv
