#include "App/X11/GtkTextField.hpp"

#include <chrono>

namespace orv::test {

std::optional<ChildProcess> startGtkTextField(EntryVisibility visibility,
                                              const std::map<std::string, std::optional<std::string>>& environment,
                                              std::string& whyNot, const std::string& text, bool textSelected) {
    // The system's Python, which has the GTK bindings, whatever comes first on the PATH.
    std::vector<std::string> arguments{"/usr/bin/python3", ORV_GTK_TEXT_FIELD_APPLICATION};
    if (visibility == EntryVisibility::hidden) {
        arguments.emplace_back("--hidden");
    }
    arguments.insert(arguments.end(), {"--text", text});
    if (textSelected) {
        arguments.emplace_back("--selected");
    }
    auto gtkEnvironment = environment;
    gtkEnvironment["GDK_BACKEND"] = "x11";
    std::optional<ChildProcess> entry = ChildProcess::start(arguments, gtkEnvironment, whyNot);
    if (!entry) {
        return std::nullopt;
    }
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + std::chrono::seconds(15);
    std::string lastSaid = "nothing";
    while (const std::optional<std::string> line = entry->readLine(deadline)) {
        if (*line == "ready") {
            return entry;
        }
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        lastSaid = "\"" + *line + "\" after " + std::to_string(seconds) + " s";
    }
    whyNot = "the GTK entry never took the keyboard focus; it last said " + lastSaid;
    return std::nullopt;
}

}  // namespace orv::test
