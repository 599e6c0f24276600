#pragma once

#include <QLabel>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

class QHBoxLayout;
class QVBoxLayout;

namespace orv {

struct KitColor;

// The width an icon of a row or a card is centred in.
inline constexpr int kMPIconWidth = 20;

// A text or a symbol of the panel's palette.
QColor mpColor(const KitColor& color);
QPixmap mpSymbol(std::string_view name, double points, const KitColor& color);

// The panel's own face, drawn behind everything: this desktop has no menu material, so a dark, slightly
// translucent rounded face takes its place.
class MenuPanelBackground : public QWidget {
public:
    explicit MenuPanelBackground(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Rows grouped into a rounded card, 12 in from the panel's sides. Rows are clipped to its corners.
class MPBlock : public QWidget {
public:
    static constexpr double kRadius = 12;
    static constexpr int kSideMargin = 12;

    explicit MPBlock(QWidget* parent = nullptr);

    QVBoxLayout* content() const { return content_; }
    // The card's outline in its own coordinates.
    QPainterPath shape() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* content_;
};

// A section's title, in capitals.
class MPSectionHeader : public QLabel {
public:
    explicit MPSectionHeader(const std::string& title, QWidget* parent = nullptr);
};

// The line between two rows of a block; it starts under the titles, not under the icons.
class MPRowDivider : public QWidget {
public:
    explicit MPRowDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One line of secondary text; hidden, taking no room, while it has nothing to say.
class MPHint : public QLabel {
public:
    explicit MPHint(const std::optional<std::string>& text = std::nullopt, QWidget* parent = nullptr);
    void setHint(const std::optional<std::string>& text);
};

// A row's icon and title, side by side in the row's own layout. The title keeps its whole width.
class MPRowLabel {
public:
    MPRowLabel(std::string_view icon, const std::string& title, bool enabled, QHBoxLayout& row);

    void setTitle(const std::string& title);
    void setEnabled(bool enabled);
    QString title() const { return title_->text(); }

private:
    std::string icon_;
    QLabel* image_;
    QLabel* title_;
};

}  // namespace orv
