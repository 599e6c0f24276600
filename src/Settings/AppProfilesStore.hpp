#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/AppProfilesProviding.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// A stored value and what it last read as.
template <class Values>
struct StoredValueRead {
    std::optional<PropertyListValue> stored;
    Values values;
    // Why the value was not read whole; none when it was.
    std::optional<std::string> problem;
    // The defaults' change count when the stored value was last found to be this one.
    std::optional<std::uint64_t> atChangeCount;
};

// The user's per-application modes ("appProfilesJSON", a JSON object of bundle identifier to mode name)
// and the built-in profiles the user removed ("removedDefaultAppProfilesJSON", a sorted JSON array).
// Every read compares the stored value with the one last read and decodes it again when it changed, so it
// always shows what is stored, while a value the engine reads for every word is decoded, and a bad part of
// it logged, once. Main thread only.
class AppProfilesStore final : public AppProfilesProviding {
public:
    explicit AppProfilesStore(UserDefaults& defaults);

    // Made on first use over the program's defaults.
    static AppProfilesStore& shared();
    // Replaces the shared store by a fresh one over these defaults; for the composition root and tests. A store
    // taken before stays alive but is no longer the shared one. The defaults must outlive it.
    static void installShared(UserDefaults& defaults);

    // Members that name no mode are left out one by one; a value that is not such an object is no profiles.
    std::map<std::string, AutoMode> profiles() const override;
    // How many profiles(), without a copy of them.
    std::size_t profileCount() const;
    // Only built-in identifiers; elements that are not text are left out one by one.
    std::set<std::string> removedDefaultProfiles() const override;

    // A stored value that was not read whole is first kept aside (keepStoredValueAside), since the write
    // replaces what could not be read.
    void saveProfiles(const std::map<std::string, AutoMode>& profiles);
    // Keeps only the built-in identifiers among them.
    void saveRemovedDefaultProfiles(const std::set<std::string>& removed);
    // Every built-in profile in force again: the removed list is erased, the user's profiles stay.
    void restoreDefaultProfiles();
    void removeAll();

private:
    const StoredValueRead<std::map<std::string, AutoMode>>& readProfiles() const;
    const StoredValueRead<std::vector<std::string>>& readRemovedDefaults() const;

    UserDefaults& defaults_;
    // None until first read.
    mutable std::optional<StoredValueRead<std::map<std::string, AutoMode>>> profilesRead_;
    mutable std::optional<StoredValueRead<std::vector<std::string>>> removedDefaultsRead_;
};

}  // namespace orv
