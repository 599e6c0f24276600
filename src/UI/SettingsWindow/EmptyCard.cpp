#include "UI/SettingsWindow/EmptyCard.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kTileSide = 38.0;
constexpr double kEmptySymbolPoints = 14.0;
constexpr int kMessageWidth = 360;

class IconTile : public QWidget {
public:
    IconTile(std::string icon, QWidget* parent) : QWidget(parent), icon_(std::move(icon)) {
        setFixedSize(static_cast<int>(kTileSide), static_cast<int>(kTileSide));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintSurface(painter, QRectF(0, 0, kTileSide, kTileSide), 8.0, OVColor::paperSunken, OVColor::lineStrong);
        const QImage symbol = symbolImage(icon_, kEmptySymbolPoints, qColor(OVColor::ink4), devicePixelRatioF());
        const double offset = (kTileSide - kEmptySymbolPoints) / 2.0;
        painter.drawImage(QPointF(offset, offset), symbol);
    }

private:
    std::string icon_;
};

}  // namespace

EmptyCard::EmptyCard(const std::string& icon, const std::string& title, const std::string& message,
                     const LocalizedBundle& texts, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 36, 20, 36);
    column->setSpacing(12);
    column->addWidget(new IconTile(icon, this), 0, Qt::AlignHCenter);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    QLabel* titleLabel = kitLabel(kitText(texts, title), kitFont(13, KitWeight::semibold), OVColor::ink, this);
    titleLabel->setAlignment(Qt::AlignHCenter);
    text->addWidget(titleLabel, 0, Qt::AlignHCenter);
    QLabel* messageLabel = kitLabel(kitText(texts, message), kitFont(12.5, KitWeight::regular), OVColor::ink3, this);
    messageLabel->setAlignment(Qt::AlignHCenter);
    messageLabel->setWordWrap(true);
    // A centred item gets its size hint, never a height for its width, so the wrapped size is fixed here.
    const double natural = QFontMetricsF(messageLabel->font()).horizontalAdvance(messageLabel->text());
    const int width = std::min(kMessageWidth, static_cast<int>(std::ceil(natural)) + 1);
    messageLabel->setFixedSize(width, messageLabel->heightForWidth(width));
    text->addWidget(messageLabel, 0, Qt::AlignHCenter);
    column->addLayout(text);
}

}  // namespace orv
