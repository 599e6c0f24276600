#include "Platform/AtSpi/AtSpiSession.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace orv {
namespace {

constexpr const char* kFocusEvent = "object:state-changed:focused";
constexpr const char* kEventInterface = "org.a11y.atspi.Event.Object";
constexpr const char* kStateChanged = "StateChanged";
constexpr const char* kFocusedState = "focused";
constexpr const char* kRegistryName = "org.a11y.atspi.Registry";
constexpr const char* kRegistryPath = "/org/a11y/atspi/registry";
constexpr const char* kDesktopPath = "/org/a11y/atspi/accessible/root";
constexpr const char* kDeviceEventControllerPath = "/org/a11y/atspi/registry/deviceeventcontroller";
constexpr const char* kDeviceEventControllerInterface = "org.a11y.atspi.DeviceEventController";
constexpr const char* kAccessibleInterface = "org.a11y.atspi.Accessible";
constexpr const char* kCollectionInterface = "org.a11y.atspi.Collection";
constexpr const char* kTextInterface = "org.a11y.atspi.Text";
constexpr const char* kBusDaemonName = "org.freedesktop.DBus";
constexpr const char* kBusDaemonPath = "/org/freedesktop/DBus";

// Each request to another application waits at most this long. Reaching the buses and the registry may wait
// longer, on the follower's thread only, until the owner stops it.
constexpr gint kRequestTimeoutMilliseconds = 50;
constexpr gint kNoTimeout = G_MAXINT;

// The protocol's numbers: the role of an object that cannot tell its own and a password field's role, the bits of
// the states looked at in the first word of a state set, and a collection's match kinds and sort order.
constexpr guint32 kInvalidRole = 0;
constexpr guint32 kPasswordTextRole = 40;
constexpr guint32 kActiveBit = guint32{1} << 1;
constexpr guint32 kFocusedBit = guint32{1} << 12;
constexpr guint32 kShowingBit = guint32{1} << 25;
constexpr guint32 kManagesDescendantsBit = guint32{1} << 31;
constexpr gint32 kMatchAll = 1;
constexpr gint32 kMatchNone = 3;
constexpr guint32 kCanonicalOrder = 1;

// The most objects looked at in an application that cannot search for its focus itself: enough for the windows
// of a large application, as a list's items, which are many, are not looked at.
constexpr int kSearchedObjects = 500;

struct GVariantUnref {
    void operator()(GVariant* value) const { g_variant_unref(value); }
};
using GVariantRef = std::unique_ptr<GVariant, GVariantUnref>;

GObjectRef<GDBusConnection> connectTo(const char* address, GCancellable* cancellable) {
    return GObjectRef<GDBusConnection>(g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, cancellable, nullptr));
}

// The accessibility bus the session names: in AT_SPI_BUS_ADDRESS, else as the session bus's accessibility
// service tells, which starts the bus on its first question.
std::optional<std::string> accessibilityBusAddress(GCancellable* cancellable) {
    if (const char* named = g_getenv("AT_SPI_BUS_ADDRESS"); named != nullptr && *named != '\0') {
        return std::string(named);
    }
    gchar* sessionAddress = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, cancellable, nullptr);
    if (sessionAddress == nullptr) {
        return std::nullopt;
    }
    const GObjectRef<GDBusConnection> session = connectTo(sessionAddress, cancellable);
    g_free(sessionAddress);
    if (!session) {
        return std::nullopt;
    }
    const GVariantRef reply(g_dbus_connection_call_sync(session.get(), "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                                        "GetAddress", nullptr, G_VARIANT_TYPE("(s)"),
                                                        G_DBUS_CALL_FLAGS_NONE, kNoTimeout, cancellable, nullptr));
    g_dbus_connection_close_sync(session.get(), nullptr, nullptr);
    if (!reply) {
        return std::nullopt;
    }
    const gchar* address = nullptr;
    g_variant_get(reply.get(), "(&s)", &address);
    return std::string(address);
}

