#include "UI/Kit/KitLabel.hpp"

#include "UI/Kit/KitStyle.hpp"

#include <QLabel>
#include <QPalette>

namespace orv {

QLabel* kitLabel(const QString& text, const QFont& font, const KitColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

void setTextColor(QWidget* widget, const KitColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, qColor(color));
    palette.setColor(QPalette::Text, qColor(color));
    widget->setPalette(palette);
}

}  // namespace orv
