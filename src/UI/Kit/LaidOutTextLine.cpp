#include "UI/Kit/LaidOutTextLine.hpp"

#include <QPainter>
#include <QTextLayout>

#include <utility>

namespace orv {
namespace {

// drawText reads a single line's breaks and tabs as spaces.
QString asOneLine(QString text) {
    for (QChar& character : text) {
        if (character == u'\n' || character == u'\r' || character == u'\t') {
            character = u' ';
        }
    }
    return text;
}

// drawText takes U+009C as the start of a shorter variant of the text, picked when the longer does not fit, and
// aligns a right-to-left painter's text to the right: those few are left to drawText.
bool drawnAsLaidOut(const QString& text, Qt::LayoutDirection direction) {
    return direction != Qt::RightToLeft && !text.contains(QChar(0x9C));
}

}  // namespace

struct LaidOutTextLine::Layout {
    QFont font;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    QTextLayout layout;
};

LaidOutTextLine::LaidOutTextLine(QString text) : text_(std::move(text)) {}

const LaidOutTextLine::Layout& LaidOutTextLine::layoutFor(const QFont& font, Qt::LayoutDirection direction) const {
    if (layout_ && layout_->direction == direction && layout_->font == font) {
        return *layout_;
    }
    auto made = std::make_shared<Layout>();
    made->font = font;
    made->direction = direction;
    QTextLayout& layout = made->layout;
    layout.setText(asOneLine(text_));
    layout.setFont(font);
    // As drawText sets it: no alignment of its own, the paragraph's direction from the painter.
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    // Wide enough never to wrap, as drawText's single line is.
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    layout_ = std::move(made);
    return *layout_;
}

void LaidOutTextLine::draw(QPainter& painter, const QRect& box) const {
    if (text_.isEmpty() || painter.pen().style() == Qt::NoPen) {
        return;
    }
    if (!drawnAsLaidOut(text_, painter.layoutDirection())) {
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
        return;
    }
    const QTextLine line = layoutFor(painter.font(), painter.layoutDirection()).layout.lineAt(0);
    const double height = line.ascent() + line.descent();
    const QPointF at(box.x(), box.y() + (box.height() - height) / 2);
    // Cut to the box only when the line reaches past it.
    const bool clipped = !QRectF(box).contains(QRectF(at, QSizeF(line.naturalTextWidth(), height)));
    if (clipped) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    line.draw(&painter, at);
    if (clipped) {
        painter.restore();
    }
}

}  // namespace orv
