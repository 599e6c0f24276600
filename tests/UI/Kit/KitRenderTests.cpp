#include "KitApplication.hpp"

#include "Support/LogCapture.hpp"
#include "UI/Kit/KitSurface.hpp"
#include "UI/Kit/OVBadge.hpp"
#include "UI/Kit/OVButton.hpp"
#include "UI/Kit/OVHeaders.hpp"
#include "UI/Kit/OVKbd.hpp"
#include "UI/Kit/OVNotes.hpp"
#include "UI/Kit/OVRows.hpp"
#include "UI/Kit/OVSegmented.hpp"
#include "UI/Kit/OVSelect.hpp"
#include "UI/Kit/OVSlider.hpp"
#include "UI/Kit/OVToggle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

class KitRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureKitApplication(); }
};

bool hasPaintedPixel(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

QImage rendered(QWidget& widget) {
    widget.resize(widget.sizeHint().expandedTo(QSize(1, 1)));
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

struct Component {
    std::string name;
    std::function<std::unique_ptr<QWidget>()> make;
};

TEST_F(KitRenderTest, EveryComponentPaintsSomething) {
    bool flag = true;
    int choice = 2;
    double level = 40;
    const Binding<bool> flagBinding{[&] { return flag; }, [&](const bool& value) { flag = value; }};
    const Binding<int> choiceBinding{[&] { return choice; }, [&](const int& value) { choice = value; }};
    const Binding<double> levelBinding{[&] { return level; }, [&](const double& value) { level = value; }};
    const std::vector<OVOption<int>> options = {{1, "Off"}, {2, "Auto"}, {3, "Always"}};
    const LocalizedBundle& texts = englishTexts();

    const std::vector<Component> components = {
        {"hairline", [] { return std::make_unique<OVHairline>(); }},
        {"page header",
         [&] {
             return std::make_unique<OVPageHeader>(texts, "General", "How it behaves", new OVBadge(texts, {"On"}));
         }},
        {"section title", [&] { return std::make_unique<OVSectionTitle>(texts, "Startup", "When to start"); }},
        {"content section header",
         [&] { return std::make_unique<OVContentSectionHeader>(texts, "Words", "12 total"); }},
        {"badge",
         [&] {
             return std::make_unique<OVBadge>(texts, OVBadge::Content{"v1.2", OVBadgeTone::blue, true, true});
         }},
        {"toggle", [&] { return std::make_unique<OVToggle>(flagBinding); }},
        {"segmented", [&] { return std::make_unique<OVSegmented<int>>(texts, choiceBinding, options); }},
        {"button",
         [&] {
             return std::make_unique<OVButton>(
                 texts, OVButton::Content{.title = "Open", .icon = "arrow.right", .style = OVButtonStyle::accent});
         }},
        {"key cap", [] { return std::make_unique<OVKbd>("Esc"); }},
        {"combo",
         [&] {
             return std::make_unique<OVCombo>(texts, std::vector<std::string>{"⌘", "⇧", "K"});
         }},
        {"settings row",
         [&] {
             return std::make_unique<OVSettingsRow>(texts, "Launch at login", "Starts with the session",
                                                    std::vector<QWidget*>{new OVToggle(flagBinding)});
         }},
        {"rows",
         [&] {
             return std::make_unique<OVRows>(
                 std::vector<QWidget*>{new OVSettingsRow(texts, "A"), new OVSettingsRow(texts, "B")});
         }},
        {"card", [] { return std::unique_ptr<QWidget>(cardStyle(new QLabel("Content"))); }},
        {"privacy note", [] { return std::make_unique<OVPrivacyNote>("lock.fill", false, new QLabel("Stays here")); }},
        {"check item", [&] { return std::make_unique<OVCheckItem>(texts, "Granted", "Typing can be corrected"); }},
        {"select", [&] { return std::make_unique<OVSelect<int>>(texts, choiceBinding, options); }},
        {"slider",
         [&] {
             return std::make_unique<OVSlider>(texts, levelBinding, SliderGeometry{0, 100, 5, 120, 14}, "%");
         }},
        {"progress bar", [] { return std::make_unique<OVProgressBar>(0.35, OVBadgeTone::green); }},
    };
    for (const Component& component : components) {
        SCOPED_TRACE(component.name);
        std::unique_ptr<QWidget> widget = component.make();
        EXPECT_TRUE(hasPaintedPixel(rendered(*widget)));
    }
}

// The border is laid over the content only where it can touch a pixel: the surface shows the same pixels as its fill
// with the whole border painted over it, at each corner too.
TEST_F(KitRenderTest, ASurfacesBorderIsWholeOverItsContent) {
    const struct {
        double radius;
        KitBorder line;
    } cases[] = {{0.0, KitBorder::solid}, {6.0, KitBorder::solid}, {12.0, KitBorder::dashed}, {18.0, KitBorder::solid}};
    for (const auto& c : cases) {
        KitSurface surface(new QWidget, {OVColor::card, OVColor::ink, c.radius, c.line});
        surface.resize(240, 160);
        QImage shown(surface.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        surface.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        QImage expected(surface.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        paintSurface(painter, QRectF(surface.rect()), c.radius, OVColor::card, kClearColor, c.line);
        paintSurface(painter, QRectF(surface.rect()), c.radius, kClearColor, OVColor::ink, c.line);
        painter.end();
        EXPECT_EQ(shown, expected) << "radius " << c.radius;
    }
}

TEST_F(KitRenderTest, SizesFollowTheComponentsGeometry) {
    const LocalizedBundle& texts = englishTexts();
    EXPECT_EQ(OVBadge(texts, {"new"}).sizeHint().height(), 18);
    const int plain = OVBadge(texts, {"new"}).sizeHint().width();
    EXPECT_EQ(OVBadge(texts, {"new", OVBadgeTone::neutral, true}).sizeHint().width(), plain + 10);
    bool flag = false;
    EXPECT_EQ(OVToggle({[&] { return flag; }, [&](const bool& value) { flag = value; }}).sizeHint(), QSize(32, 19));
    EXPECT_EQ(OVButton(texts, {.title = "Go", .small = true}).sizeHint().height(), 22);
    EXPECT_EQ(OVButton(texts, {.title = "Go"}).sizeHint().height(), 26);
    EXPECT_EQ(OVKbd("K", 22).sizeHint(), QSize(22, 22));
    EXPECT_GT(OVKbd("Backspace", 22).sizeHint().width(), 22);
    EXPECT_EQ(OVProgressBar(0.5, OVBadgeTone::red).sizeHint().height(), 8);
    int unmatched = 9;
    const OVSelect<int> select(texts, {[&] { return unmatched; }, [&](const int& value) { unmatched = value; }},
                               {{1, "One"}});
    EXPECT_EQ(select.sizeHint(), QSize(140, 26));
    EXPECT_TRUE(select.accessibleName().isEmpty());
}

// Where a label's single line sits: QLabel centres it vertically within its contents.
int firstBaseline(const QLabel& label, const QWidget& within) {
    const QFontMetrics metrics(label.font());
    const QRect contents = label.contentsRect();
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    return label.mapTo(&within, QPoint(0, top + metrics.ascent())).y();
}

TEST_F(KitRenderTest, ContentSectionHeaderSetsTitleAndCaptionOnOneBaseline) {
    OVContentSectionHeader header(englishTexts(), "Words", std::string("12 total"));
    header.resize(400, header.sizeHint().height());
    header.layout()->activate();
    const QList<QLabel*> labels = header.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // Title and caption differ in size, so aligning their tops would not do.
    ASSERT_NE(QFontMetrics(labels[0]->font()).ascent(), QFontMetrics(labels[1]->font()).ascent());
    EXPECT_NEAR(firstBaseline(*labels[0], header), firstBaseline(*labels[1], header), 1);
}

TEST_F(KitRenderTest, UnknownSymbolsFallBackToAPlainGlyph) {
    EXPECT_TRUE(hasPaintedPixel(symbolImage("keyboard", 16, Qt::black, 1.0)));
    LogCapture log;
    EXPECT_TRUE(hasPaintedPixel(symbolImage("no.such.symbol", 16, Qt::black, 1.0)));
    EXPECT_TRUE(log.contains("no.such.symbol"));
    EXPECT_FALSE(symbolIcon("no.such.symbol").isNull());
}

}  // namespace
}  // namespace orv
