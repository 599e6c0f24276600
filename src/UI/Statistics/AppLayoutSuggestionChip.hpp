#pragma once

#include "Stats/CorrectionStatsRecords.hpp"

#include <QWidget>

#include <array>
#include <functional>

namespace orv {

class LocalizedBundle;
class OVButton;

// The offer to make a layout an application's default: the evidence, the question and Apply, Later and Hide.
// It decides nothing itself; each button calls its own action once per click.
class AppLayoutSuggestionChip : public QWidget {
public:
    struct Actions {
        std::function<void()> apply;
        std::function<void()> snooze;
        std::function<void()> dismiss;
    };

    AppLayoutSuggestionChip(const LocalizedBundle& texts, const AppLayoutSuggestion& suggestion, Actions actions,
                            QWidget* parent = nullptr);

    // Apply, Later and Hide.
    const std::array<OVButton*, 3>& buttons() const { return buttons_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<OVButton*, 3> buttons_{};
};

}  // namespace orv
