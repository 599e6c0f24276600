#include "App/Desktop/LaunchRequest.hpp"

#include <array>

namespace orv {

std::string_view toString(LaunchRequest request) {
    switch (request) {
        case LaunchRequest::reopen: return "reopen";
        case LaunchRequest::none: return "none";
    }
    return "none";
}

template <>
std::optional<LaunchRequest> fromString<LaunchRequest>(std::string_view text) {
    return caseNamed(text, std::array{LaunchRequest::reopen, LaunchRequest::none});
}

std::string laterCopyLine(LaunchRequest request, bool handedOver) {
    if (!handedOver) {
        return "Orvelandis is already running but did not answer: this copy exits.";
    }
    return request == LaunchRequest::reopen
               ? "Orvelandis is already running: it opens its settings, and this copy exits."
               : "Orvelandis is already running: this copy exits.";
}

}  // namespace orv
