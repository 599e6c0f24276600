#pragma once

#include "UI/Kit/OVColor.hpp"
#include "Notice/MicroFeedbackCorrectionPair.hpp"

#include <QRectF>

class QPainter;

namespace orv {

inline constexpr double kCorrectionHeight = 15;

// How far the pair's animation has come: first the highlight sweeps across the arrow, then the typed word
// is struck through and dimmed while the replacement sharpens and slides into place.
struct CorrectionProgress {
    double swept = 0;
    double revealed = 0;
};

// The two words with the arrow between them, left-aligned in `area` (one line, at most 250 points wide).
void paintCorrection(QPainter& painter, const QRectF& area, const MicroFeedbackCorrectionPair& pair,
                     const KitColor& tone, const CorrectionProgress& progress);

}  // namespace orv
