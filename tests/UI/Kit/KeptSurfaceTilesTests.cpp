#include "KitApplication.hpp"
#include "ThreadPoolKeptBusy.hpp"

#include "UI/Kit/KeptSurfaceTiles.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace orv {
namespace {

class KeptSurfaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureKitApplication(); }
};

QImage canvas(double devicePixelRatio) {
    QImage image(QSize(160, 140) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    // A background that is not plain, so that a surface drawn over it shows how it was composed.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qPremultiply(qRgba(x % 256, (y * 3) % 256, 128, 200)));
        }
    }
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// A translucent fill and a thin border over it, as the kit's surfaces are.
void paintRoundedSurface(QPainter& painter, const QRectF& shape) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(continuousRoundedRect(shape, 10), QColor(250, 250, 248, 215));
    painter.setPen(QPen(QColor(20, 20, 30, 80), 0.5));
    painter.drawPath(continuousRoundedRect(shape.adjusted(0.25, 0.25, -0.25, -0.25), 9.75));
    painter.restore();
}

struct Placement {
    std::string name;
    QRectF rect;
    double devicePixelRatio = 1;
    QPointF translation{};
    QRect clip{};
    bool drawnFromPicture = true;
    double opacity = 1;
};

// A surface drawn from its kept picture gives the pixels that painting it there gives, wherever it falls within
// a pixel and whatever clips or scales the painter; a painter the picture cannot stand in for is left to paint.
TEST_F(KeptSurfaceTest, DrawsWhatPaintingItThereWouldGive) {
    const Placement placements[] = {
        {.name = "whole pixels", .rect = QRectF(10, 12, 120, 100)},
        {.name = "half pixels", .rect = QRectF(10.5, 12.5, 119, 99.5)},
        {.name = "a translated painter", .rect = QRectF(3, 4, 90, 110), .translation = QPointF(17.25, 6.75)},
        {.name = "clipped", .rect = QRectF(10, 12, 120, 100), .clip = QRect(40, 0, 50, 60)},
        {.name = "twice the pixels", .rect = QRectF(10.5, 12, 120, 100), .devicePixelRatio = 2},
        {.name = "clipped to a strip low down, translated, twice the pixels",
         .rect = QRectF(3, 4, 90, 110),
         .devicePixelRatio = 2,
         .translation = QPointF(17.25, 6.75),
         .clip = QRect(0, 90, 60, 12)},
        {.name = "a translucent painter", .rect = QRectF(10, 12, 120, 100), .drawnFromPicture = false, .opacity = 0.5},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        const SurfaceLook look{10, qRgba(250, 250, 248, 215), qRgba(20, 20, 30, 80), false};
        const auto paintOnto = [&](QImage& image, bool fromPicture) {
            QPainter painter(&image);
            painter.translate(placement.translation);
            painter.setOpacity(placement.opacity);
            if (!placement.clip.isNull()) {
                painter.setClipRect(placement.clip);
            }
            if (fromPicture) {
                EXPECT_EQ(drawKeptSurface(painter, placement.rect, look, paintRoundedSurface),
                          placement.drawnFromPicture);
            } else {
                paintRoundedSurface(painter, placement.rect);
            }
        };
        QImage painted = canvas(placement.devicePixelRatio);
        paintOnto(painted, false);
        // The first drawing makes the picture, the second copies the one kept.
        for (int drawing = 0; drawing < 2; ++drawing) {
            QImage drawn = canvas(placement.devicePixelRatio);
            paintOnto(drawn, true);
            if (placement.drawnFromPicture) {
                EXPECT_LE(largestDifference(drawn, painted), 2) << "drawing " << drawing;
            }
        }
    }
}

// A widget painting into its window's pixels at its own place there gets the surface at that place.
TEST_F(KeptSurfaceTest, AWidgetInsideAWindowDrawsItWhereItStands) {
    class SurfaceWidget : public QWidget {
    public:
        SurfaceWidget(bool fromPicture, QWidget* parent) : QWidget(parent), fromPicture_(fromPicture) {}

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            const SurfaceLook look{10, qRgba(250, 250, 248, 215), qRgba(20, 20, 30, 80), false};
            if (!fromPicture_ || !drawKeptSurface(painter, shape, look, paintRoundedSurface)) {
                paintRoundedSurface(painter, shape);
            }
        }

    private:
        bool fromPicture_;
    };
    // Also a repaint of a strip of the window only, as a field taking a keystroke repaints it.
    const auto windowPixels = [](bool fromPicture, const QRect& part) {
        QWidget window;
        window.resize(200, 160);
        SurfaceWidget surface(fromPicture, &window);
        surface.setGeometry(37, 21, 120, 110);
        window.grab();
        return window.grab(part).toImage();
    };
    for (const QRect& part : {QRect(0, 0, 200, 160), QRect(20, 100, 150, 14)}) {
        EXPECT_LE(largestDifference(windowPixels(true, part), windowPixels(false, part)), 2)
            << part.y() << " to " << part.bottom();
    }
}

// Painting a tall antialiased shape, Qt hands parts of the blending to its thread pool and waits for them; a
// busy machine makes every such wait long. A surface painted before is drawn without the pool, also where a
// repaint clips it to several rectangles.
TEST_F(KeptSurfaceTest, ASurfaceSeenBeforeIsDrawnWithoutWaitingOnThePool) {
    QImage image(400, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const auto paintPanel = [&image] {
        QPainter painter(&image);
        // A repaint of two parts of a window at once.
        painter.setClipRegion(QRegion(0, 0, 180, 600) + QRegion(220, 40, 180, 500));
        paintSurface(painter, QRectF(10.5, 10.5, 380, 580), 12, {250, 250, 248, 0.9}, {0, 0, 0, 0.2});
    };
    paintPanel();

    EXPECT_TRUE(finishesWhileThePoolIsBusy(paintPanel));
}

}  // namespace
}  // namespace orv
