#include "Platform/Foundation/NotificationCenter.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

TEST(NotificationCenter, DeliversToObserversMatchingNameAndSender) {
    NotificationCenter center;
    const int sender = 0;
    const int otherSender = 0;
    std::vector<std::string> calls;
    const auto record = [&](std::string observer) {
        return [&calls, observer](const Notification& n) { calls.push_back(observer + ":" + n.name); };
    };
    Subscription named = center.addObserver("Changed", nullptr, record("named"));
    Subscription fromSender = center.addObserver("", &sender, record("fromSender"));
    Subscription namedFromSender = center.addObserver("Changed", &sender, record("namedFromSender"));
    Subscription everything = center.addObserver("", nullptr, record("everything"));

    struct Case {
        const char* name;
        const void* object;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Changed", &sender, {"named:Changed", "fromSender:Changed", "namedFromSender:Changed", "everything:Changed"}},
        {"Changed", &otherSender, {"named:Changed", "everything:Changed"}},
        {"Changed", nullptr, {"named:Changed", "everything:Changed"}},
        {"Other", &sender, {"fromSender:Other", "everything:Other"}},
        {"Other", nullptr, {"everything:Other"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        center.post(c.name, c.object);
        EXPECT_EQ(calls, c.expected) << c.name << " from " << c.object;
    }
}

TEST(NotificationCenter, ObserversReceiveTheWholeNotification) {
    NotificationCenter center;
    const int sender = 0;
    std::optional<Notification> received;
    Subscription token = center.addObserver("Saved", nullptr, [&](const Notification& n) { received = n; });
    center.post("Saved", &sender, {{"path", "/tmp/a"}, {"count", "2"}});
    EXPECT_EQ(received, (Notification{"Saved", &sender, {{"count", "2"}, {"path", "/tmp/a"}}}));
}

TEST(NotificationCenter, ObservationLastsAsLongAsTheToken) {
    auto center = std::make_unique<NotificationCenter>();
    int calls = 0;
    Subscription token = center->addObserver("", nullptr, [&](const Notification&) { ++calls; });

    Subscription moved = std::move(token);
    center->post("A");
    EXPECT_EQ(calls, 1);

    moved.reset();
    center->post("A");
    {
        Subscription scoped = center->addObserver("", nullptr, [&](const Notification&) { ++calls; });
    }
    center->post("A");
    EXPECT_EQ(calls, 1);

    Subscription outlivesCenter = center->addObserver("", nullptr, [&](const Notification&) { ++calls; });
    center.reset();
    outlivesCenter.reset();
}

TEST(NotificationCenter, ObserversMayChangeObservationAndPostWhileBeingNotified) {
    NotificationCenter center;
    std::vector<std::string> calls;
    Subscription removedMidway;
    std::optional<Subscription> addedMidway;
    Subscription self;

    Subscription first = center.addObserver("Outer", nullptr, [&](const Notification&) {
        calls.push_back("first");
        removedMidway.reset();
        if (!addedMidway) {
            addedMidway = center.addObserver("Outer", nullptr, [&](const Notification&) { calls.push_back("added"); });
        }
        center.post("Inner");
    });
    removedMidway = center.addObserver("Outer", nullptr, [&](const Notification&) { calls.push_back("removed"); });
    self = center.addObserver("", nullptr, [&](const Notification& n) {
        calls.push_back("self:" + n.name);
        self.reset();
    });

    center.post("Outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self:Inner"}));

    calls.clear();
    center.post("Outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(NotificationCenter, DefaultAndDistributedCentresAreSeparateAndLasting) {
    std::vector<std::string> calls;
    Subscription local = NotificationCenter::defaultCenter().addObserver(
        "Ping", nullptr, [&](const Notification&) { calls.push_back("default"); });
    Subscription distributed = NotificationCenter::distributedCenter().addObserver(
        "Ping", nullptr, [&](const Notification&) { calls.push_back("distributed"); });

    NotificationCenter::distributedCenter().post("Ping");
    NotificationCenter::defaultCenter().post("Ping");
    EXPECT_EQ(calls, (std::vector<std::string>{"distributed", "default"}));
}

}  // namespace
}  // namespace orv
