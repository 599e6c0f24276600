#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/X11/RandrSession.hpp"

#include <string>
#include <vector>

namespace orv {

// The gamma ramps the program found on CRTCs before it changed them, kept in the defaults while they are
// changed, so that a run which ends without quitting (a crash, a kill) leaves the next run what to give back.
// Each is kept under the name of the output it was found on, which, unlike the server's numbers, outlives
// the X server.
class SavedGammaRamps {
public:
    struct Entry {
        std::string output;
        GammaRamps ramps;

        bool operator==(const Entry&) const = default;
    };

    // The defaults outlive the store; they should write each change at once.
    explicit SavedGammaRamps(UserDefaults& defaults) : defaults_(defaults) {}

    // The entries a run left; an entry that does not read as three ramps of one length is dropped.
    std::vector<Entry> load() const;
    void store(const std::vector<Entry>& entries);
    void clear();

private:
    UserDefaults& defaults_;
};

}  // namespace orv
