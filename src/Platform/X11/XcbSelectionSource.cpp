#include "Platform/X11/XcbSelectionSource.hpp"

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace orv {
namespace {

using Clock = std::chrono::steady_clock;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

// The first event that matches, the others dropped; none once the deadline has passed or the connection broke.
template <typename Matches>
ReplyPointer<xcb_generic_event_t> waitForEvent(xcb_connection_t* connection, Clock::time_point deadline,
                                               Matches matches) {
    while (true) {
        while (auto event = owned(xcb_poll_for_event(connection))) {
            if (matches(*event)) {
                return event;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (xcb_connection_has_error(connection) != 0 || left <= 0) {
            return owned<xcb_generic_event_t>(nullptr);
        }
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left));
    }
}

int kindOf(const xcb_generic_event_t& event) {
    return event.response_type & ~0x80;
}

}  // namespace

std::unique_ptr<XcbSelectionSource> XcbSelectionSource::open(const std::string& displayName,
                                                             const std::string& selection,
                                                             std::optional<std::chrono::milliseconds> timeForARead) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<XcbSelectionSource>(
        new XcbSelectionSource(connection, screens.data->root, selection, timeForARead));
}

XcbSelectionSource::XcbSelectionSource(xcb_connection_t* connection, std::uint32_t root, const std::string& selection,
                                       std::optional<std::chrono::milliseconds> timeForARead)
    : connection_(connection),
      root_(root),
      selection_(atom(selection)),
      property_(atom("ORVELANDIS_SELECTION")),
      incr_(atom("INCR")),
      targets_(atom("TARGETS")),
      timeForARead_(timeForARead) {
    makeWindow();
}

XcbSelectionSource::~XcbSelectionSource() {
    xcb_disconnect(connection_);
}

void XcbSelectionSource::makeWindow() {
    // A late answer to the window given up goes nowhere.
    if (window_ != 0) {
        xcb_destroy_window(connection_, window_);
    }
    window_ = xcb_generate_id(connection_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
}

std::uint32_t XcbSelectionSource::atom(const std::string& name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr));
    return reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

std::string XcbSelectionSource::atomName(std::uint32_t atom) {
    const auto reply = owned(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
    if (!reply) {
        return {};
    }
    return {xcb_get_atom_name_name(reply.get()), static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get()))};
}

bool XcbSelectionSource::ownedByFocusedClient() {
    const auto owner =
        owned(xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
    const auto focus = owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    if (!owner || !focus || owner->owner == XCB_WINDOW_NONE || focus->focus == XCB_WINDOW_NONE ||
        focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT) {
        return false;
    }
    // A client's resources share the bits outside the server's resource mask.
    const std::uint32_t clientBits = ~xcb_get_setup(connection_)->resource_id_mask;
    return (owner->owner & clientBits) == (focus->focus & clientBits);
}

XcbSelectionSource::Answer XcbSelectionSource::convert(std::uint32_t target) {
    const Clock::time_point now = Clock::now();
    const Clock::time_point answerBy = timeForARead_ ? readEnds_ : now + kAnswerTime;
    if (answerBy <= now) {
        return Answer::silent;
    }
    xcb_convert_selection(connection_, window_, selection_, target, property_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    const auto event = waitForEvent(connection_, answerBy, [&](const xcb_generic_event_t& any) {
        const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(any);
        return kindOf(any) == XCB_SELECTION_NOTIFY && notify.requestor == window_ && notify.target == target;
    });
    if (!event) {
        // An owner that answers late must not answer into the next request.
        makeWindow();
        return Answer::silent;
    }
    return reinterpret_cast<const xcb_selection_notify_event_t&>(*event).property == XCB_ATOM_NONE ? Answer::refused
                                                                                                   : Answer::converted;
}

std::optional<XcbSelectionSource::Property> XcbSelectionSource::takeProperty(std::uint32_t length) {
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, (length + 3) / 4),
        nullptr));
    if (!reply) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply.get()));
    // The value's length is already in bytes, whatever the format.
    const auto size = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    return Property{reply->format, reply->type, PasteboardData(bytes, bytes + size)};
}

std::optional<std::uint32_t> XcbSelectionSource::propertySize() {
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    if (!reply) {
        return std::nullopt;
    }
    return reply->bytes_after;
}

