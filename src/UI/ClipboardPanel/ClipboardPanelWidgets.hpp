#pragma once

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QAbstractButton>
#include <QWidget>

#include <optional>
#include <string>

namespace orv {

// A borderless button that shows one symbol centred in a fixed square, optionally on a bordered tile.
class PanelSymbolButton : public QAbstractButton {
public:
    struct Look {
        std::string symbol;
        double points = 11;
        KitColor color = OVColor::ink4;
        int side = 26;
        // A filled, bordered tile behind the symbol, with this corner radius.
        std::optional<KitColor> tile = std::nullopt;
        double radius = 6;
    };

    explicit PanelSymbolButton(Look look, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {look_.side, look_.side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

// Text wrapped onto at most `maxLines` lines, the last one cut with an ellipsis where the rest does not fit, so
// a long copy never widens its row.
class PanelElidedText : public QWidget {
public:
    PanelElidedText(const QString& text, const QFont& font, const KitColor& color, int maxLines = 1,
                    QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return maxLines_ > 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The lines shown at this width, the last one elided.
    QStringList shownLines(int width) const;

    QString text_;
    KitColor color_;
    int maxLines_;
};

}  // namespace orv
