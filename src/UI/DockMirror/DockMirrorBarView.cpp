#include "UI/DockMirror/DockMirrorBarView.hpp"

#include "UI/DockMirror/DockBarInteraction.hpp"
#include "UI/DockMirror/DockGlassBackground.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <functional>

namespace orv {
namespace {

// A hovered icon springs up with a slight overshoot and settles; a press sinks in quickly.
constexpr int kHoverMilliseconds = 300;
constexpr double kHoverOvershoot = 0.8;
constexpr int kPressMilliseconds = 80;

const QColor kSeparatorColor(0, 0, 0, 56);
const QColor kIndicatorColor(0, 0, 0, 217);
const QColor kLabelTextColor(0, 0, 0);

QFont labelFont() {
    return kitFont(DockBarDrawing::kLabelFontPoints, KitWeight::medium);
}

QRectF qRect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

std::unique_ptr<QVariantAnimation> fadeAnimation(QWidget* view, int milliseconds, const QEasingCurve& curve,
                                                 std::function<void(double)> step) {
    auto animation = std::make_unique<QVariantAnimation>();
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(milliseconds);
    animation->setEasingCurve(curve);
    QObject::connect(animation.get(), &QVariantAnimation::valueChanged, view, [view, step](const QVariant& value) {
        step(value.toDouble());
        view->update();
    });
    return animation;
}

}  // namespace

double DockMirrorBarView::Fade::amount(const std::string& id) const {
    if (current == id) {
        return progress;
    }
    if (previous == id) {
        return std::max(previousFrom * (1 - progress), 0.0);
    }
    return 0;
}

DockMirrorBarView::DockMirrorBarView(DockBarModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hover_.current = model_.hoveredTileID();
    press_.current = model_.pressedTileID();
    QEasingCurve spring(QEasingCurve::OutBack);
    spring.setOvershoot(kHoverOvershoot);
    hoverAnimation_ = fadeAnimation(this, kHoverMilliseconds, spring, [this](double value) { hover_.progress = value; });
    pressAnimation_ = fadeAnimation(this, kPressMilliseconds, QEasingCurve::OutCubic,
                                    [this](double value) { press_.progress = value; });
    // The model speaks before it changes: the view looks once the change is made.
    changes_ = model_.willChange().connect([this] {
        update();
        if (!followPending_) {
            followPending_ = true;
            QMetaObject::invokeMethod(this, [this] { followModel(); }, Qt::QueuedConnection);
        }
    });
}

DockMirrorBarView::~DockMirrorBarView() = default;

void DockMirrorBarView::clearInteractionState() {
    clearDockInteractionState(model_);
}

QSize DockMirrorBarView::sizeHint() const {
    const DockBarDrawing::Drawing drawing = DockBarDrawing::drawing(model_);
    return {static_cast<int>(std::ceil(drawing.width)), static_cast<int>(std::ceil(drawing.height))};
}

void DockMirrorBarView::followModel() {
    followPending_ = false;
    startFade(hover_, *hoverAnimation_, model_.hoveredTileID());
    startFade(press_, *pressAnimation_, model_.pressedTileID());
    updateGeometry();
}

void DockMirrorBarView::startFade(Fade& fade, QVariantAnimation& animation, const std::optional<std::string>& now) {
    if (fade.current == now) {
        return;
    }
    fade.previousFrom = fade.current ? fade.amount(*fade.current) : 0;
    fade.previous = fade.current;
    fade.current = now;
    animation.stop();
    fade.progress = kReduceMotion ? 1 : 0;
    if (!kReduceMotion) {
        animation.start();
    }
    update();
}

QPointF DockMirrorBarView::drawingOrigin(const DockBarDrawing::Drawing& drawing) const {
    switch (drawing.edge) {
        case DockBarDrawing::Edge::bottom: return {0, height() - drawing.height};
        case DockBarDrawing::Edge::right: return {width() - drawing.width, 0};
        case DockBarDrawing::Edge::left: break;
    }
    return {0, 0};
}

std::optional<QRectF> DockMirrorBarView::labelFrame() const {
    const std::optional<DockBarDrawing::LabelPlacement> placement = DockBarDrawing::labelPlacement(model_);
    if (!placement) {
        return std::nullopt;
    }
    const QString text = QString::fromStdString(*model_.visibleHoverLabel());
    const QFontMetricsF metrics(labelFont());
    const QRectF frame = qRect(DockBarDrawing::labelFrame(*placement, metrics.horizontalAdvance(text)));
    return frame.translated(drawingOrigin(DockBarDrawing::drawing(model_)));
}

QRegion DockMirrorBarView::opaqueRegion() const {
    const DockBarDrawing::Drawing drawing = DockBarDrawing::drawing(model_);
    QRegion region(qRect(drawing.background).translated(drawingOrigin(drawing)).toAlignedRect());
    if (const std::optional<QRectF> label = labelFrame()) {
        region += label->toAlignedRect();
    }
    return region;
}

void DockMirrorBarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const DockBarDrawing::Drawing drawing = DockBarDrawing::drawing(model_);
    painter.translate(drawingOrigin(drawing));
    paintDockGlass(painter, qRect(drawing.background), drawing.cornerRadius, DockGlassMaterial::bar,
                   model_.style().backgroundOpacity);
    const std::vector<DockRenderTile>& tiles = model_.tiles();
    for (std::size_t index = 0; index < tiles.size() && index < drawing.tiles.size(); ++index) {
        paintTile(painter, tiles[index], drawing.tiles[index]);
    }
    painter.resetTransform();
    paintLabel(painter);
}

