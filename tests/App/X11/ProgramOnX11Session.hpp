#pragma once

#include "App/X11/ChildProcess.hpp"
#include "App/X11/SessionBus.hpp"
#include "Platform/Foundation/TemporaryFolder.hpp"
#include "Platform/X11/XvfbServer.hpp"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace orv::test {

inline constexpr unsigned kEnglishGroup = 0;
inline constexpr unsigned kRussianGroup = 1;

// The program on its X11 backend, end to end: a private X server with the US and Russian layouts, applications
// of several toolkits to type into, and the real program started as a user would start it. Keys are typed by
// keycode through XTEST as a keyboard would send them, named by their keysym on the US layout, so that on the
// Russian group the same keys type Cyrillic.
class ProgramOnX11Session : public ::testing::Test {
public:
    // A field of a toolkit, to start with startField(). Qt's accessibility is off unless a screen reader or the
    // desktop asks for it; `accessibleQt` has it always on, as KDE's applications have.
    enum class Toolkit { qt, tk, gtk, accessibleQt };
    static const char* toolkitName(Toolkit toolkit);
    // Where typeAsAPerson() types: a keyboard of the core master, as a person's is, whose master the program's posted
    // keys go through too; a keyboard with a master of its own, as a second keyboard may have; or another client
    // posting through XTEST, as on-screen keyboards, remote desktops and xdotool do, on the very device the program
    // posts through.
    enum class PersonsKeyboard { ofTheCoreMaster, ofItsOwnMaster, anotherXTestClient };

protected:
    using Clock = std::chrono::steady_clock;

    void SetUp() override;
    void TearDown() override;

    // A desktop around the program and the applications started from now on: a window manager (openbox) that
    // manages the windows and gives the focus, and a private session bus with the accessibility bus on it.
    void startDesktop();
    // Only the private session bus with the accessibility bus on it, for the program and the applications started
    // from now on: without one the program can tell no password field and corrects nothing on its own.
    void startAccessibilityBus();
    // The process of the accessibility bus's registry, once it runs; none without the bus.
    std::optional<pid_t> accessibilityRegistryProcess() const;
    // Ends the window manager as a session may end it, and waits until it has: its windows go back to the root,
    // which keeps naming the window it made active last.
    void stopWindowManager();

    // Starts an application that prints "ready" once its field has the keyboard focus, then "text:" and the
    // field's whole text after every change, and waits for "ready".
    void startApplication(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::optional<std::string>>& environment = {});
    // The one-field Qt application; `arguments` are its own ("--text TEXT").
    void startTextField(const std::vector<std::string>& arguments = {},
                        const std::map<std::string, std::optional<std::string>>& environment = {});
    // A Tk entry; `options` are the entry script's ("-show *" hides what is typed, "grab" takes the keyboard
    // as a passphrase prompt does).
    void startTkEntry(const std::vector<std::string>& options = {});
    // The field of the toolkit, holding `text` with the cursor at its end.
    void startField(Toolkit toolkit, const std::string& text = {});
    // The application started last, which goes on running with its window, so that another starts beside it.
    ChildProcess takeApplication();
    // An xterm with the keyboard focus, whose shell reads one line; terminalLine() tells what it read.
    void startTerminal();
    std::optional<std::string> terminalLine(Clock::duration within);

    // Starts the program with the defaults of a user who has been through the onboarding, and the members of
    // `settings` (JSON text such as R"("autoMode": "normal")") besides; `environment` is set besides the X
    // session's. Waits until it runs on the display; its keyboard tap and hotkeys are in place by then.
    void startProgram(const std::string& settings = "",
                      const std::map<std::string, std::optional<std::string>>& environment = {});
    // Installs the program into the home's ~/.local as a user would, and has the programs started from then on be
    // that copy, found at program().
    void installProgram();
    const std::filesystem::path& program() const { return programPath_; }
    // Starts another copy of the program as the same user, with its standard error to read.
    std::optional<ChildProcess> startAnotherCopy(const std::vector<std::string>& arguments);
    // Stops the program as the session does at logout, so that it writes what it keeps.
    void stopProgram();
    // Ends the program at once, as a crash would.
    void killProgram();
    // Whether a window with this title shows on the screen within the time.
    bool windowShows(const std::string& title, Clock::duration within);
    // The class (WM_CLASS) of the shown window with this title; none when no such window shows.
    std::optional<std::string> classOfWindow(const std::string& title);
    // Where the program keeps its clipboard history.
    std::filesystem::path dataFolder() const;
    // Whether the history written there holds this many copies within the time.
    bool historyHolds(std::size_t copies, Clock::duration within) const;
    // Where the session reads the entries of the programs it starts at login.
    std::filesystem::path autostartFolder() const;
    // Where the program keeps its settings, statistics and learned words, and what that file holds.
    std::filesystem::path settingsFile() const;
    std::string settingsText() const;
    // The program's statistics document as it is stored in its defaults file; empty when there is none.
    std::string storedStatistics() const;

