#pragma once

#include "UI/Kit/Binding.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

// The drawing and clicking of a segmented control, by segment position; OVSegmented ties the positions to
// option values.
class SegmentedControl : public QWidget {
public:
    using Selected = std::function<std::optional<std::size_t>()>;
    using Choose = std::function<void(std::size_t)>;

    SegmentedControl(std::vector<QString> labels, Selected selected, Choose choose, QWidget* parent = nullptr);

    // Draws the bound selection again after the page's model changed it.
    void refresh() { update(); }

    // The segment's rectangle in the control's coordinates.
    QRectF segmentRect(std::size_t index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<std::size_t> segmentAt(const QPointF& point) const;

    std::vector<QString> labels_;
    std::vector<double> widths_;
    double segmentHeight_;
    Selected selected_;
    Choose choose_;
};

// Mutually exclusive segments bound to a value of the page's model; values must be distinct. Labels are
// English and shown in the window's language.
template <class T>
class OVSegmented : public SegmentedControl {
public:
    OVSegmented(const LocalizedBundle& texts, Binding<T> selection, std::vector<OVOption<T>> options,
                QWidget* parent = nullptr)
        : SegmentedControl(optionLabels(texts, options), selectedFunction(selection, options),
                           chooseFunction(selection, options), parent) {}

private:
    static Selected selectedFunction(const Binding<T>& selection, const std::vector<OVOption<T>>& options) {
        return [get = selection.get, options] { return optionIndex(options, get()); };
    }
    static Choose chooseFunction(const Binding<T>& selection, const std::vector<OVOption<T>>& options) {
        return [set = selection.set, options](std::size_t index) { set(options[index].value); };
    }
};

}  // namespace orv
