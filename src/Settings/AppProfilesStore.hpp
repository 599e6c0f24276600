#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/AppProfilesProviding.hpp"

namespace orv {

// The user's per-application modes ("appProfilesJSON", a JSON object of bundle identifier to mode name)
// and the built-in profiles the user removed ("removedDefaultAppProfilesJSON", a sorted JSON array).
// Nothing is cached: every read decodes the stored value, so it always shows what is stored. Main thread
// only.
class AppProfilesStore final : public AppProfilesProviding {
public:
    explicit AppProfilesStore(UserDefaults& defaults);

    // Made on first use over the program's defaults.
    static AppProfilesStore& shared();
    // Replaces the shared store by a fresh one over these defaults; for the composition root and tests. A store
    // taken before stays alive but is no longer the shared one. The defaults must outlive it.
    static void installShared(UserDefaults& defaults);

    // An unreadable value is no profiles; members naming no mode are left out one by one.
    std::map<std::string, AutoMode> profiles() const override;
    // Only built-in identifiers; an unreadable value is none.
    std::set<std::string> removedDefaultProfiles() const override;

    void saveProfiles(const std::map<std::string, AutoMode>& profiles);
    // Keeps only the built-in identifiers among them.
    void saveRemovedDefaultProfiles(const std::set<std::string>& removed);
    void removeAll();

private:
    UserDefaults& defaults_;
};

}  // namespace orv