    void typeKeys(const std::vector<KeySym>& keys);
    void typeChord(KeySym modifier, KeySym key);
    // Types a chord as a person does, on the keyboard of typeAsAPerson(), each step sent on its own with real time
    // between: the modifiers go down one after another, the key 50 ms after them; the key is held for `held`, then
    // the modifiers are let go 50 ms after it.
    void typeHeldChord(const std::vector<KeySym>& modifiers, KeySym key, Clock::duration held);
    // Presses a modifier key alone on that keyboard, holds it for `held` and lets it go.
    void tapModifier(KeySym modifier, Clock::duration held);
    // Chooses the keyboard before the first key is typed.
    void typeOn(PersonsKeyboard keyboard) { personsKeyboard_ = keyboard; }
    // Types one key each `interval`, each held down for `held` of it, on a keyboard other than the one the program
    // posts through: the program holds it while its keys go out. It types in the group the program has locked.
    // The server times each key's release, as a keyboard does: a test kept off the processor does not hold the key
    // down longer, where the server's autorepeat would type it again.
    void typeAsAPerson(const std::vector<KeySym>& keys, Clock::duration interval,
                       Clock::duration held = Clock::duration::zero());
    // Presses or releases one key on that keyboard, once the server has waited `after` (to the millisecond).
    void keyAsAPerson(KeySym key, bool press, Clock::duration after = Clock::duration::zero());

    void lockGroup(unsigned group);
    unsigned lockedGroup();
    // Whether the group is locked within the time; the program switches after it has written the text.
    bool groupBecomes(unsigned group, Clock::duration within);
    // The field's text once it reads `expected`, or the last text it had when the time ran out.
    std::string fieldTextBecoming(const std::string& expected, Clock::duration within);
    // Sets the keyboard's layouts, as setxkbmap -layout does ("us", "us,ru").
    void setLayouts(const std::string& layouts);

    Display* display() const { return display_; }
    const std::string& displayName() const { return xvfb_->displayName(); }
    // The environment of a program started on the test's X server.
    std::map<std::string, std::optional<std::string>> xEnvironment() const;

    // Whether the process writes this line within the time; the lines before it are passed over.
    static bool waitForLine(ChildProcess& process, const std::string& wanted, Clock::duration within);

private:
    // The environment the program is started with: the X session's, the user's own folders, and `more`.
    std::map<std::string, std::optional<std::string>> programEnvironment(
        const std::map<std::string, std::optional<std::string>>& more) const;

    std::optional<XvfbServer> xvfb_;
    std::optional<ChildProcess> windowManager_;
    std::optional<SessionBus> bus_;
    Display* display_ = nullptr;
    TemporaryFolder home_;
    std::optional<ChildProcess> application_;
    std::filesystem::path programPath_ = ORV_PROGRAM;
    std::optional<ChildProcess> program_;
    std::string fieldText_;
    std::filesystem::path terminalOutput_;
    PersonsKeyboard personsKeyboard_ = PersonsKeyboard::ofTheCoreMaster;
    // The keyboard of typeAsAPerson() and its master, opened on first use.
    int personsMaster_ = 0;
    // The core keyboard's layouts, which the person's keyboard of a master of its own is given too.
    std::string layouts_ = XvfbServer::kUsersLayouts;
    void* personsKeyboardDevice_ = nullptr;
};

// Whether `holds` comes true within the time, looked at every 10 ms.
bool comesTrueWithin(std::chrono::steady_clock::duration within, const std::function<bool()>& holds);
// The window that has the keyboard's focus.
Window focusedWindow(Display* display);
// A top-level window shown on the screen whose WM_CLASS has this class; none when there is none.
std::optional<Window> windowOfClass(Display* display, const std::string& applicationClass);
// A click of the first button at that place on the screen, held as a person holds it.
void clickAt(Display* display, int x, int y);

// Names the toolkit in the names of tests made for each.
inline void PrintTo(ProgramOnX11Session::Toolkit toolkit, std::ostream* stream) {
    *stream << ProgramOnX11Session::toolkitName(toolkit);
}

}  // namespace orv::test
