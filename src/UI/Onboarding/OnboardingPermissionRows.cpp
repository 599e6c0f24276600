#include "UI/Onboarding/OnboardingPermissionRows.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Onboarding/OnboardingContent.hpp"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace orv {

// A status in a capsule of its own colour.
class StatusPill : public QWidget {
public:
    void show(const QString& text, const KitColor& textColor, const KitColor& fill) {
        text_ = text;
        textColor_ = textColor;
        fill_ = fill;
        updateGeometry();
        update();
    }
    const QString& text() const { return text_; }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(font());
        return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text_) + 2 * kHorizontal)),
                static_cast<int>(std::ceil(metrics.height() + 2 * kVertical))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds(rect());
        painter.fillPath(continuousRoundedRect(bounds, bounds.height() / 2.0), qColor(fill_));
        painter.setPen(qColor(textColor_));
        painter.drawText(bounds, Qt::AlignCenter, text_);
    }

private:
    static constexpr double kHorizontal = 8.0;
    static constexpr double kVertical = 3.0;

    QString text_;
    KitColor textColor_;
    KitColor fill_;
};

namespace {

constexpr int kTileSide = 32;
constexpr double kTileSymbol = 14.0;

// The permission's symbol on a small sunken tile.
class IconTile : public QWidget {
public:
    explicit IconTile(std::string icon) : icon_(std::move(icon)) { setFixedSize(kTileSide, kTileSide); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintSurface(painter, QRectF(rect()), 6.0, OVColor::paperSunken, OVColor::lineStrong);
        const double offset = (kTileSide - kTileSymbol) / 2.0;
        painter.drawImage(QRectF(offset, offset, kTileSymbol, kTileSymbol),
                          symbolImage(icon_, kTileSymbol, qColor(OVColor::ink2), devicePixelRatioF()));
    }

private:
    std::string icon_;
};

// The symbol tile, then the name over the explanation, laid out on `owner`; what follows them goes into the
// returned layout.
QHBoxLayout* tiledTexts(QWidget* owner, const std::string& icon, const QString& name, const QString& explanation) {
    auto* description = new QWidget;
    auto* textColumn = new QVBoxLayout(description);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(2);
    textColumn->addWidget(kitLabel(name, kitFont(13, KitWeight::semibold), OVColor::ink));
    QLabel* reason = kitLabel(explanation, kitFont(11.5, KitWeight::regular), OVColor::ink3);
    reason->setWordWrap(true);
    textColumn->addWidget(reason);

    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);
    row->addWidget(new IconTile(icon), 0, Qt::AlignVCenter);
    row->addWidget(description, 1, Qt::AlignVCenter);
    return row;
}

}  // namespace

OnboardingPermissionRow::OnboardingPermissionRow(const LocalizedBundle& texts, const std::string& icon,
                                                 const QString& name, const QString& why, std::function<void()> action,
                                                 QWidget* parent)
    : QWidget(parent), texts_(texts), action_(std::move(action)), pill_(new StatusPill) {
    pill_->setFont(kitFont(11, KitWeight::semibold));
    QHBoxLayout* row = tiledTexts(this, icon, name, why);
    row->addSpacing(12);
    row->addWidget(pill_, 0, Qt::AlignVCenter);
}

void OnboardingPermissionRow::showStatus(PermissionStatus status) {
    if (shown_ == status) {
        return;
    }
    shown_ = status;
    const OnboardingStatusLook look = statusLook(status);
    pill_->show(kitText(texts_, look.pillText), look.pillTextColor, look.pillFill);
    if (!action_) {
        return;
    }
    auto* button =
        new OVButton(texts_, {std::string(look.buttonTitle), std::nullopt, look.buttonStyle, true, false, action_});
    auto* row = static_cast<QHBoxLayout*>(layout());
    if (button_ != nullptr) {
        row->replaceWidget(button_, button);
        // Later: the old button may be the one whose click changed the status.
        button_->hide();
        button_->deleteLater();
    } else {
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    button_ = button;
}

QString OnboardingPermissionRow::pillText() const {
    return pill_->text();
}

OnboardingNoteRow::OnboardingNoteRow(const std::string& icon, const QString& name, const QString& explanation,
                                     QWidget* parent)
    : QWidget(parent) {
    tiledTexts(this, icon, name, explanation);
}

OnboardingPermissionStuckRow::OnboardingPermissionStuckRow(const LocalizedBundle& texts, std::function<void()> relaunch,
                                                           QWidget* parent)
    : QWidget(parent),
      relaunch_(new OVButton(texts, {"Quit & Relaunch Orvelandis", std::nullopt, OVButtonStyle::primary, true, false,
                                     std::move(relaunch)})) {
    auto* warning = new QLabel;
    warning->setPixmap(QPixmap::fromImage(
        symbolImage("exclamationmark.triangle.fill", 13, qColor(OVColor::amber), devicePixelRatioF())));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    QLabel* message =
        kitLabel(kitText(texts, "Both granted, but Orvelandis needs a quick relaunch to start listening."),
                 kitFont(12.5, KitWeight::regular), OVColor::ink);
    message->setWordWrap(true);
    column->addWidget(message);
    column->addWidget(relaunch_, 0, Qt::AlignLeft);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(10);
    row->addWidget(warning, 0, Qt::AlignTop);
    row->addWidget(content, 1, Qt::AlignTop);
}

void OnboardingPermissionStuckRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSurface(painter, QRectF(rect()), 8.0, OVColor::amberSoft, OVColor::amber.opacity(0.3));
}

}  // namespace orv
