#pragma once

#include <chrono>
#include <optional>
#include <string>

struct _XDisplay;
union _XEvent;

namespace orv::test {

// The window a property of the root names, as a window manager's do; none when it names none.
std::optional<unsigned long> rootWindowNamed(_XDisplay* display, const char* property);
// Whether a window manager has said on the root window that it manages the screen.
bool windowManagerRuns(_XDisplay* display);
// Whether the window manager takes a new window into a frame of its own by then. It announces itself on the root
// before it handles new windows, and a window mapped in between may never be managed, so never given the focus.
bool windowManagerFramesANewWindow(_XDisplay* display, std::chrono::steady_clock::time_point deadline);
// Adds a master keyboard and pointer pair of this name, as the arrival of another keyboard adds a device.
void addMasterDevice(_XDisplay* display, const std::string& name);
// The input device of that name; 0 when there is none.
int deviceNamed(_XDisplay* display, const std::string& name);

// Another client of the test's X server: an application with a focused window that reads what it is
// typed, or a user whose keys arrive from an input device of their own. Keys are named by X keycodes.
class X11TestClient {
public:
    explicit X11TestClient(const std::string& displayName);
    ~X11TestClient();
    X11TestClient(const X11TestClient&) = delete;
    X11TestClient& operator=(const X11TestClient&) = delete;

    _XDisplay* display() const { return display_; }

    // Presses or releases a key through the XTEST device that every XTEST client shares.
    void fakeKey(unsigned keyCode, bool press);
    void fakeButton(unsigned button, bool press);
    void lockGroup(unsigned group);
    // Makes a keyboard of its own that types into the window, as a second physical keyboard would; later
    // keys of this client come from it.
    void useOwnKeyboard(unsigned long window);
    // Later keys of this client come from the server's own keyboard, a keyboard of the core master as a person's
    // is: the master whose keys the program posts.
    void useTheServersKeyboard();
    // Opens a window that names the application, gives it the input focus and from now on reads the keys it
    // receives.
    void openFocusedWindow();
    unsigned long window() const { return window_; }
    // Whether it answers a ping (_NET_WM_PING) once it has read what came before it, as the toolkits do; it does
    // until told otherwise.
    void answerPings(bool answers) { answersPings_ = answers; }
    // From now on it reads keys as Tk does: each is looked up as it arrives from the server, before the events that
    // came ahead of it are handled, and a change of the map (MappingNotify) is read in only when its turn comes.
    void lookKeysUpOnArrival() { looksKeysUpOnArrival_ = true; }
    // What the window has been typed so far, Backspace taking back the last character; waits for the
    // server to deliver everything sent before, and reads it in order, answering the pings among it: the server
    // has the answers when it returns.
    std::u32string typedText();
    // The modifier state of the last key the window received (ShiftMask, ControlMask, ...), group left out.
    unsigned lastKeyModifiers() const { return lastKeyModifiers_; }
    // Waits until the server has handled every request this client sent.
    void sync();

private:
    void typeOn(const std::string& keyboardName);
    unsigned long keySymbolOf(unsigned keyCode, unsigned state) const;
    // One event read: a ping answered, a change of the map read in, a key taken into the text.
    void handle(_XEvent& event, unsigned long symbolOnArrival);

    _XDisplay* display_;
    unsigned long window_ = 0;
    // The device this client's keys come from, once it has its own.
    void* ownKeyboard_ = nullptr;
    std::u32string typed_;
    bool answersPings_ = true;
    bool looksKeysUpOnArrival_ = false;
    unsigned lastKeyModifiers_ = 0;
};

}  // namespace orv::test
