#include "UI/Kit/KitApplication.hpp"

#include "UI/ClipboardPanel/ClipboardPanelWidgets.hpp"
#include "UI/Kit/KitStyle.hpp"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace orv {
namespace {

QString repeated(const QString& piece, int times) {
    QString text;
    for (int time = 0; time < times; ++time) {
        text += piece;
    }
    return text;
}

TEST(ClipboardPanelWidgetsTest, ElidesLongTextsAsQtElidesTheWholeText) {
    ensureKitApplication();
    const struct Case {
        const char* what;
        QString text;
    } cases[] = {
        {"short, fits", "Invoice 1042"},
        {"short, too wide", "A title a little too wide for the narrowest of the widths tried here"},
        {"long latin", repeated("Quarterly report revenue by region and month ", 2000)},
        {"long cyrillic", repeated(QString::fromUtf8("Съешь же ещё этих мягких французских булок. "), 500)},
        {"long right-to-left", repeated(QString::fromUtf8("שלום עולם "), 800)},
        {"long mixed scripts", repeated(QString::fromUtf8("total عربي 42 "), 800)},
        {"narrow characters", repeated("il.", 3000)},
        {"zero-width characters first", repeated(QChar(0x200B), 900) + repeated("wide text ", 300)},
        {"combining marks", repeated(QString::fromUtf8("e\u0301\u0302\u0303"), 2000)},
        {"direction control after the start", repeated("plain ", 400) + QChar(0x202B) + "tail" + QChar(0x202C)},
        {"isolate after the start", repeated("plain ", 400) + QChar(0x2067) + "tail" + QChar(0x2069)},
        {"shorter variant far on", repeated("variant one ", 400) + QChar(0x9C) + "two"},
    };
    for (const QFont& font : {kitFont(12.5, KitWeight::medium), kitFont(11, KitWeight::regular)}) {
        const QFontMetrics metrics(font);
        for (const int width : {4, 40, 180, 318}) {
            for (const Case& c : cases) {
                EXPECT_EQ(elidedToWidth(metrics, c.text, width), metrics.elidedText(c.text, Qt::ElideRight, width))
                    << c.what << ", width " << width << ", " << font.pointSizeF() << " pt";
            }
        }
    }
}

}  // namespace
}  // namespace orv
