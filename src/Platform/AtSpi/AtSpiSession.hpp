#pragma once

#include "Platform/AtSpi/AtSpiFocusRecord.hpp"

#include <atspi/atspi.h>

#include <memory>
#include <optional>
#include <string>

namespace orv {

template <class T>
struct GObjectUnref {
    void operator()(T* object) const { g_object_unref(object); }
};

// One reference to a GObject, given back when it goes.
template <class T>
using GObjectRef = std::unique_ptr<T, GObjectUnref<T>>;

// The follower's use of the accessibility library: it hears every object that takes or loses the keyboard
// focus, and looks up the focused object of the applications the record wants, since one that starts with
// its focus already set tells nobody. Once started, only the follower's thread uses the library, on its own
// context; every request then waits at most 50 ms for the other application.
class AtSpiSession {
public:
    // Whether the session's accessibility bus answers. The one step that may wait without bound, on a bus
    // that does not answer; so the follower's thread takes it, before anything else uses the library.
    static bool connectBus();
    // Starts the library over the connected bus and hands the bus to the context. The library's start
    // watches the bus from the process's default context for a moment, which the main thread iterates; so
    // the main thread calls this, while the follower waits. The library starts once in a process and stays
    // started, since it cannot start again: false for every later start.
    static bool startLibrary(GMainContext* context);
    // Listens to the focus events on the started library. None, with the reason in `whyNot`, when the
    // registry refuses.
    static std::unique_ptr<AtSpiSession> listen(AtSpiFocusRecord& record, std::string& whyNot);
    ~AtSpiSession();
    AtSpiSession(const AtSpiSession&) = delete;
    AtSpiSession& operator=(const AtSpiSession&) = delete;

    // Looks up each application the record wants, until it wants none.
    void lookUpWanted();

private:
    explicit AtSpiSession(AtSpiFocusRecord& record) : record_(record) {}

    static void onFocusEvent(AtspiEvent* event, void* session);
    void focusChanged(AtspiAccessible* source, bool gained);
    // The application's focused object: a null one when it has none or no accessibility, none when that cannot
    // be told (a request failed or went unanswered).
    static std::optional<GObjectRef<AtspiAccessible>> focusedObjectOf(ProcessId process);

    AtSpiFocusRecord& record_;
    GObjectRef<AtspiEventListener> listener_;
    // The object the record tells of, kept to know whether a lost focus was its.
    GObjectRef<AtspiAccessible> focused_;
};

}  // namespace orv
