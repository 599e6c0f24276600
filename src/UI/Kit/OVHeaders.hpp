#pragma once

#include "UI/Kit/OVColor.hpp"

#include <QWidget>

#include <optional>
#include <string>

namespace orv {

class LocalizedBundle;

// A 0.5-point divider as wide as its container. Widgets are whole pixels high, so it takes one and
// paints half of it.
class OVHairline : public QWidget {
public:
    explicit OVHairline(const KitColor& color = OVColor::line, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KitColor color_;
};

// A page's title, the optional content right after it (usually a badge) and an optional subtitle that
// wraps within 540 points.
class OVPageHeader : public QWidget {
public:
    OVPageHeader(const LocalizedBundle& texts, const std::string& title,
                 const std::optional<std::string>& subtitle = std::nullopt, QWidget* trailing = nullptr,
                 QWidget* parent = nullptr);
};

// A section's capitalised monospaced title with an optional subtitle.
class OVSectionTitle : public QWidget {
public:
    OVSectionTitle(const LocalizedBundle& texts, const std::string& title,
                   const std::optional<std::string>& subtitle = std::nullopt, QWidget* parent = nullptr);
};

// A content section's title with an optional caption at the right end.
class OVContentSectionHeader : public QWidget {
public:
    OVContentSectionHeader(const LocalizedBundle& texts, const std::string& title,
                           const std::optional<std::string>& right = std::nullopt, QWidget* parent = nullptr);
};

}  // namespace orv
