#include "Platform/AtSpi/AtSpiSession.hpp"

namespace orv {
namespace {

constexpr const char* kFocusEvent = "object:state-changed:focused";
// Each request to another application waits at most this long, from its first moment on (no grace while an
// application starts).
constexpr gint kRequestTimeoutMilliseconds = 50;
constexpr gint kNoStartupGrace = -1;

// Runs a request whose failure shows in its result, without the details it reports.
template <class Request>
auto withoutErrorDetails(Request request) {
    GError* error = nullptr;
    auto result = request(&error);
    g_clear_error(&error);
    return result;
}

std::optional<ProcessId> processOf(AtspiAccessible* object) {
    const guint process =
        withoutErrorDetails([object](GError** error) { return atspi_accessible_get_process_id(object, error); });
    if (process == 0 || process == static_cast<guint>(-1)) {
        return std::nullopt;
    }
    return static_cast<ProcessId>(process);
}

// Whether the object is a password field; none when its role cannot be read.
std::optional<bool> isPasswordText(AtspiAccessible* object) {
    const AtspiRole role =
        withoutErrorDetails([object](GError** error) { return atspi_accessible_get_role(object, error); });
    if (role == ATSPI_ROLE_INVALID) {
        return std::nullopt;
    }
    return role == ATSPI_ROLE_PASSWORD_TEXT;
}

// The first focused object below the application, found by the application itself in one request: a null one
// when it has none, none when the application does not tell. The request goes out whatever interfaces the
// library has heard of: an application that registered after it started may not be known for this one yet.
std::optional<GObjectRef<AtspiAccessible>> focusedDescendant(AtspiAccessible* application) {
    const GObjectRef<AtspiStateSet> focused(atspi_state_set_new(nullptr));
    atspi_state_set_add(focused.get(), ATSPI_STATE_FOCUSED);
    const GObjectRef<AtspiMatchRule> rule(
        atspi_match_rule_new(focused.get(), ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_NONE, nullptr,
                             ATSPI_Collection_MATCH_NONE, nullptr, ATSPI_Collection_MATCH_NONE, FALSE));
    GArray* matches = withoutErrorDetails([&](GError** error) {
        return atspi_collection_get_matches(ATSPI_COLLECTION(application), rule.get(),
                                            ATSPI_Collection_SORT_ORDER_CANONICAL, 1, TRUE, error);
    });
    if (matches == nullptr) {
        return std::nullopt;
    }
    // Asked for one; the array holds a reference to each object it lists.
    GObjectRef<AtspiAccessible> first(matches->len > 0 ? g_array_index(matches, AtspiAccessible*, 0) : nullptr);
    for (guint index = 1; index < matches->len; ++index) {
        g_object_unref(g_array_index(matches, AtspiAccessible*, index));
    }
    g_array_free(matches, TRUE);
    return first;
}

}  // namespace

bool AtSpiSession::connectBus() {
    atspi_set_timeout(kRequestTimeoutMilliseconds, kNoStartupGrace);
    return atspi_get_a11y_bus() != nullptr;
}

bool AtSpiSession::startLibrary(GMainContext* context) {
    if (atspi_init() != 0) {
        return false;
    }
    atspi_set_main_context(context);
    return true;
}

std::unique_ptr<AtSpiSession> AtSpiSession::listen(AtSpiFocusRecord& record, std::string& whyNot) {
    std::unique_ptr<AtSpiSession> session(new AtSpiSession(record));
    session->listener_.reset(atspi_event_listener_new(&AtSpiSession::onFocusEvent, session.get(), nullptr));
    GError* error = nullptr;
    if (!atspi_event_listener_register(session->listener_.get(), kFocusEvent, &error)) {
        whyNot = error != nullptr ? error->message : "the registry refused to tell of the focus";
        g_clear_error(&error);
        session->listener_.reset();
        return nullptr;
    }
    return session;
}

AtSpiSession::~AtSpiSession() {
    if (listener_) {
        withoutErrorDetails(
            [this](GError** error) { return atspi_event_listener_deregister(listener_.get(), kFocusEvent, error); });
    }
    focused_.reset();
    listener_.reset();
}

void AtSpiSession::lookUpWanted() {
    while (const std::optional<ProcessId> process = record_.wantedLookup()) {
        std::optional<GObjectRef<AtspiAccessible>> found = focusedObjectOf(*process);
        const std::optional<bool> passwordText = found && *found ? isPasswordText(found->get()) : std::nullopt;
        if (!found || (*found && !passwordText)) {
            record_.lookupFailed(*process);
            continue;
        }
        focused_ = std::move(*found);
        record_.lookedUp(*process, passwordText);
    }
}

void AtSpiSession::onFocusEvent(AtspiEvent* event, void* session) {
    static_cast<AtSpiSession*>(session)->focusChanged(event->source, event->detail1 != 0);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void AtSpiSession::focusChanged(AtspiAccessible* source, bool gained) {
    if (!gained) {
        // Another application may tell of its loss after the next one told of its gain.
        if (source == focused_.get()) {
            focused_.reset();
            record_.focusLeft();
        }
        return;
    }
    const std::optional<ProcessId> process = processOf(source);
    const std::optional<bool> passwordText = isPasswordText(source);
    if (!process || !passwordText) {
        focused_.reset();
        record_.focusUnknown();
        return;
    }
    focused_.reset(ATSPI_ACCESSIBLE(g_object_ref(source)));
    record_.focusMoved(*process, *passwordText);
}

std::optional<GObjectRef<AtspiAccessible>> AtSpiSession::focusedObjectOf(ProcessId process) {
    const GObjectRef<AtspiAccessible> desktop(atspi_get_desktop(0));
    const gint count =
        withoutErrorDetails([&](GError** error) { return atspi_accessible_get_child_count(desktop.get(), error); });
    if (count < 0) {
        return std::nullopt;
    }
    for (gint index = 0; index < count; ++index) {
        const GObjectRef<AtspiAccessible> application(withoutErrorDetails(
            [&](GError** error) { return atspi_accessible_get_child_at_index(desktop.get(), index, error); }));
        const std::optional<ProcessId> owner = application ? processOf(application.get()) : std::nullopt;
        if (!owner) {
            return std::nullopt;
        }
        if (*owner == process) {
            return focusedDescendant(application.get());
        }
    }
    // Not on the bus: an application without accessibility.
    return GObjectRef<AtspiAccessible>();
}

}  // namespace orv
