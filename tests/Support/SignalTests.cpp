#include "Support/LazyObservable.hpp"
#include "Support/Signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

TEST(Signal, SubscriptionEndsWithItsHandle) {
    Signal<int> signal;
    std::vector<int> seen;
    {
        Subscription subscription = signal.connect([&](int value) { seen.push_back(value); });
        signal.send(1);
    }
    signal.send(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(signal.connectionCount(), 0u);
}

TEST(Signal, CallbacksMayChangeConnectionsWhileEmitting) {
    Signal<> signal;
    std::vector<std::string> calls;
    Subscription second;
    std::optional<Subscription> late;
    Subscription first = signal.connect([&] {
        calls.push_back("first");
        second.reset();  // ends a later connection mid-emission
        if (!late) {
            late = signal.connect([&] { calls.push_back("late"); });
        }
    });
    second = signal.connect([&] { calls.push_back("second"); });

    signal.send();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    signal.send();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(Signal, SignalMayBeDestroyedByItsOwnCallback) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    Subscription a = signal->connect([&] {
        ++calls;
        signal.reset();
    });
    Subscription b = signal->connect([&] { ++calls; });
    signal->send();
    EXPECT_EQ(calls, 2);
    a.reset();  // the signal is gone; ending the connection must still be safe
}

TEST(Observable, SubscribersReadTheNewValue) {
    Observable<std::string> title("old");
    std::string readInside;
    Subscription subscription = title.subscribe([&](const std::string&) { readInside = title.get(); });
    title.set("new");
    EXPECT_EQ(readInside, "new");
}

// A value changed where it stands is sent as the new one; a value that cannot be copied shows that none was made.
TEST(Observable, AChangeInPlaceIsSentWithoutACopy) {
    Observable<std::vector<std::unique_ptr<int>>> values;
    std::vector<int> sent;
    Subscription subscription = values.subscribe([&](const std::vector<std::unique_ptr<int>>& now) {
        sent.push_back(static_cast<int>(now.size()) * 10 + *now.back());
    });
    values.modify([](std::vector<std::unique_ptr<int>>& list) { list.push_back(std::make_unique<int>(7)); });
    values.modify([](std::vector<std::unique_ptr<int>>& list) { list.push_back(std::make_unique<int>(3)); });
    EXPECT_EQ(sent, (std::vector<int>{17, 23}));
}

// A value that costs to make is made when it is read, or at once while someone listens; changes no one needs
// make nothing.
TEST(LazyObservable, MakesItsValueOnlyWhenItIsNeeded) {
    int made = 0;
    int source = 1;
    LazyObservable<int> value([&] {
        ++made;
        return source * 10;
    });
    source = 2;
    value.invalidate();
    value.invalidate();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(value.get(), 20);
    EXPECT_EQ(value.get(), 20);
    EXPECT_EQ(made, 1);

    std::vector<int> heard;
    Subscription subscription = value.subscribe([&heard](const int& current) { heard.push_back(current); });
    source = 3;
    value.invalidate();
    EXPECT_EQ(heard, std::vector<int>{30});
    value.set(40);
    EXPECT_EQ(heard, (std::vector<int>{30, 40}));
    EXPECT_EQ(value.get(), 40);
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace orv
