#pragma once

#include "Platform/Foundation/UserDefaults.hpp"
#include "Settings/UserTermsProviding.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace orv {

// The user's own words, kept as a JSON array of strings under "customTermsJSON". They are read once and
// kept until removeAll(), since contains() runs for every typed word. Main thread only.
class UserTermsStore final : public UserTermsProviding {
public:
    static constexpr std::int64_t kSharedMaxTerms = 512;
    static constexpr std::int64_t kMinimumMaxTerms = 32;

    // A cap below kMinimumMaxTerms is raised to it.
    UserTermsStore(UserDefaults& defaults, std::int64_t maxTerms);

    // Made on first use over the program's defaults.
    static UserTermsStore& shared();
    // Replaces the shared store by a fresh one over these defaults; for the composition root and tests. A store
    // taken before stays alive but is no longer the shared one. The defaults must outlive it.
    static void installShared(UserDefaults& defaults);

    // In stored order, as NFC; elements that are not text are left out one by one, and a missing value or one
    // that is not an array is no terms.
    std::vector<std::string> terms() const override;
    // How many terms(), without a copy of them.
    std::size_t termCount() const;
    bool contains(std::string_view word) const override;
    // Forgets the stored terms and the cached ones.
    void removeAll();

    // The most terms an editor of the list should keep; reading takes what is stored.
    std::int64_t maxTerms() const { return maxTerms_; }

private:
    void loadIfNeeded() const;

    UserDefaults& defaults_;
    std::int64_t maxTerms_;
    // Both present or both absent.
    mutable std::optional<std::unordered_set<std::string>> cachedLowerSet_;
    mutable std::optional<std::vector<std::string>> cachedTerms_;
};

}  // namespace orv
