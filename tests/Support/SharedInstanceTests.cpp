#include "Support/SharedInstance.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

// Each test has its own type: the instance lives as long as the process.
template <int Tag>
struct Counted {
    static inline std::atomic<int> made = 0;
    static inline std::atomic<int> ended = 0;

    explicit Counted(std::string name) : name(std::move(name)) { ++made; }
    ~Counted() { ++ended; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    std::string name;
};

TEST(SharedInstance, FirstUseFromSeveralThreadsMakesOneInstance) {
    using Shared = Counted<1>;
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<Shared*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, index] {
            start.arrive_and_wait();
            seen[index] = &SharedInstance<Shared>::get([] {
                // A slow maker leaves the others time to ask too.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return std::make_unique<Shared>("first");
            });
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Shared::made, 1);
    for (Shared* instance : seen) {
        EXPECT_EQ(instance, seen.front());
    }
}

TEST(SharedInstance, AReferenceTakenBeforeAnInstallStaysValid) {
    using Shared = Counted<2>;
    const auto make = [] { return std::make_unique<Shared>("made"); };
    Shared& made = SharedInstance<Shared>::get(make);

    SharedInstance<Shared>::install(std::make_unique<Shared>("installed"));
    Shared& installed = SharedInstance<Shared>::get(make);
    SharedInstance<Shared>::install(std::make_unique<Shared>("installed again"));

    EXPECT_EQ(made.name, "made");
    EXPECT_EQ(installed.name, "installed");
    EXPECT_EQ(SharedInstance<Shared>::get(make).name, "installed again");
    EXPECT_EQ(Shared::made, 3);
}

// An instance that refers to what its installer owns ends with its scope, before what it refers to.
TEST(SharedInstance, AScopedInstanceEndsWithItsScopeAndTheOneBeforeIsSharedAgain) {
    using Shared = Counted<3>;
    const auto make = [] { return std::make_unique<Shared>("made"); };
    Shared& made = SharedInstance<Shared>::get(make);
    {
        const ScopedSharedInstance<Shared> scoped(std::make_unique<Shared>("scoped"));
        EXPECT_EQ(SharedInstance<Shared>::get(make).name, "scoped");
        EXPECT_EQ(Shared::ended, 0);
    }
    EXPECT_EQ(Shared::ended, 1);
    EXPECT_EQ(&SharedInstance<Shared>::get(make), &made);
    EXPECT_EQ(Shared::made, 2);
}

}  // namespace
}  // namespace orv
