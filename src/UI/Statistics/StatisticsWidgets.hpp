#pragma once

#include "UI/Kit/OVColor.hpp"

#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPainter;
class QRectF;

class QLabel;

namespace orv {

class LocalizedBundle;

// A symbol in one colour, centred in a square frame, on a rounded tile when a tile colour is given.
class SymbolTile : public QWidget {
public:
    struct Look {
        std::string symbol;
        double points = 16;
        KitColor color = OVColor::ink;
        int side = 28;
        std::optional<KitColor> tile = std::nullopt;
        double radius = 6;
    };

    explicit SymbolTile(Look look, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

// Text that wraps to the width it is given, cut with an ellipsis after `maxLines` lines (0: never cut). Its
// height follows its width, so a layout gives it the lines it needs and no more.
class WrappedText : public QWidget {
public:
    WrappedText(const QString& text, const QFont& font, const KitColor& color, int maxLines = 0,
                QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The lines shown at this width, the last one cut when there are more than fit.
    std::vector<QString> linesFor(double width) const;

    QString text_;
    QFont font_;
    KitColor color_;
    int maxLines_;
};

// Items in as many columns as fit, each column `minimum` to `maximum` wide and `spacing` apart, at least one;
// rows `rowSpacing` apart, each as high as its tallest item, items at the top of their row.
class AdaptiveColumns : public QWidget {
public:
    struct Geometry {
        int minimum = 230;
        int maximum = 320;
        int spacing = 14;
        int rowSpacing = 16;
    };

    AdaptiveColumns(std::vector<QWidget*> items, Geometry geometry, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // How many columns, and how wide, at this width.
    static std::pair<int, int> columnsFor(int width, const Geometry& geometry);
    // Places the items at this width when `place` is set; the height they take either way.
    int arrange(int width, bool place) const;

    std::vector<QWidget*> items_;
    Geometry geometry_;
};

// Fades the widget in from transparent while it rises by `rise` points into place, with an ease-out curve;
// under reduced motion it is in place from the first frame.
void playAppearTransition(QWidget* widget, int rise, int milliseconds);

// A caption in capitals: the English text looked up, upper-cased, in the monospaced semibold font.
QLabel* captionLabel(const LocalizedBundle& texts, std::string_view english, double points, double tracking,
                     const KitColor& color);

// A rounded rectangle of one colour, of a fixed size.
QWidget* filledShape(const KitColor& color, int width, int height, double radius = 0);

// Badges side by side, 6 apart, as a page header's trailing content.
QWidget* badgeRow(const std::vector<QWidget*>& badges);

// A statistics card's face over `bounds`: a wash from `tint` into the card colour, a stripe of `accent` down its
// leading edge and a hairline `border`, within the cards' rounded corners.
void paintTintedCard(QPainter& painter, const QRectF& bounds, const KitColor& tint, const KitColor& accent,
                     const KitColor& border);

}  // namespace orv
