#include "ThreadPoolKeptBusy.hpp"

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace orv {

bool finishesWhileThePoolIsBusy(const std::function<void()>& draw) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    pool.start([released] { released.wait(); });
    std::promise<void> drawn;
    std::atomic<bool> poolFreedFirst = false;
    std::thread freeing([&release, &poolFreedFirst, done = drawn.get_future()] {
        poolFreedFirst = done.wait_for(std::chrono::seconds(3)) == std::future_status::timeout;
        release.set_value();
    });
    draw();
    drawn.set_value();
    freeing.join();
    pool.waitForDone();
    pool.setMaxThreadCount(threads);
    return !poolFreedFirst;
}

}  // namespace orv