// Every object with the focused state, whatever else it is; as libraries of the protocol write it.
GVariant* focusedObjectsRule() {
    const gint32 states[] = {static_cast<gint32>(kFocusedBit), 0};
    const gint32 roles[] = {0, 0, 0, 0};
    return g_variant_new("(@aii@a{ss}i@aii@asib)",
                         g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, states, std::size(states), sizeof(gint32)),
                         kMatchAll, g_variant_new_array(G_VARIANT_TYPE("{ss}"), nullptr, 0), kMatchNone,
                         g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, roles, std::size(roles), sizeof(gint32)),
                         kMatchNone, g_variant_new_array(G_VARIANT_TYPE_STRING, nullptr, 0), kMatchNone, FALSE);
}

// Whether the application answered the request with an error of its own, rather than not answering at all.
bool answeredWithError(const GError* error) {
    return error != nullptr && g_dbus_error_is_remote_error(error);
}

}  // namespace

AtSpiSession::AtSpiSession(AtSpiFocusRecord& record, GObjectRef<GDBusConnection> bus, GCancellable* cancellable)
    : record_(record), bus_(std::move(bus)), cancellable_(cancellable) {}

std::unique_ptr<AtSpiSession> AtSpiSession::listen(AtSpiFocusRecord& record, GCancellable* cancellable,
                                                   std::string& whyNot) {
    const std::optional<std::string> address = accessibilityBusAddress(cancellable);
    GObjectRef<GDBusConnection> bus = address ? connectTo(address->c_str(), cancellable) : nullptr;
    if (!bus) {
        whyNot = "The accessibility bus cannot be reached";
        return nullptr;
    }
    std::unique_ptr<AtSpiSession> session(new AtSpiSession(record, std::move(bus), cancellable));
    // Heard before the registry has the applications send them, so that none is missed.
    session->subscription_ = g_dbus_connection_signal_subscribe(
        session->bus_.get(), nullptr, kEventInterface, kStateChanged, nullptr, kFocusedState, G_DBUS_SIGNAL_FLAGS_NONE,
        &AtSpiSession::onFocusEvent, session.get(), nullptr);
    GError* error = nullptr;
    const GVariantRef registered(g_dbus_connection_call_sync(
        session->bus_.get(), kRegistryName, kRegistryPath, kRegistryName, "RegisterEvent",
        g_variant_new("(s@as)", kFocusEvent, g_variant_new_array(G_VARIANT_TYPE_STRING, nullptr, 0)), nullptr,
        G_DBUS_CALL_FLAGS_NONE, kNoTimeout, cancellable, &error));
    if (!registered) {
        whyNot = std::string("The accessibility registry does not tell of the focus (") +
                 (error != nullptr ? error->message : "no answer") + ")";
        g_clear_error(&error);
        return nullptr;
    }
    session->registered_ = true;
    return session;
}

AtSpiSession::~AtSpiSession() {
    if (subscription_ != 0) {
        g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
    }
    if (registered_) {
        // Sent without waiting for the answer; the registry would also forget a listener whose connection closed.
        g_dbus_connection_call(bus_.get(), kRegistryName, kRegistryPath, kRegistryName, "DeregisterEvent",
                               g_variant_new("(s)", kFocusEvent), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                               nullptr, nullptr);
    }
    g_dbus_connection_close_sync(bus_.get(), nullptr, nullptr);
}

void AtSpiSession::lookUpWanted() {
    while (const std::optional<ProcessId> process = record_.wantedLookup()) {
        const FocusLookup found = focusedObjectOf(*process);
        if (found.answer == FocusLookup::Answer::unanswered) {
            record_.lookupFailed(*process);
            continue;
        }
        if (found.answer != FocusLookup::Answer::focused) {
            record_.lookedUp(*process, std::nullopt);
            continue;
        }
        const std::optional<bool> passwordText = isPasswordText(found.object);
        if (!passwordText) {
            record_.lookupFailed(*process);
            continue;
        }
        focused_ = FocusedObject{found.object, *process};
        record_.lookedUp(*process, passwordText);
    }
}

