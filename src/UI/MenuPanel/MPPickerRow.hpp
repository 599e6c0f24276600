#pragma once

#include "UI/MenuPanel/MPRows.hpp"

#include <QMenu>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv {

// A row that chooses one value out of a short list: the current choice and a chevron at the trailing end,
// and a pull-down menu with a checkmark at the current one. It knows options by position; the owner maps
// them to values and stores the choice.
class MPPickerRow : public MPRowFrame {
public:
    MPPickerRow(std::string_view icon, const std::string& title, std::function<void(std::size_t)> chosen,
                QWidget* parent = nullptr);

    // The labels in menu order and the position shown and marked.
    void setOptions(std::vector<std::string> labels, std::size_t selectedIndex);
    void setRowEnabled(bool enabled);
    bool isRowEnabled() const { return enabled_; }
    bool isHighlighted() const override;
    QString selectedLabel() const;

    // Pops the menu up under the row; it lives until the next one.
    void openMenu();
    QMenu* menu() const { return menu_.get(); }

protected:
    bool takesHover() const override { return enabled_; }
    void activate() override { openMenu(); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MPRowLabel label_;
    std::function<void(std::size_t)> chosen_;
    QLabel* value_;
    QLabel* chevron_;
    std::vector<std::string> labels_;
    std::size_t selectedIndex_ = 0;
    bool enabled_ = true;
    std::unique_ptr<QMenu> menu_;
};

}  // namespace orv
