#pragma once

#include <QWidget>

#include <string>
#include <vector>

namespace orv {

class LocalizedBundle;

// One key cap: the text shown verbatim, at least `minWidth` wide and 22 high.
class OVKbd : public QWidget {
public:
    explicit OVKbd(const std::string& text, double minWidth = 22.0, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    double minWidth_;
};

// A key combination: caps joined by plus signs.
class OVCombo : public QWidget {
public:
    OVCombo(const LocalizedBundle& texts, const std::vector<std::string>& keys, QWidget* parent = nullptr);
};

}  // namespace orv
