#pragma once

#include "UI/Kit/OVButtonStyle.hpp"
#include "UI/Kit/OVColor.hpp"

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;

namespace orv {

class LocalizedBundle;

// A row's 24-point icon button: red on a soft red for the danger style, ink on the card for any other,
// faded while disabled. The help text is English.
class RowIconButton : public QWidget {
public:
    RowIconButton(const LocalizedBundle& texts, const std::string& symbol, OVButtonStyle style, const std::string& help,
                  std::function<void()> action, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string symbol_;
    OVButtonStyle style_;
    std::function<void()> action_;
};

// A plain monospaced text field on a rounded, bordered fill; the label (English) names it for screen readers
// and the placeholder (English) shows while it is empty. The field itself is reachable through `field`.
QWidget* termsTextField(const LocalizedBundle& texts, const std::string& label, const std::string& placeholder,
                        const KitColor& fill, int height, QLineEdit** field);

}  // namespace orv
