#include "DockMirrorGallery.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "UI/DockMirror/DockBarDrawing.hpp"
#include "UI/DockMirror/DockMirrorBarView.hpp"

#include <QLinearGradient>
#include <QPainter>

#include <optional>
#include <string>

namespace orv {
namespace {

constexpr double kEdgeMargin = 8;

std::optional<std::string> symbolFile(const char* name) {
    return (Bundle::main().resourcePath() / "icons" / (std::string(name) + ".svg")).string();
}

DockRenderTile tile(std::string id, DockTileKind kind, std::string label, std::optional<std::string> icon,
                    bool running = false) {
    return {{.id = std::move(id), .kind = kind, .label = std::move(label), .isRunning = running}, std::move(icon)};
}

// The Finder's icon is one the desktop cannot give, so it shows the stand-in.
std::vector<DockRenderTile> usualTiles(bool russian) {
    return {
        tile("app:finder", DockTileKind::app, "Finder", "application:Finder", true),
        tile("app:1", DockTileKind::app, russian ? "Почта" : "Mail", symbolFile("paperplane"), true),
        tile("app:2", DockTileKind::app, russian ? "Заметки" : "Notes", symbolFile("pencil")),
        tile("run:4711", DockTileKind::app, russian ? "Калькулятор" : "Calculator", symbolFile("sum"), true),
        tile("sep", DockTileKind::separator, "", std::nullopt),
        tile("other:0", DockTileKind::folder, russian ? "Загрузки" : "Downloads", symbolFile("doc"), true),
        tile("trash", DockTileKind::trash, russian ? "Корзина" : "Trash", symbolFile("trash")),
    };
}

void setUp(DockBarModel& model, bool russian, const char* orientation, bool magnification) {
    DockMetrics metrics;
    metrics.orientation = orientation;
    metrics.magnification = magnification;
    metrics.largeSize = 72;
    model.setMetrics(metrics);
    model.setTiles(usualTiles(russian));
}

void hover(DockBarModel& model, std::size_t index) {
    const DockRenderTile& hovered = model.tiles().at(index);
    model.setHoveredTileID(hovered.id());
    model.setHoveredTileLabel(hovered.spec.label);
}

// A patch of desktop with the bar at the screen edge, edgeMargin points from it.
class DesktopPatch final : public QWidget {
public:
    DesktopPatch(DockBarModel& model, QSize size) {
        setMinimumSize(size);
        auto* bar = new DockMirrorBarView(model, this);
        const QSize barSize = bar->sizeHint();
        const int margin = static_cast<int>(kEdgeMargin);
        switch (DockBarDrawing::edgeOf(model.metrics().orientation)) {
            case DockBarDrawing::Edge::bottom:
                bar->setGeometry((size.width() - barSize.width()) / 2, size.height() - margin - barSize.height(),
                                 barSize.width(), barSize.height());
                break;
            case DockBarDrawing::Edge::left:
                bar->setGeometry(margin, (size.height() - barSize.height()) / 2, barSize.width(), barSize.height());
                break;
            case DockBarDrawing::Edge::right:
                bar->setGeometry(size.width() - margin - barSize.width(), (size.height() - barSize.height()) / 2,
                                 barSize.width(), barSize.height());
                break;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient wallpaper(0, 0, width(), height());
        wallpaper.setColorAt(0, QColor(0x3B, 0x6E, 0x9E));
        wallpaper.setColorAt(1, QColor(0xD9, 0x8C, 0x5F));
        painter.fillRect(rect(), wallpaper);
    }
};

GalleryEntry patchEntry(std::string name, DockBarModel& model, QSize size) {
    return {std::move(name), QSize(), [&model, size] { return static_cast<QWidget*>(new DesktopPatch(model, size)); }};
}

}  // namespace

DockMirrorSamples::DockMirrorSamples(bool russian) {
    setUp(bottom_, russian, "bottom", true);
    hover(bottom_, 1);
    setUp(left_, russian, "left", true);
    hover(left_, 5);
    setUp(right_, russian, "right", true);
    hover(right_, 6);
    right_.setPressedTileID("trash");
    setUp(plain_, russian, "bottom", false);
    plain_.setStyle({0.5, true});
}

std::vector<GalleryEntry> dockMirrorGallery(DockMirrorSamples& samples) {
    return {
        patchEntry("dock-bar-bottom", samples.bottom(), QSize(560, 150)),
        patchEntry("dock-bar-left", samples.left(), QSize(360, 520)),
        patchEntry("dock-bar-right", samples.right(), QSize(360, 520)),
        patchEntry("dock-bar-plain", samples.plain(), QSize(560, 130)),
    };
}

}  // namespace orv
