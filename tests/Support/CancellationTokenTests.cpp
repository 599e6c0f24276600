#include "Support/CancellationToken.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace orv {
namespace {

TEST(CancellationToken, CallbacksRunOnceAndRegistrationsEndWithTheirHandle) {
    CancellationToken token;
    CancellationToken copy = token;
    int kept = 0;
    int dropped = 0;
    Subscription keep = token.onCancel([&] { ++kept; });
    { Subscription drop = token.onCancel([&] { ++dropped; }); }

    copy.cancel();
    copy.cancel();
    EXPECT_TRUE(token.isCancelled());
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);

    int late = 0;
    Subscription afterwards = token.onCancel([&] { ++late; });
    EXPECT_EQ(late, 1);  // already cancelled: runs at once
}

TEST(CancellationToken, CancelFromAnotherThread) {
    CancellationToken token;
    std::atomic<int> calls{0};
    Subscription registration = token.onCancel([&] { ++calls; });
    std::thread([token] { token.cancel(); }).join();
    EXPECT_TRUE(token.isCancelled());
    EXPECT_EQ(calls.load(), 1);
}

}  // namespace
}  // namespace orv
