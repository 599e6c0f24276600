#include "App/Machine/DisplayNaming.hpp"

#include "Settings/InterfaceBundle.hpp"

namespace orv {
namespace {

// The format comes from a string table, so it is filled by hand and never handed to printf.
std::string ownDisplayName(const MacHardwareInfo& machine, const LocalizedBundle& texts) {
    std::string format = texts.localizedString("%@ display", "%@ display");
    if (const std::size_t at = format.find("%@"); at != std::string::npos) {
        format.replace(at, 2, machine.deviceLabel(texts));
    }
    return format;
}

}  // namespace

std::string displayName(const DisplayNamingInput& display, const MacHardwareInfo& machine,
                        const LocalizedBundle& texts) {
    if (display.isBuiltIn) {
        if (machine.family() != MacHardwareInfo::Family::other) {
            return texts.localizedString("MacBook display", "MacBook display");
        }
        return ownDisplayName(machine, texts);
    }
    if (display.isTakenForOwn) {
        return ownDisplayName(machine, texts);
    }
    const std::string external = texts.localizedString("External display", "External display");
    const std::string cleaned = MacHardwareInfo::cleanedDisplayName(display.systemName);
    if (cleaned.empty()) {
        return external;
    }
    return external + " · " + cleaned;
}

}  // namespace orv
