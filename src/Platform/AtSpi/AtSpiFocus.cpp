#include "Platform/AtSpi/AtSpiFocus.hpp"

#include "Platform/AtSpi/AtSpiSession.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace orv {
namespace {

// How long the owner waits for the thread to stop; one stuck on a bus that does not answer is left behind.
constexpr std::chrono::seconds kStopPatience{1};

const Log& accessibilityLog() {
    static const Log log(std::string(kBundleIdentifier), "accessibility");
    return log;
}

// Only a bus the session names counts: asked for one it lacks, D-Bus would launch one for the X display.
bool sessionHasBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtimeFolder != nullptr && *runtimeFolder != '\0' &&
           std::filesystem::is_socket(std::filesystem::path(runtimeFolder) / "bus", error);
}

void logNoFocus(std::string_view why) {
    accessibilityLog().notice("{}: password fields in other applications cannot be recognised", logPublic(why));
}

}  // namespace

// What the owner and its thread share. The thread keeps it alive for as long as it runs, so that it may be
// left behind.
struct AtSpiFocus::Follower : std::enable_shared_from_this<Follower> {
    explicit Follower(MainQueue& queue)
        : mainQueue(queue),
          context(g_main_context_new()),
          loop(g_main_loop_new(context, FALSE)),
          record([this] { runOnThread(&Follower::lookUpWanted); }) {}

    ~Follower() {
        g_main_loop_unref(loop);
        g_main_context_unref(context);
    }

    // Queues the work on the thread's context; it runs there once the thread iterates it.
    void runOnThread(GSourceFunc work) {
        GSource* source = g_idle_source_new();
        g_source_set_callback(source, work, this, nullptr);
        g_source_attach(source, context);
        g_source_unref(source);
    }

    static gboolean lookUpWanted(gpointer follower) {
        if (AtSpiSession* session = static_cast<Follower*>(follower)->session) {
            session->lookUpWanted();
        }
        return G_SOURCE_REMOVE;
    }

    static gboolean quit(gpointer follower) {
        g_main_loop_quit(static_cast<Follower*>(follower)->loop);
        return G_SOURCE_REMOVE;
    }

    // On the thread: follows the bus until the owner stops it. Otherwise says why it cannot.
    std::string followBus() {
        if (!AtSpiSession::connectBus()) {
            return "The accessibility bus cannot be reached";
        }
        if (!libraryStartedOnMainThread()) {
            return "The accessibility library did not start";
        }
        std::string whyNot;
        const std::unique_ptr<AtSpiSession> listening = AtSpiSession::listen(record, whyNot);
        if (!listening) {
            return "The accessibility registry does not tell of the focus (" + whyNot + ")";
        }
        session = listening.get();
        record.startedFollowing();
        g_main_loop_run(loop);
        session = nullptr;
        return {};
    }

    // Has the main thread start the library and waits for it; false when the owner goes first.
    bool libraryStartedOnMainThread() {
        std::unique_lock lock(mutex);
        if (stopping) {
            return false;
        }
        mainQueue.async([weakFollower = weak_from_this()] {
            const auto follower = weakFollower.lock();
            if (!follower) {
                return;
            }
            std::lock_guard startLock(follower->mutex);
            if (!follower->stopping) {
                follower->libraryStarted = AtSpiSession::startLibrary(follower->context);
                follower->changed.notify_all();
            }
        });
        changed.wait(lock, [this] { return stopping || libraryStarted.has_value(); });
        return libraryStarted.value_or(false);
    }

    // Used by the thread only until the owner stops it.
    MainQueue& mainQueue;
    GMainContext* const context;
    GMainLoop* const loop;
    AtSpiFocusRecord record;
    // The thread's own, while it follows the bus.
    AtSpiSession* session = nullptr;

    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    std::optional<bool> libraryStarted;
    bool ended = false;
};

AtSpiFocus::AtSpiFocus(MainQueue& mainQueue) : follower_(std::make_shared<Follower>(mainQueue)) {
    if (!sessionHasBus()) {
        follower_->record.stoppedFollowing();
        logNoFocus("No session bus, so no accessibility bus");
        return;
    }
    thread_ = std::thread(&AtSpiFocus::follow, follower_);
}

AtSpiFocus::~AtSpiFocus() {
    if (!thread_.joinable()) {
        return;
    }
    std::unique_lock lock(follower_->mutex);
    follower_->stopping = true;
    follower_->changed.notify_all();
    follower_->runOnThread(&Follower::quit);
    if (follower_->changed.wait_for(lock, kStopPatience, [this] { return follower_->ended; })) {
        lock.unlock();
        thread_.join();
    } else {
        thread_.detach();
    }
}

AtSpiFocusAnswer AtSpiFocus::focusIn(ProcessId process) {
    // This process answers for its own accessibility on the main thread, the one that asks.
    if (process == getpid()) {
        return {};
    }
    return follower_->record.focusIn(process);
}

bool AtSpiFocus::isFollowing() const {
    return follower_->record.isFollowing();
}

void AtSpiFocus::follow(std::shared_ptr<Follower> follower) {
    g_main_context_push_thread_default(follower->context);
    const std::string whyNot = follower->followBus();
    follower->record.stoppedFollowing();
    g_main_context_pop_thread_default(follower->context);
    std::lock_guard lock(follower->mutex);
    if (!whyNot.empty() && !follower->stopping) {
        logNoFocus(whyNot);
    }
    follower->ended = true;
    follower->changed.notify_all();
}

}  // namespace orv