SelectionReading AtSpiSession::selectionIn(ProcessId process, std::size_t longestText) {
    ObjectReference object;
    if (focused_ && focused_->process == process) {
        object = focused_->object;
    } else {
        FocusLookup found = focusedObjectOf(process);
        switch (found.answer) {
            case FocusLookup::Answer::focused: object = std::move(found.object); break;
            case FocusLookup::Answer::nothingFocused: return {.state = SelectionReading::State::nothingSelected};
            case FocusLookup::Answer::unanswered:
            case FocusLookup::Answer::notOnTheBus: return {};
        }
    }
    if (!heldKeysHandedOn(object)) {
        return {};
    }
    return selectionOf(object, longestText);
}

void AtSpiSession::onFocusEvent(GDBusConnection*, const gchar* sender, const gchar* path, const gchar*,
                                const gchar*, GVariant* parameters, gpointer session) {
    // (state, whether it was gained, ...): the rest differs between versions of the protocol.
    if (sender == nullptr || !g_variant_is_container(parameters) || g_variant_n_children(parameters) < 2) {
        return;
    }
    const GVariantRef gained(g_variant_get_child_value(parameters, 1));
    if (!g_variant_is_of_type(gained.get(), G_VARIANT_TYPE_INT32)) {
        return;
    }
    static_cast<AtSpiSession*>(session)->focusChanged(ObjectReference{sender, path},
                                                      g_variant_get_int32(gained.get()) != 0);
}

void AtSpiSession::focusChanged(ObjectReference source, bool gained) {
    if (!gained) {
        // Another application may tell of its loss after the next one told of its gain.
        if (focused_ && focused_->object == source) {
            focused_.reset();
            record_.focusLeft();
        }
        return;
    }
    const std::optional<ProcessId> process = processOf(source.busName);
    // The program's own panel takes the focus within the program while it shows, yet the keyboard stays with
    // the field the user typed into, and nothing tells when the panel has gone: that field's focus stays known.
    if (process == getpid()) {
        return;
    }
    const std::optional<bool> passwordText = process ? isPasswordText(source) : std::nullopt;
    if (!process || !passwordText) {
        focused_.reset();
        record_.focusUnknown();
        return;
    }
    focused_ = FocusedObject{std::move(source), *process};
    record_.focusMoved(*process, *passwordText);
}

AtSpiSession::FocusLookup AtSpiSession::focusedObjectOf(ProcessId process) {
    bool unanswered = false;
    const std::optional<std::vector<ObjectReference>> applications =
        childrenOf(ObjectReference{kRegistryName, kDesktopPath}, unanswered);
    if (!applications) {
        return {};
    }
    for (const ObjectReference& application : *applications) {
        GError* error = nullptr;
        const std::optional<ProcessId> owner = processOf(application.busName, &error);
        // One that left the bus is still listed until the registry hears of it; it is none of the others.
        const bool left = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
        g_clear_error(&error);
        if (!owner && !left) {
            return {};
        }
        if (owner == process) {
            return firstFocusedBelow(application);
        }
    }
    // Not on the bus: an application without accessibility.
    return {.answer = FocusLookup::Answer::notOnTheBus};
}

