#include "UI/StatusMenu/MenuSymbol.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "UI/Kit/SymbolIcon.hpp"

#include <QGuiApplication>
#include <QPixmap>

#include <filesystem>
#include <string>

namespace orv {

QIcon menuSymbolIcon(std::string_view name, const QColor& color) {
    static constexpr double kPoints = 16;
    std::error_code error;
    const std::filesystem::path file = Bundle::main().resourcePath() / "icons" / (std::string(name) + ".svg");
    if (name.empty() || !std::filesystem::exists(file, error)) {
        return {};
    }
    const double ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap = QPixmap::fromImage(symbolImage(name, kPoints, color, ratio));
    pixmap.setDevicePixelRatio(ratio);
    return QIcon(pixmap);
}

}  // namespace orv
