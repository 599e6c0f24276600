#pragma once

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>

class QPainter;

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

// One symbol centred in the square `box`.
void paintPanelSymbol(QPainter& painter, const QRect& box, const std::string& symbol, double points,
                      const KitColor& color, double devicePixelRatio);

// The text cut at its right end with an ellipsis where it does not fit `width`, as QFontMetrics::elidedText
// cuts it, but shaping only as much of a long text as can matter.
QString elidedToWidth(const QFontMetrics& metrics, const QString& text, int width);

// Text wrapped onto at most `maxLines` lines of `width`, the last one cut with an ellipsis where the rest does
// not fit, so a long copy never widens its row. Line breaks count as spaces.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines);
// How many lines `wrappedLines` gives, measured without breaking a text that fits on one.
int wrappedLineCount(const QString& text, const QFont& font, int width, int maxLines);

}  // namespace orv