AtSpiSession::FocusLookup AtSpiSession::firstFocusedBelow(const ObjectReference& application) {
    // Found by the application itself, in one request, where it can search its objects.
    GError* error = nullptr;
    const GVariantRef matches(ask(application, kCollectionInterface, "GetMatches",
                                  g_variant_new("(@(aiia{ss}iaiiasib)uib)", focusedObjectsRule(), kCanonicalOrder,
                                                gint32{1}, TRUE),
                                  G_VARIANT_TYPE("(a(so))"), &error));
    if (!matches) {
        // An error it answered with is one of not searching, as Qt's bridge answers.
        const bool cannotSearch = answeredWithError(error);
        g_clear_error(&error);
        return cannotSearch ? searchFocusedBelow(application) : FocusLookup{};
    }
    const GVariantRef found(g_variant_get_child_value(matches.get(), 0));
    if (g_variant_n_children(found.get()) == 0) {
        return {.answer = FocusLookup::Answer::nothingFocused};
    }
    const gchar* busName = nullptr;
    const gchar* path = nullptr;
    g_variant_get_child(found.get(), 0, "(&s&o)", &busName, &path);
    return {.answer = FocusLookup::Answer::focused, .object = ObjectReference{busName, path}};
}

AtSpiSession::FocusLookup AtSpiSession::searchFocusedBelow(const ObjectReference& application) {
    std::vector<ObjectReference> containers{application};
    int lookedAt = 0;
    bool passedOver = false;
    while (!containers.empty()) {
        const ObjectReference container = std::move(containers.back());
        containers.pop_back();
        bool unanswered = false;
        const std::optional<std::vector<ObjectReference>> children = childrenOf(container, unanswered);
        if (unanswered) {
            return {};
        }
        std::vector<ObjectReference> active;
        std::vector<ObjectReference> others;
        for (const ObjectReference& child : children.value_or(std::vector<ObjectReference>())) {
            if (++lookedAt > kSearchedObjects) {
                return {};
            }
            GError* error = nullptr;
            const GVariantRef reply(
                ask(child, kAccessibleInterface, "GetState", nullptr, G_VARIANT_TYPE("(au)"), &error));
            const bool answered = reply || answeredWithError(error);
            g_clear_error(&error);
            if (!answered) {
                return {};
            }
            const GVariantRef states(reply ? g_variant_get_child_value(reply.get(), 0) : nullptr);
            if (!states || g_variant_n_children(states.get()) == 0) {
                // Gone since its container listed it.
                continue;
            }
            guint32 state = 0;
            g_variant_get_child(states.get(), 0, "u", &state);
            if ((state & kFocusedBit) != 0) {
                return {.answer = FocusLookup::Answer::focused, .object = child};
            }
            // Nothing hidden holds the focus, and an object that manages its descendants tells of their focus
            // itself; its items may be countless.
            if ((state & kShowingBit) == 0 || (state & kManagesDescendantsBit) != 0) {
                passedOver = true;
                continue;
            }
            ((state & kActiveBit) != 0 ? active : others).push_back(child);
        }
        // Taken from the back: the active window first, since the application's focus is in it, then each in the
        // order listed.
        containers.insert(containers.end(), others.rbegin(), others.rend());
        containers.insert(containers.end(), active.rbegin(), active.rend());
    }
    // A focus not found where it was looked for may still be in what was passed over: not known.
    return passedOver ? FocusLookup{} : FocusLookup{.answer = FocusLookup::Answer::nothingFocused};
}

std::optional<std::vector<AtSpiSession::ObjectReference>> AtSpiSession::childrenOf(const ObjectReference& object,
                                                                                   bool& unanswered) {
    GError* error = nullptr;
    const GVariantRef reply(
        ask(object, kAccessibleInterface, "GetChildren", nullptr, G_VARIANT_TYPE("(a(so))"), &error));
    unanswered = !reply && !answeredWithError(error);
    g_clear_error(&error);
    if (!reply) {
        return std::nullopt;
    }
    std::vector<ObjectReference> children;
    GVariantIter* listed = nullptr;
    g_variant_get(reply.get(), "(a(so))", &listed);
    const gchar* busName = nullptr;
    const gchar* path = nullptr;
    while (g_variant_iter_loop(listed, "(&s&o)", &busName, &path)) {
        children.push_back(ObjectReference{busName, path});
    }
    g_variant_iter_free(listed);
    return children;
}