std::optional<std::vector<std::string>> XcbSelectionSource::targets() {
    if (timeForARead_) {
        readEnds_ = Clock::now() + *timeForARead_;
    }
    if (convert(targets_) != Answer::converted) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> size = propertySize();
    const std::optional<Property> list = size ? takeProperty(*size) : std::nullopt;
    if (!list || list->format != 32) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> atoms(list->bytes.size() / 4);
    if (!atoms.empty()) {
        std::memcpy(atoms.data(), list->bytes.data(), atoms.size() * 4);
    }
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    for (const std::uint32_t each : atoms) {
        cookies.push_back(xcb_get_atom_name(connection_, each));
    }
    std::vector<std::string> names;
    for (const xcb_get_atom_name_cookie_t cookie : cookies) {
        if (const auto reply = owned(xcb_get_atom_name_reply(connection_, cookie, nullptr))) {
            names.emplace_back(xcb_get_atom_name_name(reply.get()),
                               static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
        }
    }
    return names;
}

SelectionTransfer XcbSelectionSource::transfer(const std::string& target, std::size_t byteLimit) {
    if (convert(atom(target)) != Answer::converted) {
        return {};
    }
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr));
    if (!reply) {
        return {};
    }
    if (reply->type == incr_) {
        std::uint32_t announced = 0;
        if (xcb_get_property_value_length(reply.get()) == 4 && reply->format == 32) {
            std::memcpy(&announced, xcb_get_property_value(reply.get()), 4);
        }
        xcb_delete_property(connection_, window_, property_);
        xcb_flush(connection_);
        if (announced > byteLimit) {
            dropIncrementalParts();
            return {SelectionTransfer::Outcome::overLimit, {}, {}};
        }
        return transferIncrementally(byteLimit);
    }
    const std::size_t size =
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) + reply->bytes_after;
    if (size > byteLimit) {
        xcb_delete_property(connection_, window_, property_);
        xcb_flush(connection_);
        return {SelectionTransfer::Outcome::overLimit, {}, {}};
    }
    std::optional<Property> whole = takeProperty(static_cast<std::uint32_t>(size));
    if (!whole) {
        return {};
    }
    return {SelectionTransfer::Outcome::received, std::move(whole->bytes), atomName(whole->type)};
}

bool XcbSelectionSource::waitForNewPart(Clock::time_point deadline) {
    return waitForEvent(connection_, deadline, [this](const xcb_generic_event_t& any) {
               const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(any);
               return kindOf(any) == XCB_PROPERTY_NOTIFY && change.window == window_ && change.atom == property_ &&
                      change.state == XCB_PROPERTY_NEW_VALUE;
           }) != nullptr;
}

SelectionTransfer XcbSelectionSource::transferIncrementally(std::size_t byteLimit) {
    SelectionTransfer whole{SelectionTransfer::Outcome::received, {}, {}};
    while (true) {
        if (!waitForNewPart(Clock::now() + kAnswerTime)) {
            makeWindow();
            return {};
        }
        const std::optional<std::uint32_t> size = propertySize();
        if (size && whole.bytes.size() + *size > byteLimit) {
            xcb_delete_property(connection_, window_, property_);
            xcb_flush(connection_);
            dropIncrementalParts();
            return {SelectionTransfer::Outcome::overLimit, {}, {}};
        }
        std::optional<Property> part = size ? takeProperty(*size) : std::nullopt;
        if (!part) {
            makeWindow();
            return {};
        }
        if (part->bytes.empty()) {
            return whole;
        }
        if (whole.type.empty()) {
            whole.type = atomName(part->type);
        }
        whole.bytes.insert(whole.bytes.end(), part->bytes.begin(), part->bytes.end());
    }
}

// Each part is deleted unread, which is all the owner waits for before it sends the next: it finishes the
// transfer, and serves others again, while none of the bytes come here.
void XcbSelectionSource::dropIncrementalParts() {
    while (waitForNewPart(Clock::now() + kAnswerTime)) {
        const std::optional<std::uint32_t> size = propertySize();
        xcb_delete_property(connection_, window_, property_);
        xcb_flush(connection_);
        if (!size || *size == 0) {
            return;
        }
    }
    makeWindow();
}

}  // namespace orv
