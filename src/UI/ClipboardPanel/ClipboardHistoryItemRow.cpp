#include "UI/ClipboardPanel/ClipboardHistoryItemRow.hpp"

#include "Settings/InterfaceBundle.hpp"
#include "Support/AppNames.hpp"
#include "UI/ClipboardPanel/ClipboardItemText.hpp"
#include "UI/ClipboardPanel/ClipboardPanelWidgets.hpp"
#include "UI/ClipboardPanel/ClipboardPreviewCache.hpp"
#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kThumbnailSide = 42;
constexpr double kSymbolPoints = 15;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Fills the format's one "%@".
QString filled(const LocalizedBundle& texts, std::string_view format, const std::string& argument) {
    return kitText(texts, format).replace(QStringLiteral("%@"), fromUtf8(argument));
}

struct KindSymbol {
    const char* name;
    KitColor color;
};

KindSymbol kindSymbol(ClipboardHistoryKind kind) {
    switch (kind) {
        case ClipboardHistoryKind::text: return {"text.alignleft", OVColor::blue};
        case ClipboardHistoryKind::image: return {"photo", OVColor::green};
        case ClipboardHistoryKind::file: return {"doc", OVColor::ink3};
        case ClipboardHistoryKind::other: break;
    }
    return {"square.stack.3d.up", OVColor::ink3};
}

// The item's picture: its preview when it is an image that decodes, else the symbol of its kind.
class Thumbnail : public QWidget {
public:
    Thumbnail(const ClipboardHistoryItem& item, ClipboardPreviewCache& previews, QWidget* parent)
        : QWidget(parent), symbol_(kindSymbol(item.kind)) {
        setFixedSize(kThumbnailSide, kThumbnailSide);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        preview_ = previews.preview(item, kThumbnailSide, devicePixelRatioF());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF box(0, 0, kThumbnailSide, kThumbnailSide);
        const QPainterPath shape = continuousRoundedRect(box, 5);
        painter.fillPath(shape, qColor(OVColor::paperSunken));
        painter.save();
        painter.setClipPath(shape);
        if (!preview_.isNull()) {
            // Fills the tile, keeping the aspect ratio; the overflow is cut by the shape.
            const QSizeF scaled = preview_.deviceIndependentSize().scaled(box.size(), Qt::KeepAspectRatioByExpanding);
            painter.drawImage(
                QRectF(QPointF((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2), scaled),
                preview_);
        } else {
            const QImage symbol = symbolImage(symbol_.name, kSymbolPoints, qColor(symbol_.color), devicePixelRatioF());
            const double offset = (kThumbnailSide - kSymbolPoints) / 2;
            painter.drawImage(QPointF(offset, offset), symbol);
        }
        painter.restore();
        paintSurface(painter, box, 5, kClearColor, OVColor::line);
    }

private:
    KindSymbol symbol_;
    QImage preview_;
};

// The row's main button: the whole label area uses the item. Spoken as one element with the item's title, its
// summary as the value and a hint.
class UseItemButton : public QAbstractButton {
public:
    UseItemButton(QString summary, QString hint, QWidget* parent)
        : QAbstractButton(parent), summary_(std::move(summary)), hint_(std::move(hint)) {
        setFocusPolicy(Qt::NoFocus);
    }

