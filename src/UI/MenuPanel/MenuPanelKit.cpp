#include "UI/MenuPanel/MenuPanelKit.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/MenuPanel/MPColor.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr double kPanelRadius = 10;
constexpr int kDividerLeading = 42;

}  // namespace

QColor mpColor(const KitColor& color) {
    return qColor(color);
}

QPixmap mpSymbol(std::string_view name, double points, const KitColor& color) {
    const double ratio = 2.0;
    QPixmap pixmap = QPixmap::fromImage(symbolImage(name, points, qColor(color), ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

MenuPanelBackground::MenuPanelBackground(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void MenuPanelBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillPath(continuousRoundedRect(face, kPanelRadius), qColor(MPColor::material));
    painter.setPen(QPen(qColor(MPColor::materialEdge), 1));
    painter.drawPath(continuousRoundedRect(face, kPanelRadius));
}

MPBlock::MPBlock(QWidget* parent) : QWidget(parent), content_(new QVBoxLayout(this)) {
    content_->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    content_->setSpacing(0);
}

QPainterPath MPBlock::shape() const {
    return continuousRoundedRect(QRectF(rect()).adjusted(kSideMargin, 0, -kSideMargin, 0), kRadius);
}

void MPBlock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = shape();
    painter.fillPath(outline, qColor(MPColor::blockFill));
    painter.setClipPath(outline);
    painter.setPen(QPen(qColor(MPColor::blockBorder), 2));
    painter.drawPath(outline);
}

MPSectionHeader::MPSectionHeader(const std::string& title, QWidget* parent)
    : QLabel(QString::fromStdString(title).toUpper(), parent) {
    setFont(kitFont(10.5, KitWeight::semibold, false, 0.6));
    setStyleSheet(QStringLiteral("color: %1;").arg(qColor(MPColor::tertiaryText).name(QColor::HexArgb)));
    setContentsMargins(16, 0, 16, 0);
}

MPRowDivider::MPRowDivider(QWidget* parent) : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MPRowDivider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(kDividerLeading, 0, std::max(0, width() - kDividerLeading), 1), qColor(MPColor::divider));
}

MPHint::MPHint(const std::optional<std::string>& text, QWidget* parent) : QLabel(parent) {
    setFont(kitFont(12, KitWeight::regular));
    setStyleSheet(QStringLiteral("color: %1;").arg(qColor(MPColor::secondaryText).name(QColor::HexArgb)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setHint(text);
}

void MPHint::setHint(const std::optional<std::string>& text) {
    setText(text ? QString::fromStdString(*text) : QString());
    setVisible(text && !text->empty());
}

MPRowLabel::MPRowLabel(std::string_view icon, const std::string& title, bool enabled, QHBoxLayout& row)
    : icon_(icon), image_(new QLabel), title_(new QLabel(QString::fromStdString(title))) {
    image_->setFixedWidth(kMPIconWidth);
    image_->setAlignment(Qt::AlignCenter);
    title_->setFont(kitFont(13, KitWeight::regular));
    title_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row.addWidget(image_);
    row.addWidget(title_);
    setEnabled(enabled);
}

void MPRowLabel::setTitle(const std::string& title) {
    title_->setText(QString::fromStdString(title));
}

void MPRowLabel::setEnabled(bool enabled) {
    image_->setPixmap(mpSymbol(icon_, 13, enabled ? MPColor::icon : MPColor::mutedIcon));
    title_->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(qColor(enabled ? MPColor::primaryText : MPColor::tertiaryText).name(QColor::HexArgb)));
}

}  // namespace orv
