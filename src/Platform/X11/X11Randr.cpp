#include "Platform/X11/X11Randr.hpp"

#include "Platform/X11/X11ErrorTrap.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace orv {
namespace {

// As much EDID as the kernel's connectors give: the base block and every extension block.
constexpr long kLongestEdidBytes = 32768;

struct FreeResources {
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
struct FreeOutputInfo {
    void operator()(XRROutputInfo* info) const { XRRFreeOutputInfo(info); }
};
struct FreeCrtcInfo {
    void operator()(XRRCrtcInfo* info) const { XRRFreeCrtcInfo(info); }
};
struct FreeGamma {
    void operator()(XRRCrtcGamma* gamma) const { XRRFreeGamma(gamma); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutputInfo>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtcInfo>;
using Gamma = std::unique_ptr<XRRCrtcGamma, FreeGamma>;

const XRRModeInfo* modeInfo(const XRRScreenResources& resources, RRMode mode) {
    const XRRModeInfo* begin = resources.modes;
    const XRRModeInfo* end = begin + resources.nmode;
    const XRRModeInfo* found = std::find_if(begin, end, [mode](const XRRModeInfo& info) { return info.id == mode; });
    return found == end ? nullptr : found;
}

// As xrandr counts it: a double-scanned mode draws each line twice, an interlaced one half the lines per field.
double refreshRate(const XRRModeInfo& mode) {
    double lines = mode.vTotal;
    if ((mode.modeFlags & RR_DoubleScan) != 0) {
        lines *= 2;
    }
    if ((mode.modeFlags & RR_Interlace) != 0) {
        lines /= 2;
    }
    const double dots = static_cast<double>(mode.hTotal) * lines;
    return dots > 0 ? static_cast<double>(mode.dotClock) / dots : 0;
}

std::vector<RandrMode> modesOf(const XRRScreenResources& resources, const XRROutputInfo& output) {
    std::vector<RandrMode> modes;
    for (int i = 0; i < output.nmode; ++i) {
        if (const XRRModeInfo* info = modeInfo(resources, output.modes[i])) {
            modes.push_back({.id = info->id,
                             .width = static_cast<int>(info->width),
                             .height = static_cast<int>(info->height),
                             .refreshRate = refreshRate(*info),
                             .interlaced = (info->modeFlags & RR_Interlace) != 0});
        }
    }
    return modes;
}

std::vector<std::uint8_t> edidOf(Display* display, RROutput output) {
    const Atom edid = XInternAtom(display, RR_PROPERTY_RANDR_EDID, True);
    if (edid == None) {
        return {};
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytesLeft = 0;
    unsigned char* data = nullptr;
    std::vector<std::uint8_t> bytes;
    if (XRRGetOutputProperty(display, output, edid, 0, kLongestEdidBytes / 4, False, False, AnyPropertyType, &type,
                             &format, &count, &bytesLeft, &data) == Success &&
        data != nullptr && format == 8) {
        bytes.assign(data, data + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return bytes;
}

// The picture a CRTC shows, its sides swapped when it is turned a quarter.
std::pair<int, int> shownSize(const XRRModeInfo& mode, Rotation rotation) {
    const int width = static_cast<int>(mode.width);
    const int height = static_cast<int>(mode.height);
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0 ? std::pair(height, width) : std::pair(width, height);
}

// The screen every CRTC's picture fits in once `changed` shows `mode`.
std::pair<int, int> extentWith(Display* display, XRRScreenResources& resources, RRCrtc changed,
                               const XRRModeInfo& mode) {
    int width = 0;
    int height = 0;
    for (int i = 0; i < resources.ncrtc; ++i) {
        const CrtcInfo crtc(XRRGetCrtcInfo(display, &resources, resources.crtcs[i]));
        const XRRModeInfo* shown = !crtc                           ? nullptr
                                   : resources.crtcs[i] == changed ? &mode
                                                                   : modeInfo(resources, crtc->mode);
        if (shown == nullptr) {
            continue;
        }
        const auto [shownWidth, shownHeight] = shownSize(*shown, crtc->rotation);
        width = std::max(width, crtc->x + shownWidth);
        height = std::max(height, crtc->y + shownHeight);
    }
    return {width, height};
}

std::pair<int, int> rootSize(Display* display, Window root) {
    Window ignoredRoot = None;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, root, &ignoredRoot, &x, &y, &width, &height, &border, &depth);
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Keeps the screen's physical size in step with its pixels, so its dots per inch stay as they were.
void setScreenSize(Display* display, Window root, std::pair<int, int> size) {
    const int screen = DefaultScreen(display);
    const auto millimetres = [](int pixels, int currentPixels, int currentMillimetres) {
        return currentPixels > 0
                   ? static_cast<int>(std::lround(static_cast<double>(pixels) * currentMillimetres / currentPixels))
                   : currentMillimetres;
    };
    XRRSetScreenSize(display, root, size.first, size.second,
                     millimetres(size.first, DisplayWidth(display, screen), DisplayWidthMM(display, screen)),
                     millimetres(size.second, DisplayHeight(display, screen), DisplayHeightMM(display, screen)));
}

}  // namespace

X11Randr::X11Randr(X11Connection& connection) : connection_(connection) {
    Display* display = connection_.display();
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    available_ = XRRQueryExtension(display, &eventBase, &errorBase) != 0 &&
                 XRRQueryVersion(display, &major, &minor) != 0 && (major > 1 || (major == 1 && minor >= 2));
    if (!available_) {
        return;
    }
    XRRSelectInput(display, connection_.root(),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    const auto heard = [this](XEvent& event) {
        // Keeps Xlib's idea of the screen's size current.
        XRRUpdateConfiguration(&event);
        changed_.send();
    };
    events_.push_back(connection_.onEvent(eventBase + RRScreenChangeNotify, heard));
    events_.push_back(connection_.onEvent(eventBase + RRNotify, heard));
}

std::vector<RandrOutput> X11Randr::outputs() {
    if (!available_) {
        return {};
    }
    Display* display = connection_.display();
    const Window root = connection_.root();
    X11ErrorTrap trap(display);
    const Resources resources(XRRGetScreenResourcesCurrent(display, root));
    if (!resources) {
        return {};
    }
    const RROutput primary = XRRGetOutputPrimary(display, root);
    std::vector<RandrOutput> outputs;
    for (int i = 0; i < resources->noutput; ++i) {
        const RROutput id = resources->outputs[i];
        const OutputInfo info(XRRGetOutputInfo(display, resources.get(), id));
        if (!info || info->connection != RR_Connected || info->crtc == None) {
            continue;
        }
        const CrtcInfo crtc(XRRGetCrtcInfo(display, resources.get(), info->crtc));
        if (!crtc || crtc->mode == None) {
            continue;
        }
        outputs.push_back({.id = id,
                           .name = std::string(info->name, static_cast<std::size_t>(info->nameLen)),
                           .edid = edidOf(display, id),
                           .crtc = info->crtc,
                           .frame = {static_cast<double>(crtc->x), static_cast<double>(crtc->y),
                                     static_cast<double>(crtc->width), static_cast<double>(crtc->height)},
                           .primary = id == primary,
                           .modes = modesOf(*resources, *info),
                           .currentMode = crtc->mode,
                           .gammaSize = XRRGetCrtcGammaSize(display, info->crtc)});
    }
    // An output that went while it was read is left out rather than half read.
    return trap.sync() == 0 ? outputs : std::vector<RandrOutput>{};
}

std::optional<GammaRamps> X11Randr::gamma(RandrXid crtc) {
    if (!available_) {
        return std::nullopt;
    }
    Display* display = connection_.display();
    X11ErrorTrap trap(display);
    const Gamma gamma(XRRGetCrtcGamma(display, crtc));
    if (trap.sync() != 0 || !gamma || gamma->size <= 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(gamma->size);
    return GammaRamps{
        {gamma->red, gamma->red + size}, {gamma->green, gamma->green + size}, {gamma->blue, gamma->blue + size}};
}

bool X11Randr::setGamma(RandrXid crtc, const GammaRamps& ramps) {
    if (!available_) {
        return false;
    }
    Display* display = connection_.display();
    X11ErrorTrap trap(display);
    const int size = XRRGetCrtcGammaSize(display, crtc);
    const auto length = static_cast<std::size_t>(std::max(size, 0));
    if (trap.sync() != 0 || size <= 0 || ramps.red.size() != length || ramps.green.size() != length ||
        ramps.blue.size() != length) {
        return false;
    }
    const Gamma gamma(XRRAllocGamma(size));
    if (!gamma) {
        return false;
    }
    std::ranges::copy(ramps.red, gamma->red);
    std::ranges::copy(ramps.green, gamma->green);
    std::ranges::copy(ramps.blue, gamma->blue);
    XRRSetCrtcGamma(display, crtc, gamma.get());
    return trap.sync() == 0;
}

bool X11Randr::setMode(const RandrOutput& output, RandrXid mode) {
    if (!available_ || std::ranges::find(output.modes, mode, &RandrMode::id) == output.modes.end()) {
        return false;
    }
    Display* display = connection_.display();
    const Window root = connection_.root();
    X11ErrorTrap trap(display);
    const Resources resources(XRRGetScreenResourcesCurrent(display, root));
    const XRRModeInfo* wanted = resources ? modeInfo(*resources, mode) : nullptr;
    const CrtcInfo crtc(resources ? XRRGetCrtcInfo(display, resources.get(), output.crtc) : nullptr);
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    if (wanted == nullptr || !crtc || crtc->mode == None ||
        !XRRGetScreenSizeRange(display, root, &minWidth, &minHeight, &maxWidth, &maxHeight)) {
        return false;
    }
    auto [width, height] = extentWith(display, *resources, output.crtc, *wanted);
    if (width > maxWidth || height > maxHeight) {
        return false;
    }
    const std::pair extent(std::max(width, minWidth), std::max(height, minHeight));
    const auto [screenWidth, screenHeight] = rootSize(display, root);
    // The CRTC's new picture must fit the screen before it is shown; the screen shrinks only after.
    if (extent.first > screenWidth || extent.second > screenHeight) {
        setScreenSize(display, root, {std::max(extent.first, screenWidth), std::max(extent.second, screenHeight)});
    }
    const Status status = XRRSetCrtcConfig(display, resources.get(), output.crtc, CurrentTime, crtc->x, crtc->y, mode,
                                           crtc->rotation, crtc->outputs, crtc->noutput);
    if (status != RRSetConfigSuccess || trap.sync() != 0) {
        return false;
    }
    if (extent != rootSize(display, root)) {
        setScreenSize(display, root, extent);
    }
    return trap.sync() == 0;
}

Subscription X11Randr::observeChanges(std::function<void()> changed) {
    return changed_.connect(std::move(changed));
}

}  // namespace orv
