#include "DrawnFrames.hpp"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <errno.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace orv {
namespace {

class DamageWatcher final : public DrawnFrames {
public:
    DamageWatcher(xcb_connection_t* connection, std::uint8_t damageNotify, int stop)
        : connection_(connection), damageNotify_(damageNotify), stop_(stop) {
        reader_ = std::thread([this] { readEvents(); });
    }

    ~DamageWatcher() override {
        const std::uint64_t one = 1;
        (void)write(stop_, &one, sizeof one);
        reader_.join();
        close(stop_);
        xcb_disconnect(connection_);
    }

    std::optional<TimePoint> lastDrawnSince(TimePoint from, std::chrono::milliseconds patience) override {
        std::unique_lock lock(mutex_);
        const auto seen = [this, from] { return lastDrawn_ && *lastDrawn_ >= from; };
        if (!drawingSeen_.wait_for(lock, patience, seen)) {
            return std::nullopt;
        }
        return lastDrawn_;
    }

private:
    // Asleep until the server writes or the watcher is stopped; every drawing read in one wake-up reached the
    // watcher at that moment.
    void readEvents() {
        pollfd watched[] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {stop_, POLLIN, 0}};
        while ((watched[1].revents & POLLIN) == 0) {
            if (poll(watched, 2, -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            const TimePoint now = std::chrono::steady_clock::now();
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                if ((event->response_type & 0x7f) == damageNotify_) {
                    record(now);
                }
                free(event);
            }
            if (xcb_connection_has_error(connection_) != 0) {
                return;
            }
        }
    }

    void record(TimePoint drawn) {
        {
            const std::scoped_lock lock(mutex_);
            lastDrawn_ = drawn;
        }
        drawingSeen_.notify_all();
    }

    xcb_connection_t* connection_;
    std::uint8_t damageNotify_;
    int stop_;
    std::mutex mutex_;
    std::condition_variable drawingSeen_;
    std::optional<TimePoint> lastDrawn_;
    std::thread reader_;
};

}  // namespace

std::unique_ptr<DrawnFrames> DrawnFrames::watch(std::uint32_t window) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int stop = eventfd(0, EFD_CLOEXEC);
    if (xcb_connection_has_error(connection) != 0 || stop < 0) {
        xcb_disconnect(connection);
        if (stop >= 0) {
            close(stop);
        }
        return nullptr;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        xcb_disconnect(connection);
        close(stop);
        return nullptr;
    }
    // The server serves the extension only to a client that said which version it speaks.
    free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    // Every rectangle drawn is reported, rather than only the first since the damage was last cleared.
    xcb_damage_create(connection, xcb_generate_id(connection), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(connection);
    return std::make_unique<DamageWatcher>(connection,
                                           static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY), stop);
}

}  // namespace orv
