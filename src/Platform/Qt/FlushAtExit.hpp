#pragma once

#include <QSocketNotifier>

#include <csignal>
#include <functional>
#include <memory>

namespace orv {

// Runs `flush` on the main thread whenever the application's event loop quits, and turns SIGTERM into such a
// quit, so that what is still unsaved reaches the disk when the program is asked to end. The signal handler
// only writes a byte to a pipe the event loop watches; nothing else could run safely inside it. Create it on
// the main thread once the application object exists; one at a time per process. The previous SIGTERM
// action is restored when it is destroyed. When the pipe cannot be made, the failure is logged and only a
// normal quit flushes.
class FlushAtExit {
public:
    explicit FlushAtExit(std::function<void()> flush);
    ~FlushAtExit();
    FlushAtExit(const FlushAtExit&) = delete;
    FlushAtExit& operator=(const FlushAtExit&) = delete;

private:
    // Ends the flush connection with this object.
    QObject context_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    struct sigaction previous_ {};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orv