void DockMirrorBarView::paintTile(QPainter& painter, const DockRenderTile& tile,
                                  const DockBarDrawing::TileDrawing& drawn) {
    if (tile.spec.kind == DockTileKind::separator) {
        painter.fillRect(qRect(drawn.separatorLine), kSeparatorColor);
        return;
    }
    const DockMetrics& metrics = model_.metrics();
    const DockBarDrawing::TileLook look{hover_.amount(tile.id()), press_.amount(tile.id())};
    // One image per tile, sharp at its largest.
    const double largest = DockBarDrawing::iconScale(metrics, {1, 0});
    const int pixels = std::max(1, static_cast<int>(std::ceil(metrics.tileSize * largest * devicePixelRatioF())));
    const QImage& icon = icons_.image(tile.icon, pixels);
    const double shift = DockBarDrawing::brightnessShift(look);
    const double scale = DockBarDrawing::iconScale(metrics, look);
    const QPointF anchor(drawn.scaleAnchor.x, drawn.scaleAnchor.y);
    painter.save();
    painter.translate(anchor);
    painter.scale(scale, scale);
    painter.translate(-anchor);
    painter.drawImage(qRect(drawn.icon), shift < 0 ? shadedIcon(icon, shift) : icon);
    painter.restore();
    if (DockBarDrawing::showsRunningIndicator(model_.style(), tile.spec)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kIndicatorColor);
        painter.drawEllipse(qRect(drawn.indicator));
    }
}

void DockMirrorBarView::paintLabel(QPainter& painter) {
    const std::optional<QRectF> frame = labelFrame();
    if (!frame) {
        return;
    }
    paintDockGlass(painter, *frame, DockBarDrawing::kLabelCornerRadius, DockGlassMaterial::label, 1.0);
    const double padding = DockBarDrawing::kLabelHorizontalPadding;
    const QRectF textBox = frame->adjusted(padding, 0, -padding, 0);
    const QFont font = labelFont();
    painter.setFont(font);
    painter.setPen(kLabelTextColor);
    const QString text = QString::fromStdString(*model_.visibleHoverLabel());
    painter.drawText(textBox, Qt::AlignCenter, QFontMetricsF(font).elidedText(text, Qt::ElideRight, textBox.width()));
}

}  // namespace orv
