#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

namespace orv {

// One line of text drawn as `QPainter::drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text)`
// draws it, pixel for pixel, but shaped only once: drawText lays the text out again at every call, which for a
// list of rows repainted at each keystroke is most of the painting. The layout is made at the first drawing, with
// the painter's font and direction, and made again when they change. Copies share it.
class LaidOutTextLine {
public:
    LaidOutTextLine() = default;
    explicit LaidOutTextLine(QString text);

    const QString& text() const { return text_; }
    // With the painter's font, pen and direction; the box only places the line, as drawText's does.
    void draw(QPainter& painter, const QRect& box) const;

private:
    struct Layout;
    const Layout& layoutFor(const QFont& font, Qt::LayoutDirection direction) const;

    QString text_;
    mutable std::shared_ptr<const Layout> layout_;
};

}  // namespace orv
