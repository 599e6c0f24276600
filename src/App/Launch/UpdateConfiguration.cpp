#include "App/Launch/UpdateConfiguration.hpp"

#include "Platform/Foundation/Base64.hpp"

#include <string>

namespace orv {
namespace {

constexpr std::size_t kSigningKeyBytes = 32;

// A value of another type counts as absent.
const std::string* stringValue(const PropertyListValue::Dictionary& info, std::string_view key) {
    auto found = info.find(key);
    return found == info.end() ? nullptr : found->second.getIf<std::string>();
}

bool isUsableSigningKey(const std::string* key) {
    if (key == nullptr || *key == UpdateConfiguration::kPlaceholderPublicKey) {
        return false;
    }
    const auto decoded = base64Decode(*key);
    return decoded && decoded->size() == kSigningKeyBytes;
}

}  // namespace

UpdateConfiguration::UpdateConfiguration(const PropertyListValue::Dictionary& info, bool startsUpdater) {
    const std::string* feed = stringValue(info, kFeedURLKey);
    isConfigured_ = feed != nullptr && *feed == kFeedURL && isUsableSigningKey(stringValue(info, kPublicKeyKey));
    wouldStartUpdater_ = isConfigured_ && startsUpdater;
}

}  // namespace orv
