#pragma once

#include "Support/MainQueue.hpp"

#include <QObject>

#include <mutex>
#include <unordered_set>

namespace orv {

// The program's main queue on the Qt event loop of the main thread. Create it on the main thread once the
// application object exists; it must outlive everything that submits to it.
class QtMainQueue final : public MainQueue {
public:
    QtMainQueue();
    // Work that never ran is cancelled, which releases everything it captured.
    ~QtMainQueue() override;
    QtMainQueue(const QtMainQueue&) = delete;
    QtMainQueue& operator=(const QtMainQueue&) = delete;

    DispatchTime now() const override;
    void asyncAfter(DispatchTime deadline, std::shared_ptr<DispatchWorkItem> item) override;
    using MainQueue::asyncAfter;

private:
    void startOnMainThread(DispatchTime deadline, const std::shared_ptr<DispatchWorkItem>& item);
    void run(const std::shared_ptr<DispatchWorkItem>& item);

    QObject context_;
    std::mutex mutex_;
    std::unordered_set<std::shared_ptr<DispatchWorkItem>> pending_;
};

}  // namespace orv
