#include "Platform/Qt/FlushAtExit.hpp"

#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace orv {
namespace {

std::atomic<int> terminationPipe{-1};

void noteTermination(int) {
    const int savedErrno = errno;
    const char byte = 0;
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t ignored = ::write(terminationPipe.load(), &byte, 1);
    errno = savedErrno;
}

}  // namespace

FlushAtExit::FlushAtExit(std::function<void()> flush) {
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &context_, std::move(flush));

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        Log(std::string(kBundleIdentifier), "lifecycle")
            .error(
                "cannot watch for the signals that end the program ({}); unsaved changes are written at a "
                "normal quit only",
                logPublic(std::error_code(errno, std::generic_category()).message()));
        return;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    terminationPipe.store(writeEnd_);

    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[64];
        while (::read(readEnd_, bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });

    struct sigaction action {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &previous_[i]);
        // Whoever started the program with the signal ignored meant it to run on through it.
        if (kEndingSignals[i] != SIGTERM && previous_[i].sa_handler == SIG_IGN) {
            continue;
        }
        ::sigaction(kEndingSignals[i], &action, nullptr);
    }
}

FlushAtExit::~FlushAtExit() {
    if (!notifier_) {
        return;
    }
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
    terminationPipe.store(-1);
    notifier_.reset();
    ::close(readEnd_);
    ::close(writeEnd_);
}

}  // namespace orv
