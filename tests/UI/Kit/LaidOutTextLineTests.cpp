#include "KitApplication.hpp"

#include "UI/Kit/KitStyle.hpp"
#include "UI/Kit/LaidOutTextLine.hpp"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

class LaidOutTextLineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureKitApplication(); }
};

// What the painter leaves on a background that is not plain, so that how the text was composed shows.
QImage painted(const std::function<void(QPainter&)>& paint, Qt::LayoutDirection direction) {
    QImage image(320, 44, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qPremultiply(qRgba(x % 256, (y * 5) % 256, 128, 220)));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(direction);
    painter.setPen(QColor(30, 30, 40));
    paint(painter);
    return image;
}

TEST_F(LaidOutTextLineTest, DrawsWhatDrawTextDrawsInTheSameBox) {
    const struct Case {
        const char* what;
        QString text;
        QRect box;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    } cases[] = {
        {"latin, box taller than the line", "Meeting moved to Thursday 15:00 #12", {6, 4, 280, 20}},
        {"odd height left over", "Quarterly report revenue", {6, 5, 280, 19}},
        {"cyrillic", QString::fromUtf8("Съешь же ещё этих мягких булок"), {6, 4, 280, 18}},
        {"right-to-left first", QString::fromUtf8("שלום world"), {6, 4, 280, 18}},
        {"right-to-left first, the painter's direction left to the text", QString::fromUtf8("שלום world"),
         {6, 4, 280, 18}, Qt::LayoutDirectionAuto},
        {"mixed scripts", QString::fromUtf8("total عربي 42"), {6, 4, 280, 18}},
        {"breaks and tabs read as spaces", "for (a)\n{\ttotal;\r}", {6, 4, 280, 18}},
        {"ligatures and combining marks", QString::fromUtf8("office e\u0301te\u0301 fi"), {6, 4, 280, 18}},
        {"wider than its box", "a line much wider than the small box it is given here", {6, 4, 90, 18}},
        {"box lower than the line", "Clipped above and below", {6, 10, 280, 8}},
        {"shorter variant after U+009C", QString("A long first variant of the text") + QChar(0x9C) + "Short",
         {6, 4, 60, 18}},
        {"right-to-left painter", "Aligned as that painter aligns", {6, 4, 280, 18}, Qt::RightToLeft},
        {"empty", "", {6, 4, 280, 18}},
    };
    for (const QFont& font : {kitFont(12.5, KitWeight::medium), kitFont(11, KitWeight::regular)}) {
        for (const Case& c : cases) {
            const LaidOutTextLine line(c.text);
            const QImage expected = painted(
                [&](QPainter& painter) {
                    painter.setFont(font);
                    painter.drawText(c.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, c.text);
                },
                c.direction);
            // Twice: the second drawing uses the layout the first made.
            for (int drawing = 0; drawing < 2; ++drawing) {
                const QImage drawn = painted(
                    [&](QPainter& painter) {
                        painter.setFont(font);
                        line.draw(painter, c.box);
                    },
                    c.direction);
                EXPECT_TRUE(drawn == expected) << c.what << ", " << font.pointSizeF() << " pt, drawing " << drawing;
            }
        }
    }
}

TEST_F(LaidOutTextLineTest, IsLaidOutAgainWhenThePainterFontChanges) {
    const LaidOutTextLine line("Pinned snippet");
    const QRect box(4, 4, 200, 24);
    for (const QFont& font : {kitFont(11, KitWeight::regular), kitFont(16, KitWeight::semibold)}) {
        const QImage expected = painted(
            [&](QPainter& painter) {
                painter.setFont(font);
                painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.text());
            },
            Qt::LeftToRight);
        const QImage drawn = painted(
            [&](QPainter& painter) {
                painter.setFont(font);
                line.draw(painter, box);
            },
            Qt::LeftToRight);
        EXPECT_TRUE(drawn == expected) << font.pointSizeF() << " pt";
    }
}

}  // namespace
}  // namespace orv
