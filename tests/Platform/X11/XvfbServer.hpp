#pragma once

#include "SkipOrFail.hpp"

#include <optional>
#include <string>
#include <sys/types.h>

namespace orv::test {

// A private X server for one test: Xvfb on a display number it picks itself, with the US and Russian
// layouts as XKB groups 0 and 1. Stopped when the object goes.
class XvfbServer {
public:
    // The keyboard's groups as the server starts: the US and Russian layouts.
    static constexpr const char* kUsersLayouts = "us,ru";

    // None, with the reason in `whyNot`, when Xvfb or setxkbmap is missing or does not start.
    static std::optional<XvfbServer> start(std::string& whyNot);

    XvfbServer(XvfbServer&& other) noexcept;
    XvfbServer& operator=(XvfbServer&&) = delete;
    ~XvfbServer();

    // ":N", for XOpenDisplay and for the DISPLAY of programs a test starts.
    const std::string& displayName() const { return displayName_; }
    // Gives the keyboard these layouts ("us,ru") as its groups, as a user does with setxkbmap; false when
    // setxkbmap fails.
    bool setLayouts(const std::string& layouts) const;
    // The same for one input device, by its id: a keyboard added later has the server's defaults.
    bool setLayouts(const std::string& layouts, int device) const;
    // Loads a keymap file as it is, without rules, as xkbcomp does; false when xkbcomp fails.
    bool loadKeymap(const std::string& file) const;

private:
    XvfbServer(pid_t pid, std::string displayName) : pid_(pid), displayName_(std::move(displayName)) {}

    pid_t pid_;
    std::string displayName_;
};

}  // namespace orv::test

// Starts a private X server for the case; without one the case fails, or is skipped outside the test command.
#define ORV_START_XVFB(server)                                  \
    std::string whyNoXvfb;                                      \
    auto server = ::orv::test::XvfbServer::start(whyNoXvfb);    \
    if (!server) {                                              \
        ORV_SKIP_OR_FAIL("no private X server: " << whyNoXvfb); \
    }
