#include "UI/SettingsWindow/FoldOutSection.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <utility>

namespace orv {
namespace {

constexpr double kChevron = 9.0;
constexpr double kChevronSpacing = 6.0;
constexpr int kHeaderHeight = 20;

// The title line: a chevron that points down while open and right while closed, then the title.
class FoldOutHeader : public QWidget {
public:
    FoldOutHeader(QString title, std::function<bool()> isOpen, std::function<void()> onClick, QWidget* parent)
        : QWidget(parent), title_(std::move(title)), isOpen_(std::move(isOpen)), onClick_(std::move(onClick)) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setAccessibleName(title_);
    }

    QSize sizeHint() const override {
        const double text = QFontMetricsF(titleFont()).horizontalAdvance(title_);
        return {static_cast<int>(std::ceil(kChevron + kChevronSpacing + text + 1.0)), kHeaderHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.save();
        painter.translate(kChevron / 2.0, height() / 2.0);
        if (!isOpen_()) {
            painter.rotate(-90.0);
        }
        painter.drawImage(QRectF(-kChevron / 2.0, -kChevron / 2.0, kChevron, kChevron),
                          symbolImage("chevron.down", kChevron, qColor(OVColor::ink3), devicePixelRatioF()));
        painter.restore();
        painter.setFont(titleFont());
        painter.setPen(qColor(OVColor::ink2));
        painter.drawText(QRectF(kChevron + kChevronSpacing, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                         title_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            onClick_();
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            onClick_();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    static QFont titleFont() { return kitFont(12, KitWeight::semibold); }

    QString title_;
    std::function<bool()> isOpen_;
    std::function<void()> onClick_;
};

}  // namespace

FoldOutSection::FoldOutSection(const LocalizedBundle& texts, const std::string& title, Binding<bool> expanded,
                               QWidget* content, int contentTop, QWidget* parent)
    : QWidget(parent), expanded_(std::move(expanded)), content_(content) {
    header_ = new FoldOutHeader(
        kitText(texts, title), expanded_.get, [this] { toggle(); }, this);
    body_ = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, contentTop, 0, 0);
    bodyLayout->addWidget(content_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header_, 0, Qt::AlignLeft);
    column->addWidget(body_);
    refresh();
}

void FoldOutSection::refresh() {
    body_->setVisible(expanded_.get());
    header_->update();
}

void FoldOutSection::toggle() {
    expanded_.set(!expanded_.get());
    refresh();
}

}  // namespace orv
