#include "Platform/Qt/FlushAtExit.hpp"
#include "Platform/Qt/CoreApplication.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace orv {
namespace {

using test::ensureCoreApplication;

TEST(FlushAtExitTest, EveryWayOfEndingFlushesOnceOnTheMainThread) {
    struct Case {
        const char* name;
        void (*end)();
    };
    const Case cases[] = {
        {"normal quit", [] { QCoreApplication::quit(); }},
        // Delivered to whichever thread the system picks; the flush still runs on the main thread.
        {"SIGTERM from another thread", [] { std::thread([] { ::kill(::getpid(), SIGTERM); }).join(); }},
        // Ctrl+C in the terminal the program runs in, and that terminal closed.
        {"SIGINT", [] { ::kill(::getpid(), SIGINT); }},
        {"SIGHUP", [] { ::kill(::getpid(), SIGHUP); }},
    };
    ensureCoreApplication();
    std::array<struct sigaction, FlushAtExit::kEndingSignals.size()> before{};
    for (std::size_t i = 0; i < before.size(); ++i) {
        ::sigaction(FlushAtExit::kEndingSignals[i], nullptr, &before[i]);
    }
    for (const Case& c : cases) {
        int flushes = 0;
        std::thread::id flushedOn;
        {
            FlushAtExit hook([&] {
                ++flushes;
                flushedOn = std::this_thread::get_id();
            });
            QTimer giveUp;
            giveUp.callOnTimeout([] { QCoreApplication::exit(1); });
            giveUp.start(5000);
            QTimer::singleShot(0, c.end);
            EXPECT_EQ(QCoreApplication::exec(), 0) << c.name;
        }
        EXPECT_EQ(flushes, 1) << c.name;
        EXPECT_EQ(flushedOn, std::this_thread::get_id()) << c.name;
    }
    // Gone, the hook leaves each signal as it found it.
    for (std::size_t i = 0; i < before.size(); ++i) {
        struct sigaction action {};
        ::sigaction(FlushAtExit::kEndingSignals[i], nullptr, &action);
        EXPECT_EQ(action.sa_handler, before[i].sa_handler) << FlushAtExit::kEndingSignals[i];
    }
}

// As `nohup` starts a program: closing its terminal must not end it.
TEST(FlushAtExitTest, ASignalTheProgramWasStartedWithIgnoredStaysIgnored) {
    ensureCoreApplication();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    struct sigaction foundHangUp {};
    struct sigaction foundInterrupt {};
    ::sigaction(SIGHUP, &ignore, &foundHangUp);
    ::sigaction(SIGINT, &byDefault, &foundInterrupt);
    {
        const FlushAtExit hook([] {});
        struct sigaction during {};
        ::sigaction(SIGHUP, nullptr, &during);
        EXPECT_EQ(during.sa_handler, SIG_IGN);
        ::sigaction(SIGINT, nullptr, &during);
        EXPECT_NE(during.sa_handler, SIG_IGN);
    }
    ::sigaction(SIGHUP, &foundHangUp, nullptr);
    ::sigaction(SIGINT, &foundInterrupt, nullptr);
}

}  // namespace
}  // namespace orv
