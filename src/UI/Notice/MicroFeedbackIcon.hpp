#pragma once

#include "UI/Notice/NoticeCardRules.hpp"

#include <QPointF>

#include <string_view>

class QPainter;

namespace orv {

inline constexpr double kNoticeIconSize = 36;

// The notice's round icon in a kNoticeIconSize square at `topLeft`. `pulse` runs from 0 to 1 once: a ring
// widens and fades from the disc while the symbol swells a little; without `shouldPulse` there is no ring.
void paintNoticeIcon(QPainter& painter, const QPointF& topLeft, std::string_view symbol, const NoticeToneColors& colors,
                     bool shouldPulse, double pulse);

}  // namespace orv
