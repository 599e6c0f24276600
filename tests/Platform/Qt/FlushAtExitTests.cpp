#include "Platform/Qt/FlushAtExit.hpp"
#include "Platform/Qt/CoreApplication.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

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
    };
    ensureCoreApplication();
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
    // Gone, the hook leaves SIGTERM as it found it.
    struct sigaction action {};
    ::sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace orv
