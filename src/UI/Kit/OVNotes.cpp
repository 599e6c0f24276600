#include "UI/Kit/OVNotes.hpp"

#include "UI/Kit/KitLabel.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orv {
namespace {

// A symbol drawn at a fixed size, in one colour.
class SymbolView : public QWidget {
public:
    SymbolView(std::string name, double points, const KitColor& color, QWidget* parent = nullptr)
        : QWidget(parent), name_(std::move(name)), points_(points), color_(color) {
        setFixedSize(static_cast<int>(points_), static_cast<int>(points_));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), symbolImage(name_, points_, qColor(color_), devicePixelRatioF()));
    }

private:
    std::string name_;
    double points_;
    KitColor color_;
};

// The green disc with a white check mark.
class CheckMark : public QWidget {
public:
    explicit CheckMark(QWidget* parent = nullptr) : QWidget(parent) { setFixedSize(16, 16); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(qColor(OVColor::green));
        painter.drawEllipse(QRectF(0, 0, 16, 16));
        painter.drawImage(QPointF(4, 4), symbolImage("checkmark", 8, Qt::white, devicePixelRatioF()));
    }
};

QWidget* topAligned(QWidget* widget, int topPadding) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, topPadding, 0, 0);
    layout->addWidget(widget);
    layout->addStretch(1);
    return holder;
}

}  // namespace

OVPrivacyNote::OVPrivacyNote(const std::string& icon, bool solid, QWidget* content, QWidget* parent) : QWidget(parent) {
    content->setFont(kitFont(11.5, KitWeight::regular));
    setTextColor(content, OVColor::ink3);

    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);
    row->addWidget(topAligned(new SymbolView(icon, 12, OVColor::ink3), 1), 0, Qt::AlignTop);
    row->addWidget(content, 1, Qt::AlignTop);

    const KitSurface::Look look{solid ? OVColor::card : OVColor::paperSunken, OVColor::lineStrong, 6.0,
                                solid ? KitBorder::solid : KitBorder::dashed};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->addWidget(new KitSurface(inner, look));
}

OVCheckItem::OVCheckItem(const LocalizedBundle& texts, const std::string& title, const std::string& body,
                         QWidget* parent)
    : QWidget(parent) {
    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    row->addWidget(topAligned(new CheckMark, 1), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    QLabel* titleLabel = kitLabel(kitText(texts, title), kitFont(12, KitWeight::semibold), OVColor::ink);
    titleLabel->setWordWrap(true);
    column->addWidget(titleLabel);
    QLabel* bodyLabel = kitLabel(kitText(texts, body), kitFont(11.5, KitWeight::regular), OVColor::ink3);
    bodyLabel->setWordWrap(true);
    column->addWidget(bodyLabel);
    row->addLayout(column, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cardStyle(inner));
}

QWidget* noteText(const LocalizedBundle& texts, std::string_view english) {
    QLabel* text = kitLabel(kitText(texts, english), kitFont(11.5, KitWeight::regular), OVColor::ink3);
    text->setWordWrap(true);
    return text;
}

}  // namespace orv
