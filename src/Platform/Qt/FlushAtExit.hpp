#pragma once

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace orv {

// Runs `flush` on the main thread whenever the application's event loop quits, and turns the signals that ask
// a program to end (SIGTERM; SIGINT, as Ctrl+C in its terminal sends; SIGHUP, as a closed terminal sends) into
// such a quit, so that what is still unsaved reaches the disk and what was changed on screen is given back. A
// signal the program was started with ignored (SIGINT or SIGHUP, as `nohup` and background jobs have them) stays
// ignored. The signal handler only writes a byte to a pipe the event loop watches; nothing else could run safely
// inside it. Create it on the main thread once the application object exists; one at a time per process. The
// previous actions are restored when it is destroyed. When the pipe cannot be made, the failure is logged and
// only a normal quit flushes.
class FlushAtExit {
public:
    static constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGINT, SIGHUP};

    explicit FlushAtExit(std::function<void()> flush);
    ~FlushAtExit();
    FlushAtExit(const FlushAtExit&) = delete;
    FlushAtExit& operator=(const FlushAtExit&) = delete;

private:
    // Ends the flush connection with this object.
    QObject context_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    // The actions found for kEndingSignals, in that order.
    std::array<struct sigaction, kEndingSignals.size()> previous_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orv
