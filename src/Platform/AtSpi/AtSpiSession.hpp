#pragma once

#include "Platform/AtSpi/AtSpiFocusRecord.hpp"
#include "Platform/SelectedTextReading.hpp"

#include <gio/gio.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {

template <class T>
struct GObjectUnref {
    void operator()(T* object) const { g_object_unref(object); }
};

// One reference to a GObject, given back when it goes.
template <class T>
using GObjectRef = std::unique_ptr<T, GObjectUnref<T>>;

// The follower's own connection to the session's accessibility bus (AT-SPI), spoken to directly: it hears every
// object that takes or loses the keyboard focus, and looks up the focused object of the applications the record
// wants, since one that starts with its focus already set tells nobody; it reads a focused object's selection when
// asked. The connection is private to this
// session and to the follower's thread: its events are dispatched on the context that is the thread's default
// while it listens, no other thread ever reads it, and it is closed when the session goes. The accessibility
// library is not used for this: it reads each application's direct connection from the process's default
// context, which the main thread iterates, and it keeps a reference for every request of that kind that times
// out.
class AtSpiSession {
public:
    // Listens to the focus events of the session's accessibility bus: the one named by AT_SPI_BUS_ADDRESS, else
    // the one the session bus names. None, with the reason in `whyNot`, when it cannot be reached or its
    // registry refuses. Waits on the buses without bound, until the cancellable is cancelled.
    static std::unique_ptr<AtSpiSession> listen(AtSpiFocusRecord& record, GCancellable* cancellable,
                                                std::string& whyNot);
    ~AtSpiSession();
    AtSpiSession(const AtSpiSession&) = delete;
    AtSpiSession& operator=(const AtSpiSession&) = delete;

    // Looks up each application the record wants, until it wants none.
    void lookUpWanted();
    // What the focused object of the application has selected, read afresh once the keys the application has read
    // have reached it. Unknown where that cannot be told: an application off the bus, or one, or a registry, that
    // does not answer.
    SelectionReading selectionIn(ProcessId process, std::size_t longestText);

private:
    // An object on the bus: the connection that serves it and its path there.
    struct ObjectReference {
        std::string busName;
        std::string path;

        bool operator==(const ObjectReference&) const = default;
    };
    // What a lookup of an application's focus found.
    struct FocusLookup {
        enum class Answer { unanswered, notOnTheBus, nothingFocused, focused };
        Answer answer = Answer::unanswered;
        ObjectReference object{};
    };
    struct FocusedObject {
        ObjectReference object{};
        ProcessId process = 0;
    };

    AtSpiSession(AtSpiFocusRecord& record, GObjectRef<GDBusConnection> bus, GCancellable* cancellable);

    static void onFocusEvent(GDBusConnection* bus, const gchar* sender, const gchar* path, const gchar* interface,
                             const gchar* signal, GVariant* parameters, gpointer session);
    void focusChanged(ObjectReference source, bool gained);
    // The application's focused object, the first focused one below its root.
    FocusLookup focusedObjectOf(ProcessId process);
    FocusLookup firstFocusedBelow(const ObjectReference& application);
    // The same, for an application that cannot search itself: its objects are looked at one by one.
    FocusLookup searchFocusedBelow(const ObjectReference& application);
    // The object's children; none, with `unanswered` set, when the application did not answer in time.
    std::optional<std::vector<ObjectReference>> childrenOf(const ObjectReference& object, bool& unanswered);
    // Whether the keys the application has read have reached its widgets, so that what they show is what those
    // keys made. A toolkit that lets the registry see each key first (Qt's accessibility does) sends the registry
    // every key as it reads it, and holds the key from its widget until the registry has answered for it, or a
    // while has passed; a question that comes meanwhile is answered with what the widget showed before the key.
    // So the application is asked something, which it answers after it has sent the registry the keys it read;
    // then the registry's keyboard side, which answers in the order it was asked even while a screen reader keeps
    // it waiting over a key (a bare ping it answers at once); then the application again, which answers after the
    // registry's answers have handed the keys on. Not when one of them does not answer in time.
    bool heldKeysHandedOn(const ObjectReference& object);
    // Whether the object answers a request without arguments, with its reply or an error, in time.
    bool answers(const ObjectReference& object, const char* interface, const char* method);
    SelectionReading selectionOf(const ObjectReference& object, std::size_t longestText);
    // The process that owns the connection; none when that cannot be told, with the reason in `error`.
    std::optional<ProcessId> processOf(const std::string& busName, GError** error = nullptr);
    // Whether the object is a password field; none when its role cannot be read.
    std::optional<bool> isPasswordText(const ObjectReference& object);
    // One request that waits at most the time another application is given; none when it fails.
    GVariant* ask(const ObjectReference& object, const char* interface, const char* method, GVariant* arguments,
                  const GVariantType* replyType, GError** error = nullptr);

    AtSpiFocusRecord& record_;
    GObjectRef<GDBusConnection> bus_;
    GCancellable* const cancellable_;
    guint subscription_ = 0;
    bool registered_ = false;
    // The object the record tells of, kept to know whether a lost focus was its, and to read its selection.
    std::optional<FocusedObject> focused_;
};

}  // namespace orv
