#include "UI/DockMirror/DockTileIcons.hpp"

#include "UI/Kit/SymbolIcon.hpp"

#include <QIcon>
#include <QImageReader>
#include <QPainter>

#include <filesystem>

namespace orv {
namespace {

constexpr const char* kPlaceholderSymbol = "questionmark.square.dashed";
// The placeholder in the secondary style.
const QColor kPlaceholderColor(0, 0, 0, 128);

QImage loaded(const std::string& icon, int pixels) {
    const std::filesystem::path path(icon);
    if (path.is_absolute()) {
        QImageReader reader(QString::fromStdString(icon));
        reader.setScaledSize(QSize(pixels, pixels));
        return reader.read();
    }
    const QString name = QString::fromStdString(icon);
    if (QIcon::hasThemeIcon(name)) {
        return QIcon::fromTheme(name).pixmap(pixels, pixels).toImage();
    }
    return {};
}

}  // namespace

const QImage& DockTileIcons::image(const std::optional<std::string>& icon, int pixels) {
    const std::string key = icon.value_or("");
    auto [entry, added] = images_.try_emplace({key, pixels});
    if (added) {
        QImage image = icon ? loaded(*icon, pixels) : QImage();
        if (image.isNull()) {
            image = symbolImage(kPlaceholderSymbol, pixels, kPlaceholderColor, 1.0);
        }
        entry->second = std::move(image);
    }
    return entry->second;
}

QImage shadedIcon(const QImage& icon, double shift) {
    QImage shaded = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shaded);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(shaded.rect(), QColor(0, 0, 0, static_cast<int>(std::min(-shift, 1.0) * 255)));
    return shaded;
}

}  // namespace orv
