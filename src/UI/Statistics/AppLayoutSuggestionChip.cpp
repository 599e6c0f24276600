#include "UI/Statistics/AppLayoutSuggestionChip.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/SymbolIcon.hpp"
#include "UI/Statistics/ImpactTexts.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr double kTileSide = 28.0;
constexpr double kBulbPoints = 14.0;
constexpr int kButtonSpacing = 6;

class BulbTile : public QWidget {
public:
    BulbTile() { setFixedSize(static_cast<int>(kTileSide), static_cast<int>(kTileSide)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(continuousRoundedRect(QRectF(0, 0, kTileSide, kTileSide), 6), qColor(OVColor::blueSoft));
        const double offset = (kTileSide - kBulbPoints) / 2.0;
        painter.drawImage(QPointF(offset, offset),
                          symbolImage("lightbulb", kBulbPoints, qColor(OVColor::blue), devicePixelRatioF()));
    }
};

// Lays the three buttons out in the first arrangement their ideal widths fit: a row, Hide under the other two,
// or a column. They never shrink.
class ChipButtons : public QWidget {
public:
    explicit ChipButtons(const std::array<OVButton*, 3>& buttons) : buttons_(buttons) {
        for (OVButton* button : buttons_) {
            button->setParent(this);
        }
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override {
        const int row = width(0) + width(1) + width(2) + 2 * kButtonSpacing;
        return {row, place(row, false)};
    }
    QSize minimumSizeHint() const override {
        const int widest = std::max({width(0), width(1), width(2)});
        return {widest, place(widest, false)};
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(QWidget::width(), true); }

private:
    int width(std::size_t index) const { return buttons_[index]->sizeHint().width(); }

    // The height the buttons take at this width; places them when asked to.
    int place(int available, bool apply) const {
        const int height = buttons_[0]->sizeHint().height();
        const ImpactTexts::ButtonArrangement arrangement =
            ImpactTexts::buttonArrangement(available, width(0), width(1), width(2), kButtonSpacing);
        std::array<QPoint, 3> at;
        switch (arrangement) {
            case ImpactTexts::ButtonArrangement::oneRow:
                at = {QPoint(0, 0), QPoint(width(0) + kButtonSpacing, 0),
                      QPoint(width(0) + width(1) + 2 * kButtonSpacing, 0)};
                break;
            case ImpactTexts::ButtonArrangement::hideBelow:
                at = {QPoint(0, 0), QPoint(width(0) + kButtonSpacing, 0), QPoint(0, height + kButtonSpacing)};
                break;
            case ImpactTexts::ButtonArrangement::column:
                at = {QPoint(0, 0), QPoint(0, height + kButtonSpacing), QPoint(0, 2 * (height + kButtonSpacing))};
                break;
        }
        if (apply) {
            for (std::size_t i = 0; i < buttons_.size(); ++i) {
                buttons_[i]->setGeometry(QRect(at[i], buttons_[i]->sizeHint()));
            }
        }
        return at[2].y() + height;
    }

    std::array<OVButton*, 3> buttons_;
};

QLabel* wrappingLabel(const std::string& text, const QFont& font, const KitColor& colour) {
    QLabel* label = kitLabel(QString::fromStdString(text), font, colour);
    label->setWordWrap(true);
    return label;
}

}  // namespace

AppLayoutSuggestionChip::AppLayoutSuggestionChip(const LocalizedBundle& texts, const AppLayoutSuggestion& suggestion,
                                                 Actions actions, QWidget* parent)
    : QWidget(parent) {
    buttons_ = {
        new OVButton(texts, {.title = "Apply", .icon = "checkmark", .style = OVButtonStyle::accent, .small = true,
                             .action = std::move(actions.apply)}),
        new OVButton(texts, {.title = "Later", .style = OVButtonStyle::ghost, .small = true,
                             .action = std::move(actions.snooze)}),
        new OVButton(texts, {.title = "Hide", .style = OVButtonStyle::ghost, .small = true,
                             .action = std::move(actions.dismiss)}),
    };
    buttons_[0]->setToolTip(kitText(texts, "Apply rule"));
    buttons_[1]->setToolTip(kitText(texts, "Not now"));
    buttons_[2]->setToolTip(kitText(texts, "Don't show again"));

    auto* content = new QVBoxLayout;
    content->setSpacing(8);
    auto* sentences = new QVBoxLayout;
    sentences->setSpacing(4);
    sentences->addWidget(wrappingLabel(ImpactTexts::suggestionTitle(suggestion, texts),
                                       kitFont(13, KitWeight::semibold), OVColor::ink));
    sentences->addWidget(wrappingLabel(ImpactTexts::suggestionQuestion(suggestion, texts),
                                       kitFont(11.5, KitWeight::regular), OVColor::ink3));
    content->addLayout(sentences);
    content->addWidget(new ChipButtons(buttons_));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(14);
    row->addWidget(new BulbTile, 0, Qt::AlignTop);
    row->addLayout(content, 1);
}

void AppLayoutSuggestionChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSurface(painter, QRectF(rect()), 6.0, OVColor::card, OVColor::blue.opacity(0.2));
}

}  // namespace orv
