#pragma once

#include "DockMirror/DockBarModel.hpp"
#include "Support/Signal.hpp"
#include "UI/DockMirror/DockBarDrawing.hpp"
#include "UI/DockMirror/DockTileIcons.hpp"

#include <QRectF>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

class QVariantAnimation;

namespace orv {

// The drawn half of a Dock copy: the bar's glass, its tiles with their icons, running indicators and separator,
// the magnified hovered icon, the pressed one and the floating name of the hovered tile. It draws the shared
// model and redraws as it changes; the pointer is taken by the input view over it, never here. The bar stands
// against the side of the view that faces the screen edge.
class DockMirrorBarView final : public QWidget {
public:
    // The model outlives the view.
    explicit DockMirrorBarView(DockBarModel& model, QWidget* parent = nullptr);
    ~DockMirrorBarView() override;

    // Takes the hover and the press off the model: the copy goes or hides.
    void clearInteractionState();

    // The bar with its label room, as the formulas give it.
    QSize sizeHint() const override;
    // Where the hover label is drawn; none while no label shows.
    std::optional<QRectF> labelFrame() const;
    // What it draws where nothing blends windows: the bar's glass, and the hover label while one shows. The room
    // above the bar is left out, magnified icons reaching into it included.
    QRegion opaqueRegion() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How far one tile shows its hover or press; the animations move these.
    struct Fade {
        std::optional<std::string> current;
        std::optional<std::string> previous;
        double previousFrom = 0;
        double progress = 1;

        double amount(const std::string& id) const;
    };

    void followModel();
    void startFade(Fade& fade, QVariantAnimation& animation, const std::optional<std::string>& now);
    // Where the drawing's origin lies in the view, so the bar keeps to the screen-side edge of a view that
    // is a fraction of a point larger.
    QPointF drawingOrigin(const DockBarDrawing::Drawing& drawing) const;
    void paintTile(QPainter& painter, const DockRenderTile& tile, const DockBarDrawing::TileDrawing& drawn);
    void paintLabel(QPainter& painter);

    DockBarModel& model_;
    DockTileIcons icons_;
    Fade hover_;
    Fade press_;
    std::unique_ptr<QVariantAnimation> hoverAnimation_;
    std::unique_ptr<QVariantAnimation> pressAnimation_;
    bool followPending_ = false;
    Subscription changes_;
};

}  // namespace orv
