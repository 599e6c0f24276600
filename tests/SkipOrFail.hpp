#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace orv::test {

// Whether the tools the desktop tests need (an X server, a window manager, a session bus, a clipboard owner) must
// be here: the test command installs them all and says so in ORV_TEST_REQUIRE_TOOLS, so a missing one, or a server
// that does not start, is a fault there.
inline bool toolsRequired() {
    const char* required = std::getenv("ORV_TEST_REQUIRE_TOOLS");
    return required != nullptr && std::string_view(required) == "1";
}

}  // namespace orv::test

// A case that cannot run without a tool fails where the tools are required; run by hand without them, it is skipped
// and says so.
#define ORV_SKIP_OR_FAIL(why)                                                                                  \
    do {                                                                                                       \
        if (::orv::test::toolsRequired()) {                                                                    \
            FAIL() << why;                                                                                     \
        }                                                                                                      \
        GTEST_SKIP() << why << " (a skip only outside the test command, which sets ORV_TEST_REQUIRE_TOOLS=1)"; \
    } while (false)
