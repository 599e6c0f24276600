#pragma once

#include "Platform/Foundation/PropertyListValue.hpp"

#include <string_view>

namespace orv {

// Whether the program's information list allows update checks at all. This build ships no updater, so
// nothing is ever started and no check is offered; the decision is kept so that the list's switches keep
// their meaning.
class UpdateConfiguration {
public:
    static constexpr std::string_view kFeedURLKey = "OrvelandisUpdateFeedURL";
    static constexpr std::string_view kPublicKeyKey = "OrvelandisUpdatePublicKey";
    static constexpr std::string_view kFeedURL = "https://orvelandis.example/updates/feed.xml";
    static constexpr std::string_view kPlaceholderPublicKey = "REPLACE_WITH_UPDATE_SIGNING_KEY";

    // `startsUpdater` is false under a test host.
    UpdateConfiguration(const PropertyListValue::Dictionary& info, bool startsUpdater);

    // The list names the program's own feed and a signing key of 32 bytes in base64.
    bool isConfigured() const { return isConfigured_; }
    // An updater would run for the life of the process, and only then could a check start.
    bool wouldStartUpdater() const { return wouldStartUpdater_; }

private:
    bool isConfigured_ = false;
    bool wouldStartUpdater_ = false;
};

}  // namespace orv
