#include "UI/Kit/OVSelect.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/OVColor.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetricsF>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double kMinWidth = 140.0;
constexpr double kSelectHeight = 26.0;
constexpr double kSelectPadding = 8.0;
constexpr double kChevron = 8.0;
constexpr double kRowMinWidth = 170.0;
constexpr double kCheck = 9.0;
constexpr double kCheckColumn = 12.0;

QFont selectFont() {
    return kitFont(12, KitWeight::regular);
}

// One choice in the open list: a check column, the label, and the accent-soft fill when selected.
class SelectRow : public QWidget {
public:
    SelectRow(QString label, bool selected, std::function<void()> action, QWidget* parent = nullptr)
        : QWidget(parent), label_(std::move(label)), selected_(selected), action_(std::move(action)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(selectFont());
        const double width =
            kSelectPadding + kCheckColumn + 8 + metrics.horizontalAdvance(label_) + 12 + kSelectPadding;
        return {static_cast<int>(std::ceil(std::max(kRowMinWidth, width))),
                static_cast<int>(std::ceil(metrics.height() + 12))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (selected_) {
            painter.fillPath(continuousRoundedRect(QRectF(rect()), 4), qColor(OVColor::accentSoft));
            painter.drawImage(QPointF(kSelectPadding + (kCheckColumn - kCheck) / 2.0, (height() - kCheck) / 2.0),
                              symbolImage("checkmark", kCheck, qColor(OVColor::accent), devicePixelRatioF()));
        }
        painter.setFont(selectFont());
        painter.setPen(qColor(OVColor::ink));
        const double x = kSelectPadding + kCheckColumn + 8;
        painter.drawText(QRectF(x, 0, width() - x - kSelectPadding, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(label_, Qt::ElideRight, width() - x - kSelectPadding));
    }

    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            action_();
        }
    }

private:
    QString label_;
    bool selected_;
    std::function<void()> action_;
};

}  // namespace

SelectControl::SelectControl(std::vector<QString> labels, Selected selected, Choose choose, QWidget* parent)
    : QWidget(parent), labels_(std::move(labels)), selected_(std::move(selected)), choose_(std::move(choose)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(currentLabel());
}

SelectControl::~SelectControl() { delete list_; }

bool SelectControl::isPresented() const { return list_ != nullptr && list_->isVisible(); }

std::vector<QWidget*> SelectControl::rows() const {
    std::vector<QWidget*> result;
    if (isPresented()) {
        for (QWidget* row : list_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            result.push_back(row);
        }
    }
    return result;
}

QString SelectControl::currentLabel() const {
    const std::optional<std::size_t> index = selected_();
    return index ? labels_[*index] : QString();
}

void SelectControl::refresh() {
    setAccessibleName(currentLabel());
    updateGeometry();
    update();
}

QSize SelectControl::sizeHint() const {
    const QFontMetricsF metrics(selectFont());
    const double width =
        kSelectPadding + metrics.horizontalAdvance(currentLabel()) + 6 + 4 + 6 + kChevron + kSelectPadding;
    return {static_cast<int>(std::ceil(std::max(kMinWidth, width))),
            static_cast<int>(std::max(kSelectHeight, std::ceil(metrics.height())))};
}

QSize SelectControl::minimumSizeHint() const { return sizeHint(); }

void SelectControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSurface(painter, QRectF(rect()), 5, OVColor::card, OVColor::lineStrong);
    const double chevronX = width() - kSelectPadding - kChevron;
    painter.setFont(selectFont());
    painter.setPen(qColor(OVColor::ink));
    const double textWidth = chevronX - 10 - kSelectPadding;
    painter.drawText(QRectF(kSelectPadding, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(currentLabel(), Qt::ElideRight, static_cast<int>(textWidth)));
    painter.drawImage(QPointF(chevronX, (height() - kChevron) / 2.0),
                      symbolImage("chevron.down", kChevron, qColor(OVColor::ink3), devicePixelRatioF()));
}

void SelectControl::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SelectControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        return;
    }
    if (isPresented()) {
        list_->hide();
    } else {
        open();
    }
}

void SelectControl::open() {
    delete list_;
    list_ = new QFrame(nullptr, Qt::Popup);
    // A click on the trigger while the list is open only closes the list; it must not reach the trigger
    // and open it again.
    list_->setAttribute(Qt::WA_NoMouseReplay);
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Window, qColor(OVColor::card));
    list_->setPalette(palette);
    list_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(list_);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(2);
    const std::optional<std::size_t> selected = selected_();
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        layout->addWidget(new SelectRow(labels_[index], selected == index, [this, index] { choose(index); }));
    }
    list_->adjustSize();
    list_->move(mapToGlobal(QPoint(0, height())));
    list_->show();
}

void SelectControl::choose(std::size_t index) {
    // Choosing the row already selected writes it again; the list closes either way.
    choose_(index);
    list_->hide();
    refresh();
}

}  // namespace orv
