#include "Displays/DisplayNaming.hpp"

#include "Support/Unicode.hpp"

namespace orv::DisplayNaming {
namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return unicode::caseFolded(text).find(unicode::caseFolded(part)) != std::string::npos;
}

bool isMacBook(const MachineModel& machine) {
    return containsIgnoringCase(machine.modelName, "MacBook") ||
           containsIgnoringCase(machine.modelIdentifier, "MacBook");
}

std::string namedAfterMachine(const MachineModel& machine, const LocalizedBundle& texts) {
    return filled(texts.localizedString("%@ display"), machineShortName(machine, texts));
}

}  // namespace

std::string machineShortName(const MachineModel& machine, const LocalizedBundle& texts) {
    if (containsIgnoringCase(machine.modelName, "MacBook")) {
        return texts.localizedString("MacBook");
    }
    if (!machine.modelName.empty()) {
        return machine.modelName;
    }
    return texts.localizedString("Mac");
}

std::string externalDisplayName(std::string_view localizedName) {
    std::string name = unicode::trimmed(localizedName);
    if (containsIgnoringCase(name, "retina") || containsIgnoringCase(name, "built-in")) {
        return {};
    }
    return name;
}

std::string displayName(std::string_view localizedName, bool isBuiltin, bool isPrimary, const MachineModel& machine,
                        const LocalizedBundle& texts) {
    if (isBuiltin) {
        return isMacBook(machine) ? texts.localizedString("MacBook display") : namedAfterMachine(machine, texts);
    }
    if (isPrimary) {
        return namedAfterMachine(machine, texts);
    }
    const std::string own = externalDisplayName(localizedName);
    const std::string external = texts.localizedString("External display");
    return own.empty() ? external : external + " · " + own;
}

std::string filled(std::string_view format, std::string_view value) {
    std::string text(format);
    if (const auto slot = text.find("%@"); slot != std::string::npos) {
        text.replace(slot, 2, value);
    }
    return text;
}

}  // namespace orv::DisplayNaming
