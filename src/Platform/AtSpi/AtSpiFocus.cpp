#include "Platform/AtSpi/AtSpiFocus.hpp"

#include "Platform/AtSpi/AtSpiSession.hpp"
#include "Support/AppIdentity.hpp"
#include "Support/Log.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace orv {
namespace {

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

// What the owner and its thread share; the owner joins the thread before it goes.
struct AtSpiFocus::Follower {
    explicit Follower(std::function<void()> recognitionChanged)
        : recognitionChanged(std::move(recognitionChanged)),
          context(g_main_context_new()),
          loop(g_main_loop_new(context, FALSE)),
          stopping(g_cancellable_new()),
          record([this] { runOnThread(&Follower::lookUpWanted); }) {}

    ~Follower() {
        g_object_unref(stopping);
        g_main_loop_unref(loop);
        g_main_context_unref(context);
    }

    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;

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

    struct SelectionRequest {
        Follower& follower;
        ProcessId process;
        std::size_t longestText;
        std::function<void(SelectionReading)> answer;
    };

    static gboolean readSelection(gpointer request) {
        auto& asked = *static_cast<SelectionRequest*>(request);
        // Queued before the session started, or after it ended, it has no bus to ask.
        asked.answer(asked.follower.session ? asked.follower.session->selectionIn(asked.process, asked.longestText)
                                            : SelectionReading{});
        return G_SOURCE_REMOVE;
    }

    void queueSelectionRead(std::unique_ptr<SelectionRequest> request) {
        GSource* source = g_idle_source_new();
        g_source_set_callback(source, &Follower::readSelection, request.release(),
                              [](gpointer asked) { delete static_cast<SelectionRequest*>(asked); });
        g_source_attach(source, context);
        g_source_unref(source);
    }

    static gboolean quit(gpointer follower) {
        g_main_loop_quit(static_cast<Follower*>(follower)->loop);
        return G_SOURCE_REMOVE;
    }

    // On the thread: follows the bus until the owner stops it. Otherwise says why it cannot.
    std::string followBus() {
        std::string whyNot;
        const std::unique_ptr<AtSpiSession> listening = AtSpiSession::listen(record, stopping, whyNot);
        if (!listening) {
            return whyNot;
        }
        session = listening.get();
        record.startedFollowing();
        recognitionChanged();
        g_main_loop_run(loop);
        session = nullptr;
        return {};
    }

    // Hands the news to the main thread; it does not wait there.
    const std::function<void()> recognitionChanged;
    GMainContext* const context;
    GMainLoop* const loop;
    // Cancelled by the owner: every wait of the thread on a bus ends then.
    GCancellable* const stopping;
    AtSpiFocusRecord record;
    // The thread's own, while it follows the bus.
    AtSpiSession* session = nullptr;
};

AtSpiFocus::AtSpiFocus(MainQueue& mainQueue)
    : mainQueue_(mainQueue),
      follower_(std::make_unique<Follower>([&mainQueue, changed = std::weak_ptr(recognitionChanged_)] {
          mainQueue.async([changed] {
              if (const auto signal = changed.lock()) {
                  signal->send();
              }
          });
      })) {
    if (!sessionHasBus()) {
        follower_->record.stoppedFollowing(PasswordFieldRecognition::noSessionBus);
        logNoFocus("No session bus, so no accessibility bus");
        return;
    }
    thread_ = std::thread(&AtSpiFocus::follow, std::ref(*follower_));
}

AtSpiFocus::~AtSpiFocus() {
    if (!thread_.joinable()) {
        return;
    }
    g_cancellable_cancel(follower_->stopping);
    follower_->runOnThread(&Follower::quit);
    thread_.join();
}

AtSpiFocusAnswer AtSpiFocus::focusIn(ProcessId process) {
    // This process answers for its own accessibility on the main thread, the one that asks.
    if (process == getpid()) {
        return {};
    }
    return follower_->record.focusIn(process);
}

void AtSpiFocus::readSelection(ProcessId process, std::size_t longestText,
                               std::function<void(SelectionReading)> answer) {
    // Called once; the answer moves on to the main queue, so that nothing of the waiting task stays on the thread.
    auto onMainQueue = [&mainQueue = mainQueue_, answer = std::move(answer)](SelectionReading reading) mutable {
        mainQueue.async([answer = std::move(answer), reading = std::move(reading)] { answer(reading); });
    };
    // A thread that does not follow the bus never will: nothing would answer what is queued for it.
    if (!follower_->record.isFollowing() || process == getpid()) {
        onMainQueue(SelectionReading{});
        return;
    }
    follower_->queueSelectionRead(std::make_unique<Follower::SelectionRequest>(
        Follower::SelectionRequest{*follower_, process, longestText, std::move(onMainQueue)}));
}

bool AtSpiFocus::isFollowing() const {
    return follower_->record.isFollowing();
}

PasswordFieldRecognition AtSpiFocus::recognition() const {
    return follower_->record.recognition();
}

Subscription AtSpiFocus::observeRecognition(std::function<void()> changed) {
    return recognitionChanged_->connect(std::move(changed));
}

void AtSpiFocus::follow(Follower& follower) {
    g_main_context_push_thread_default(follower.context);
    const std::string whyNot = follower.followBus();
    follower.record.stoppedFollowing(PasswordFieldRecognition::noAccessibilityBus);
    // The bus library lets go of an ended subscription on the context it was made on; nothing is queued after
    // the record stopped.
    while (g_main_context_iteration(follower.context, FALSE)) {
    }
    g_main_context_pop_thread_default(follower.context);
    if (!whyNot.empty() && !g_cancellable_is_cancelled(follower.stopping)) {
        follower.recognitionChanged();
        logNoFocus(whyNot);
    }
}

}  // namespace orv
