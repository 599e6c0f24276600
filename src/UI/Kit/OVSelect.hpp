#pragma once

#include "UI/Kit/Binding.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QFrame;

namespace orv {

// The trigger and the drop-down list of a select, by option position; OVSelect ties the positions to
// option values. A click on the trigger opens or closes the list; choosing a row writes it and closes the
// list; a click outside closes it.
class SelectControl : public QWidget {
public:
    using Selected = std::function<std::optional<std::size_t>()>;
    using Choose = std::function<void(std::size_t)>;

    SelectControl(std::vector<QString> labels, Selected selected, Choose choose, QWidget* parent = nullptr);
    ~SelectControl() override;

    bool isPresented() const;
    // The list's rows while it is open, for pointing at them.
    std::vector<QWidget*> rows() const;

    // Shows the bound selection again after the page's model changed it.
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString currentLabel() const;
    void open();
    void choose(std::size_t index);

    std::vector<QString> labels_;
    Selected selected_;
    Choose choose_;
    QFrame* list_ = nullptr;
};

// A compact drop-down picker bound to a value of the page's model; values must be distinct.
template <class T>
class OVSelect : public SelectControl {
public:
    OVSelect(const LocalizedBundle& texts, Binding<T> selection, std::vector<OVOption<T>> options,
             QWidget* parent = nullptr)
        : SelectControl(
              optionLabels(texts, options), [get = selection.get, options] { return optionIndex(options, get()); },
              [set = selection.set, options](std::size_t index) { set(options[index].value); }, parent) {}
};

}  // namespace orv