bool AtSpiSession::heldKeysHandedOn(const ObjectReference& object) {
    // The application answers in its main loop, the one that hands its widgets their keys.
    return answers(object, kAccessibleInterface, "GetRole") &&
           answers(ObjectReference{kRegistryName, kDeviceEventControllerPath}, kDeviceEventControllerInterface,
                   "GetKeystrokeListeners") &&
           answers(object, kAccessibleInterface, "GetRole");
}

bool AtSpiSession::answers(const ObjectReference& object, const char* interface, const char* method) {
    GError* error = nullptr;
    const GVariantRef reply(ask(object, interface, method, nullptr, nullptr, &error));
    // An error is an answer too: it was asked in its turn.
    const bool answered = reply || answeredWithError(error);
    g_clear_error(&error);
    return answered;
}

SelectionReading AtSpiSession::selectionOf(const ObjectReference& object, std::size_t longestText) {
    using State = SelectionReading::State;
    // An object that does not answer, or tells no text, may still show a selection that it does not tell of.
    const GVariantRef count(ask(object, kTextInterface, "GetNSelections", nullptr, G_VARIANT_TYPE("(i)")));
    if (!count) {
        return {};
    }
    gint32 selections = 0;
    g_variant_get(count.get(), "(i)", &selections);
    if (selections < 1) {
        return {.state = State::nothingSelected};
    }
    const GVariantRef range(
        ask(object, kTextInterface, "GetSelection", g_variant_new("(i)", gint32{0}), G_VARIANT_TYPE("(ii)")));
    if (!range) {
        return {};
    }
    gint32 start = 0;
    gint32 end = 0;
    g_variant_get(range.get(), "(ii)", &start, &end);
    if (start == end) {
        return {.state = State::nothingSelected};
    }
    // Each character takes a byte at least: a longer range is too long without its text coming here.
    if (static_cast<std::size_t>(std::abs(static_cast<gint64>(end) - start)) > longestText) {
        return {.state = State::tooLong};
    }
    const GVariantRef text(ask(object, kTextInterface, "GetText",
                               g_variant_new("(ii)", std::min(start, end), std::max(start, end)),
                               G_VARIANT_TYPE("(s)")));
    if (!text) {
        return {};
    }
    const gchar* selected = nullptr;
    g_variant_get(text.get(), "(&s)", &selected);
    std::string selectedText(selected);
    if (selectedText.size() > longestText) {
        return {.state = State::tooLong};
    }
    return {.state = State::selected, .text = std::move(selectedText)};
}

std::optional<ProcessId> AtSpiSession::processOf(const std::string& busName, GError** error) {
    const GVariantRef reply(ask(ObjectReference{kBusDaemonName, kBusDaemonPath}, kBusDaemonName,
                                "GetConnectionUnixProcessID", g_variant_new("(s)", busName.c_str()),
                                G_VARIANT_TYPE("(u)"), error));
    if (!reply) {
        return std::nullopt;
    }
    guint32 process = 0;
    g_variant_get(reply.get(), "(u)", &process);
    return process == 0 ? std::nullopt : std::optional(static_cast<ProcessId>(process));
}

std::optional<bool> AtSpiSession::isPasswordText(const ObjectReference& object) {
    const GVariantRef reply(ask(object, kAccessibleInterface, "GetRole", nullptr, G_VARIANT_TYPE("(u)")));
    if (!reply) {
        return std::nullopt;
    }
    guint32 role = kInvalidRole;
    g_variant_get(reply.get(), "(u)", &role);
    if (role == kInvalidRole) {
        return std::nullopt;
    }
    return role == kPasswordTextRole;
}

GVariant* AtSpiSession::ask(const ObjectReference& object, const char* interface, const char* method,
                            GVariant* arguments, const GVariantType* replyType, GError** error) {
    return g_dbus_connection_call_sync(bus_.get(), object.busName.c_str(), object.path.c_str(), interface, method,
                                       arguments, replyType, G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                       kRequestTimeoutMilliseconds, cancellable_, error);
}

}  // namespace orv
