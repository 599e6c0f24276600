#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Vocabulary/SuggestedLayout.hpp"

#include <map>
#include <string>

namespace orv {

// The preferred layout per application, kept under "appLayoutDefaultsJSON". Main thread only.
class AppLayoutDefaultsStore {
public:
    explicit AppLayoutDefaultsStore(UserDefaults& defaults);

    // Made on first use over the program's defaults.
    static AppLayoutDefaultsStore& shared();
    // Replaces the shared store by a fresh one over these defaults; for the composition root and tests. A store
    // taken before stays alive but is no longer the shared one. The defaults must outlive it.
    static void installShared(UserDefaults& defaults);

    // Bundle identifier to layout; empty when nothing is stored or the value is not an object of strings. An
    // entry naming no known layout is left out.
    std::map<std::string, SuggestedLayout> load() const;
    // Replaces every stored layout. When the value cannot be encoded, the stored one stays.
    void save(const std::map<std::string, SuggestedLayout>& layouts);

    // Forgets every application's preferred layout. Posts nothing.
    void reset();

private:
    UserDefaults& defaults_;
};

}  // namespace orv
