#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orv {

// One worker thread that runs submitted work in submission order. Destruction finishes the work already
// submitted, then joins the thread, so nothing handed to the queue is silently dropped.
class SerialQueue {
public:
    enum class Priority {
        // As the thread that made the queue.
        inherited,
        // Work nobody is waiting on at the moment, such as saving or reading pictures: the thread yields most of
        // the processor to the main thread, so that on a busy machine the panel and typing stay prompt while it
        // runs.
        utility,
    };

    explicit SerialQueue(std::string label, Priority priority = Priority::inherited);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> work);
    // The work submitted from now on runs as utility work does; what was submitted before runs as it was. For a
    // queue whose first work is waited for at once, and whose later work nobody waits on.
    void lowerForLaterWork();
    // Blocks until the work submitted so far has run. Never called from the queue's own work.
    void waitForSubmittedWork();
    const std::string& label() const { return label_; }

private:
    void runWorker();
    void run(std::function<void()> work);

    const std::string label_;
    const Priority priority_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Submitted and not yet taken by the worker, which takes all of it at once in exchange for the list it has run:
    // the two lists keep their storage, so that submitting allocates nothing once they have grown.
    std::vector<std::function<void()>> work_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace orv
