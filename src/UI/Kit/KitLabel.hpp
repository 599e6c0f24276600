#pragma once

#include "UI/Kit/OVColor.hpp"

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace orv {

// A label showing its text as it stands (never as markup), in one of the kit's fonts and colours.
QLabel* kitLabel(const QString& text, const QFont& font, const KitColor& color, QWidget* parent = nullptr);

// Default text colour for the labels inside a widget that set none of their own.
void setTextColor(QWidget* widget, const KitColor& color);

}  // namespace orv
