#include "UI/Kit/KitSurface.hpp"

#include <QPainter>
#include <QRegion>
#include <QVBoxLayout>

namespace orv {
namespace {

// Drawn after the content, so the border stays visible over whatever the content paints at its edges.
class SurfaceBorder : public QWidget {
public:
    SurfaceBorder(const KitSurface::Look& look, QWidget* parent) : QWidget(parent), look_(look) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintSurface(painter, rect(), look_.radius, kClearColor, look_.border, look_.line);
    }

private:
    KitSurface::Look look_;
};

}  // namespace

KitSurface::KitSurface(QWidget* content, const Look& look, QWidget* parent)
    : QWidget(parent), content_(content), look_(look) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content_);
    border_ = new SurfaceBorder(look_, this);
    border_->raise();
}

void KitSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSurface(painter, rect(), look_.radius, look_.fill, kClearColor);
}

void KitSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    border_->setGeometry(rect());
    // Only where it has pixels: unmasked, each frame of the content inside would blend the whole border's
    // picture over it again, transparent as it is there.
    border_->setMask(surfaceBorderReach(rect(), look_.radius));
    border_->raise();
    // Backgrounds inside the content stop at the rounded corners; the surface's own fill and border are
    // painted antialiased and need no mask.
    const QRect area = content_->geometry();
    const QPainterPath shape = continuousRoundedRect(QRectF(rect()).translated(-area.topLeft()), look_.radius);
    content_->setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

KitSurface* cardStyle(QWidget* content, QWidget* parent) {
    return new KitSurface(content, KitSurface::Look{OVColor::card, OVColor::lineStrong, 6.0, KitBorder::solid},
                          parent);
}

}  // namespace orv
