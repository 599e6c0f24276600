#pragma once

#include "Settings/AutoMode.hpp"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orv {

// The built-in tables of applications that correction treats specially, and how they combine with the
// user's own choices. The live checks of the typing context are the input service `AppRules`.
class BuiltInAppRules {
public:
    // Terminals, password managers, passphrase prompts and launchers: correction is off there unless the user
    // enables it.
    static const std::set<std::string>& defaultBlacklist();
    // Code editors, where correction is off by default, layout suggestions are never offered and switching
    // correction off is expected.
    static const std::set<std::string>& codeEditors();
    // Built-in modes: note-taking and messaging applications aggressive, code editors off.
    static const std::map<std::string, AutoMode>& defaultProfiles();
    // Whether a built-in entry names an application of an X session (by its windows' class) rather than one of
    // macOS (by its bundle identifier). Both kinds stay in force everywhere; a page shows those of its desktop.
    static bool isWindowClass(std::string_view identifier);
    // Applications whose fields take neither Accessibility writes nor pastes reliably: words there are
    // replaced by typing keys.
    static const std::set<std::string>& keystrokeReplacementApps();
    static bool isKeystrokeReplacementApp(std::optional<std::string_view> bundleID);

    // Where correction is off: the built-in set without the defaults the user enabled again, plus the
    // user's own identifiers that are not built-in (a built-in one counts only through the built-in set).
    static std::set<std::string> effectiveBlacklist(const std::set<std::string>& user,
                                                    const std::set<std::string>& removedDefaults);
    // Whether the application is in that set, found without making it: a built-in one is disabled unless the user
    // enabled it again, any other when the user listed it.
    static bool isDisabledApplication(const std::string& bundleID, const std::set<std::string>& user,
                                      const std::set<std::string>& removedDefaults);

    // The mode for an application: the user's own profile, else the built-in one unless the user removed
    // it, else the fallback (the global mode). No application gives the fallback.
    static AutoMode profileMode(std::optional<std::string_view> bundleID,
                                const std::map<std::string, AutoMode>& profiles,
                                const std::set<std::string>& removedDefaults, AutoMode fallback);
};

}  // namespace orv
