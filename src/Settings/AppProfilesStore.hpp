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
    // Replaces the shared store by a fresh one over these defaults; for the composition root and tests,
    // before anything holds on to the shared store. The defaults must outlive it.
    static void installShared(UserDefaults& defaults);

    // Members that name no mode are left out one by one; a value that is not such an object is no profiles.
    std::map<std::string, AutoMode> profiles() const override;
    // Only built-in identifiers; elements that are not text are left out one by one.
    std::set<std::string> removedDefaultProfiles() const override;

    // A stored value that was not read whole is first kept aside (keepStoredValueAside), since the write
    // replaces what could not be read.
    void saveProfiles(const std::map<std::string, AutoMode>& profiles);
    // Keeps only the built-in identifiers among them.
    void saveRemovedDefaultProfiles(const std::set<std::string>& removed);
    void removeAll();

private:
    UserDefaults& defaults_;
};

}  // namespace orv
