#include "UI/Kit/SymbolIcon.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace orv {
namespace {

const Log& symbolLog() {
    static const Log log(std::string(kBundleIdentifier), "ui-kit");
    return log;
}

const Bundle& iconBundle() {
    static const Bundle bundle(Bundle::main().resourcePath() / "icons", {});
    return bundle;
}

// One renderer per name, loaded on first use; nothing for a name without a readable image. Main thread only.
QSvgRenderer* rendererFor(std::string_view name) {
    static std::map<std::string, std::unique_ptr<QSvgRenderer>, std::less<>> renderers;
    auto found = renderers.find(name);
    if (found == renderers.end()) {
        std::unique_ptr<QSvgRenderer> renderer;
        if (const std::optional<std::filesystem::path> path = iconBundle().pathForResource(name, "svg")) {
            renderer = std::make_unique<QSvgRenderer>(QString::fromStdString(path->string()));
            if (!renderer->isValid()) {
                renderer.reset();
            }
        }
        if (!renderer) {
            symbolLog().notice("no symbol image named {}", logPublic(name));
        }
        found = renderers.emplace(std::string(name), std::move(renderer)).first;
    }
    return found->second.get();
}

void paintFallback(QPainter& painter, const QRectF& box) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, box.width() / 10.0));
    painter.setBrush(Qt::NoBrush);
    const double inset = box.width() / 5.0;
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), inset / 2.0, inset / 2.0);
}

}  // namespace

bool hasSymbolImage(std::string_view name) { return rendererFor(name) != nullptr; }

QImage symbolImage(std::string_view name, double points, const QColor& color, double devicePixelRatio) {
    const int pixels = std::max(1, static_cast<int>(std::ceil(points * devicePixelRatio)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        const QRectF box(0, 0, pixels, pixels);
        if (QSvgRenderer* renderer = rendererFor(name)) {
            renderer->render(&painter, box);
        } else {
            paintFallback(painter, box);
        }
        // The images are drawn in black; only their shape is kept, in the wanted colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(box, color);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QIcon symbolIcon(std::string_view name) {
    QIcon icon;
    for (const double size : {16.0, 32.0, 64.0}) {
        icon.addPixmap(QPixmap::fromImage(symbolImage(name, size, Qt::black, 1.0)));
    }
    return icon;
}

}  // namespace orv
