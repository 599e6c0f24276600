#include "Settings/UserTermsStore.hpp"

#include "Settings/StandardUserDefaults.hpp"
#include "Settings/StoredJson.hpp"
#include "Support/SharedInstance.hpp"
#include "Support/StrictJson.hpp"
#include "Support/Unicode.hpp"

#include <algorithm>
#include <memory>

namespace orv {
namespace {

constexpr std::string_view kTermsKey = "customTermsJSON";

// Text enters the program as NFC, so comparing bytes compares canonically.
std::string termValue(const nlohmann::json& json) {
    return unicode::nfc(StrictJson::string(json));
}

}  // namespace

UserTermsStore::UserTermsStore(UserDefaults& defaults, std::int64_t maxTerms)
    : defaults_(defaults), maxTerms_(std::max(maxTerms, kMinimumMaxTerms)) {}

UserTermsStore& UserTermsStore::shared() {
    return SharedInstance<UserTermsStore>::get(
        [] { return std::make_unique<UserTermsStore>(standardUserDefaults(), kSharedMaxTerms); });
}

void UserTermsStore::installShared(UserDefaults& defaults) {
    SharedInstance<UserTermsStore>::install(std::make_unique<UserTermsStore>(defaults, kSharedMaxTerms));
}

std::vector<std::string> UserTermsStore::terms() const {
    loadIfNeeded();
    return *cachedTerms_;
}

std::size_t UserTermsStore::termCount() const {
    loadIfNeeded();
    return cachedTerms_->size();
}

bool UserTermsStore::contains(std::string_view word) const {
    loadIfNeeded();
    return cachedLowerSet_->contains(unicode::lowercased(word));
}

void UserTermsStore::removeAll() {
    defaults_.remove(kTermsKey);
    cachedLowerSet_.reset();
    cachedTerms_.reset();
}

void UserTermsStore::loadIfNeeded() const {
    if (cachedTerms_ && cachedLowerSet_) {
        return;
    }
    std::vector<std::string> terms = readEachElement(readStoredJson(defaults_, kTermsKey), kTermsKey, termValue).values;
    std::unordered_set<std::string> lowered;
    for (const std::string& term : terms) {
        lowered.insert(unicode::lowercased(term));
    }
    cachedTerms_ = std::move(terms);
    cachedLowerSet_ = std::move(lowered);
}

}  // namespace orv