    const QString& summary() const { return summary_; }
    const QString& hint() const { return hint_; }
    bool selected = false;

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString summary_;
    QString hint_;
};

class UseItemAccessible : public QAccessibleWidget {
public:
    explicit UseItemAccessible(UseItemButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text role) const override {
        const auto* button = static_cast<const UseItemButton*>(widget());
        switch (role) {
            case QAccessible::Value: return button->summary();
            case QAccessible::Help: return button->hint();
            default: return QAccessibleWidget::text(role);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = static_cast<const UseItemButton*>(widget())->selected;
        return state;
    }
    int childCount() const override { return 0; }
};

QAccessibleInterface* useItemAccessible(const QString&, QObject* object) {
    if (auto* button = dynamic_cast<UseItemButton*>(object)) {
        return new UseItemAccessible(button);
    }
    return nullptr;
}

}  // namespace

ClipboardHistoryItemRow::ClipboardHistoryItemRow(const ClipboardHistoryItem& item, bool isSelected, Actions actions,
                                                 ClipboardPreviewCache& previews, const LocalizedBundle& texts,
                                                 QWidget* parent)
    : QWidget(parent), itemID_(item.id), actions_(std::move(actions)), sourceBundleID_(item.sourceBundleID) {
    static const bool accessibleInstalled = (QAccessible::installFactory(useItemAccessible), true);
    (void)accessibleInstalled;

    const std::string summary = ClipboardItemText::accessibilitySummary(item, texts);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(10);

    auto* useButton = new UseItemButton(fromUtf8(summary), kitText(texts, "Paste from clipboard"), this);
    useButton->selected = isSelected;
    useButton->setAccessibleName(fromUtf8(item.title));
    mainButton_ = useButton;
    auto* label = new QHBoxLayout(useButton);
    label->setContentsMargins(0, 0, 0, 0);
    label->setSpacing(10);
    label->addWidget(new Thumbnail(item, previews, useButton));

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(
        new PanelElidedText(fromUtf8(item.title), kitFont(12.5, KitWeight::medium), OVColor::ink, 2, useButton));
    auto* details = new QHBoxLayout;
    details->setSpacing(6);
    const QFont detailFont = kitFont(11, KitWeight::regular);
    const auto detail = [&](const QString& text, int stretch) {
        auto* part = new PanelElidedText(text, detailFont, OVColor::ink3, 1, useButton);
        if (stretch == 0) {
            part->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        details->addWidget(part, stretch);
    };
    detail(kitText(texts, ClipboardItemText::kindName(item.kind)), 0);
    detail(QStringLiteral("·"), 0);
    const bool showsRecognizedText = item.kind == ClipboardHistoryKind::image && item.ocrText && !item.ocrText->empty();
    detail(fromUtf8(item.subtitle), showsRecognizedText ? 0 : 1);
    if (showsRecognizedText) {
        detail(QStringLiteral("·"), 0);
        detail(fromUtf8(*item.ocrText), 1);
    }
    column->addLayout(details);
    label->addLayout(column, 1);
    label->setAlignment(column, Qt::AlignVCenter);
    for (QWidget* child : useButton->findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    row->addWidget(useButton, 1);

    pinButton_ = new PanelSymbolButton(
        {.symbol = item.isPinned ? "pin.fill" : "pin", .color = item.isPinned ? OVColor::amber : OVColor::ink4}, this);
    pinButton_->setToolTip(kitText(texts, item.isPinned ? "Unpin" : "Pin"));
    pinButton_->setAccessibleName(
        filled(texts, item.isPinned ? "Unpin clipboard item %@" : "Pin clipboard item %@", summary));
    row->addWidget(pinButton_);

    removeButton_ = new PanelSymbolButton({.symbol = "trash"}, this);
    removeButton_->setToolTip(kitText(texts, "Remove"));
    removeButton_->setAccessibleName(filled(texts, "Remove clipboard item %@", summary));
    row->addWidget(removeButton_);

    if (sourceBundleID_) {
        excludeTitle_ = filled(texts, "Don't save from %@", shortAppName(*sourceBundleID_));
    }
    // Each action may rebuild the list and delete this row: it is the last thing the row does.
    QObject::connect(mainButton_, &QAbstractButton::clicked, this, [this] { actions_.select(); });
    QObject::connect(pinButton_, &QAbstractButton::clicked, this, [this] { actions_.togglePin(); });
    QObject::connect(removeButton_, &QAbstractButton::clicked, this, [this] { actions_.remove(); });
}

bool ClipboardHistoryItemRow::isSelected() const {
    return static_cast<const UseItemButton*>(mainButton_)->selected;
}

void ClipboardHistoryItemRow::setSelected(bool selected) {
    if (selected == isSelected()) {
        return;
    }
    static_cast<UseItemButton*>(mainButton_)->selected = selected;
    update();
}

void ClipboardHistoryItemRow::chooseExclude() {
    if (sourceBundleID_) {
        actions_.excludeApp(*sourceBundleID_);
    }
}

void ClipboardHistoryItemRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    const QPainterPath shape = continuousRoundedRect(box, 6);
    const bool selected = isSelected();
    painter.fillPath(shape, qColor(selected ? OVColor::accentSoft : OVColor::card));
    const double border = selected ? 1.0 : 0.5;
    painter.setPen(QPen(qColor(selected ? OVColor::accent : OVColor::lineStrong), border));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(continuousRoundedRect(box.adjusted(border / 2, border / 2, -border / 2, -border / 2), 6));
}

void ClipboardHistoryItemRow::contextMenuEvent(QContextMenuEvent* event) {
    if (!sourceBundleID_) {
        return;
    }
    // No nested event loop: a rebuild of the list may delete this row while the menu is open.
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(menu->addAction(excludeTitle_), &QAction::triggered, this, [this] { chooseExclude(); });
    QObject::connect(this, &QObject::destroyed, menu, &QMenu::close);
    menu->popup(event->globalPos());
}

}  // namespace orv
