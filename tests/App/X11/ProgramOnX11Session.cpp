#include "App/X11/ProgramOnX11Session.hpp"

#include "App/X11/GtkTextField.hpp"
#include "Clipboard/ClipboardHistoryJson.hpp"
#include "Platform/Foundation/PrivateFiles.hpp"
#include "Platform/Foundation/PropertyListJson.hpp"
#include "Platform/X11/X11TestClient.hpp"
#include "SkipOrFail.hpp"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace orv::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kAnotherKeyboard = "another keyboard";

// A top-level window shown on the screen that the test holds; none when there is none yet.
std::optional<Window> shownWindow(Display* display, const std::function<bool(Window)>& wanted) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
            wanted(children[i])) {
            found = children[i];
        }
    }
    XFree(children);
    return found;
}

// A top-level window shown on the screen with this title.
std::optional<Window> titledWindow(Display* display, const std::string& title) {
    return shownWindow(display, [display, &title](Window window) {
        char* name = nullptr;
        const bool titled = XFetchName(display, window, &name) != 0 && name != nullptr && title == name;
        XFree(name);
        return titled;
    });
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The field's text as the applications write it, a backslash, a line break and a tab as \\, \n and \t.
std::string unescaped(const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            text += line[i];
            continue;
        }
        const char escaped = line[++i];
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

}  // namespace

std::optional<Window> windowOfClass(Display* display, const std::string& applicationClass) {
    return shownWindow(display, [&](Window window) {
        XClassHint hint{};
        if (XGetClassHint(display, window, &hint) == 0) {
            return false;
        }
        const bool matches = hint.res_class != nullptr && applicationClass == hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
        return matches;
    });
}

void ProgramOnX11Session::SetUp() {
    std::string whyNot;
    auto xvfb = XvfbServer::start(whyNot);
    if (!xvfb) {
        ORV_SKIP_OR_FAIL("no private X server: " << whyNot);
    }
    xvfb_.emplace(std::move(*xvfb));
    display_ = XOpenDisplay(xvfb_->displayName().c_str());
    ASSERT_NE(display_, nullptr);
}

void ProgramOnX11Session::TearDown() {
    program_.reset();
    application_.reset();
    if (personsKeyboardDevice_ != nullptr) {
        XCloseDevice(display_, static_cast<XDevice*>(personsKeyboardDevice_));
    }
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

void ProgramOnX11Session::startDesktop() {
    std::string whyNot;
    auto windowManager = ChildProcess::start({"openbox", "--sm-disable"}, xEnvironment(), whyNot);
    ASSERT_TRUE(windowManager) << whyNot;
    windowManager_.emplace(std::move(*windowManager));
    const auto deadline = Clock::now() + 10s;
    while (!windowManagerRuns(display_)) {
        ASSERT_LT(Clock::now(), deadline) << "the window manager did not start";
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(windowManagerFramesANewWindow(display_, deadline)) << "the window manager manages no window";
    ASSERT_NO_FATAL_FAILURE(startAccessibilityBus());
}

void ProgramOnX11Session::startAccessibilityBus() {
    std::string whyNot;
    auto bus = SessionBus::start(xEnvironment(), whyNot);
    ASSERT_TRUE(bus) << whyNot;
    bus_.emplace(std::move(*bus));
}

std::optional<pid_t> ProgramOnX11Session::accessibilityRegistryProcess() const {
    return bus_ ? bus_->accessibilityRegistryProcess() : std::nullopt;
}

void ProgramOnX11Session::stopWindowManager() {
    // Waits until it has ended.
    windowManager_.reset();
    XSync(display_, False);
}

void ProgramOnX11Session::startApplication(const std::vector<std::string>& arguments,
                                           const std::map<std::string, std::optional<std::string>>& environment) {
    auto applicationEnvironment = xEnvironment();
    for (const auto& [name, value] : environment) {
        applicationEnvironment[name] = value;
    }
    std::string whyNot;
    auto application = ChildProcess::start(arguments, applicationEnvironment, whyNot);
    ASSERT_TRUE(application) << whyNot;
    application_.emplace(std::move(*application));
    ASSERT_TRUE(waitForLine(*application_, "ready", 10s)) << arguments[0] << " never took the keyboard focus";
}

const char* ProgramOnX11Session::toolkitName(Toolkit toolkit) {
    switch (toolkit) {
        case Toolkit::qt: return "Qt";
        case Toolkit::tk: return "Tk";
        case Toolkit::gtk: return "Gtk";
        case Toolkit::accessibleQt: return "AccessibleQt";
    }
    return "";
}

void ProgramOnX11Session::startTextField(const std::vector<std::string>& arguments,
                                         const std::map<std::string, std::optional<std::string>>& environment) {
    std::vector<std::string> command{ORV_TEXT_FIELD_APPLICATION};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ASSERT_NO_FATAL_FAILURE(startApplication(command, environment));
}

void ProgramOnX11Session::startTkEntry(const std::vector<std::string>& options) {
    std::vector<std::string> arguments{"wish", ORV_TK_ENTRY_SCRIPT};
    arguments.insert(arguments.end(), options.begin(), options.end());
    ASSERT_NO_FATAL_FAILURE(startApplication(arguments));
}

void ProgramOnX11Session::startField(Toolkit toolkit, const std::string& text) {
    switch (toolkit) {
        case Toolkit::qt: ASSERT_NO_FATAL_FAILURE(startTextField({"--text", text})); break;
        case Toolkit::accessibleQt:
            ASSERT_NO_FATAL_FAILURE(startTextField({"--text", text}, {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}));
            break;
        case Toolkit::tk: ASSERT_NO_FATAL_FAILURE(startTkEntry({"text:" + text})); break;
        case Toolkit::gtk: {
            std::string whyNot;
            auto entry = startGtkTextField(EntryVisibility::shown, xEnvironment(), whyNot, text);
            ASSERT_TRUE(entry) << whyNot;
            application_.emplace(std::move(*entry));
            break;
        }
    }
    fieldText_ = text;
}

ChildProcess ProgramOnX11Session::takeApplication() {
    ChildProcess taken = std::move(*application_);
    application_.reset();
    return taken;
}

void ProgramOnX11Session::startTerminal() {
    terminalOutput_ = home_.path() / "terminal-output";
    const std::string script =
        R"(printf 'ready\n' > "$0"; IFS= read -r line; printf 'text:%s\n' "$line" >> "$0"; sleep 60)";
    std::string whyNot;
    // The core fonts xterm asks for by default are not on every server; a scalable font is.
    auto terminal = ChildProcess::start({"xterm", "-fa", "Monospace", "-e", "/bin/sh", "-c", script,
                                         terminalOutput_.string()},
                                        xEnvironment(), whyNot);
    ASSERT_TRUE(terminal) << whyNot;
    application_.emplace(std::move(*terminal));
    const auto deadline = Clock::now() + 10s;
    std::optional<Window> window;
    while (!(window = windowOfClass(display_, "XTerm")) || !contentsOf(terminalOutput_).starts_with("ready")) {
        ASSERT_LT(Clock::now(), deadline) << "the terminal did not start";
        std::this_thread::sleep_for(10ms);
    }
    // Without a window manager nobody gives the terminal the focus but the user.
    XSetInputFocus(display_, *window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

std::optional<std::string> ProgramOnX11Session::terminalLine(Clock::duration within) {
    const auto deadline = Clock::now() + within;
    while (Clock::now() < deadline) {
        const std::string output = contentsOf(terminalOutput_);
        if (const auto start = output.find("text:"); start != std::string::npos && output.ends_with('\n')) {
            return output.substr(start + 5, output.size() - start - 6);
        }
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

void ProgramOnX11Session::startProgram(const std::string& settings,
                                       const std::map<std::string, std::optional<std::string>>& more) {
    std::filesystem::create_directories(settingsFile().parent_path());
    std::ofstream(settingsFile()) << R"({"hasOnboarded": true)" << (settings.empty() ? "" : ", " + settings) << "}";
    std::string whyNot;
    auto program = ChildProcess::start({programPath_}, programEnvironment(more), whyNot);
    ASSERT_TRUE(program) << whyNot;
    program_.emplace(std::move(*program));
    ASSERT_TRUE(waitForLine(*program_, "Running on the X display " + xvfb_->displayName() + ".", 15s))
        << "the program did not start on the X display";
    if (bus_) {
        ASSERT_TRUE(bus_->focusListenedToBy(Clock::now() + 15s)) << "the program never followed the focus";
    }
}

void ProgramOnX11Session::installProgram() {
    const std::filesystem::path prefix = home_.path() / ".local";
    std::string whyNot;
    // A component of its own keeps the build's install_manifest.txt listing the user's own install.
    auto install = ChildProcess::start(
        {ORV_CMAKE_COMMAND, "--install", ORV_BUILD_FOLDER, "--prefix", prefix, "--component", "Unspecified"},
        {{"DESTDIR", std::nullopt}}, whyNot);
    ASSERT_TRUE(install) << whyNot;
    const auto deadline = Clock::now() + 30s;
    // Read to its end, so that it never waits on a full pipe.
    while (install->readLine(deadline)) {
    }
    ASSERT_EQ(install->exitStatus(deadline), 0) << "the install failed";
    programPath_ = prefix / "bin/orvelandis";
}

std::optional<ChildProcess> ProgramOnX11Session::startAnotherCopy(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{programPath_};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string whyNot;
    auto copy = ChildProcess::start(command, programEnvironment({}), whyNot, ChildProcess::Stream::errors);
    EXPECT_TRUE(copy) << whyNot;
    return copy;
}

std::map<std::string, std::optional<std::string>> ProgramOnX11Session::programEnvironment(
    const std::map<std::string, std::optional<std::string>>& more) const {
    auto environment = xEnvironment();
    for (const auto& [name, value] : more) {
        environment[name] = value;
    }
    environment["HOME"] = home_.path().string();
    environment["XDG_CONFIG_HOME"] = (home_.path() / "config").string();
    environment["XDG_DATA_HOME"] = (home_.path() / "data").string();
    environment["XDG_CACHE_HOME"] = (home_.path() / "cache").string();
    return environment;
}

void ProgramOnX11Session::stopProgram() {
    program_.reset();
}

void ProgramOnX11Session::killProgram() {
    if (program_) {
        program_->kill();
    }
    program_.reset();
}

bool ProgramOnX11Session::windowShows(const std::string& title, Clock::duration within) {
    const auto deadline = Clock::now() + within;
    while (!titledWindow(display_, title)) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::optional<std::string> ProgramOnX11Session::classOfWindow(const std::string& title) {
    const std::optional<Window> window = titledWindow(display_, title);
    XClassHint hint{};
    if (!window || XGetClassHint(display_, *window, &hint) == 0) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    if (hint.res_class != nullptr) {
        found = hint.res_class;
    }
    XFree(hint.res_name);
    XFree(hint.res_class);
    return found;
}

std::filesystem::path ProgramOnX11Session::dataFolder() const {
    return home_.path() / "data" / "orvelandis";
}

std::filesystem::path ProgramOnX11Session::autostartFolder() const {
    return home_.path() / "config" / "autostart";
}

std::filesystem::path ProgramOnX11Session::settingsFile() const {
    return home_.path() / "config" / "orvelandis" / "com.orvelandis.menubar.json";
}

std::string ProgramOnX11Session::settingsText() const {
    return contentsOf(settingsFile());
}

std::string ProgramOnX11Session::storedStatistics() const {
    const auto decoded = decodeDefaultsFile(settingsText());
    const auto* defaults = std::get_if<DecodedDefaults>(&decoded);
    if (defaults == nullptr || !defaults->values.contains("correctionStatsJSON")) {
        return {};
    }
    const auto* document = defaults->values.find("correctionStatsJSON")->second.getIf<PropertyListValue::Data>();
    return document != nullptr ? std::string(document->begin(), document->end()) : std::string();
}

void ProgramOnX11Session::typeKeys(const std::vector<KeySym>& keys) {
    for (const KeySym key : keys) {
        const KeyCode code = XKeysymToKeycode(display_, key);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
    }
    XFlush(display_);
}

void ProgramOnX11Session::typeChord(KeySym modifier, KeySym key) {
    const KeyCode modifierCode = XKeysymToKeycode(display_, modifier);
    const KeyCode keyCode = XKeysymToKeycode(display_, key);
    XTestFakeKeyEvent(display_, modifierCode, True, CurrentTime);
    XTestFakeKeyEvent(display_, keyCode, True, CurrentTime);
    XTestFakeKeyEvent(display_, keyCode, False, CurrentTime);
    XTestFakeKeyEvent(display_, modifierCode, False, CurrentTime);
    XFlush(display_);
}

void ProgramOnX11Session::typeHeldChord(const std::vector<KeySym>& modifiers, KeySym key, Clock::duration held) {
    for (const KeySym modifier : modifiers) {
        ASSERT_NO_FATAL_FAILURE(keyAsAPerson(modifier, true));
    }
    std::this_thread::sleep_for(50ms);
    ASSERT_NO_FATAL_FAILURE(keyAsAPerson(key, true));
    std::this_thread::sleep_for(held);
    ASSERT_NO_FATAL_FAILURE(keyAsAPerson(key, false));
    std::this_thread::sleep_for(50ms);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
        ASSERT_NO_FATAL_FAILURE(keyAsAPerson(*modifier, false));
    }
}

void ProgramOnX11Session::tapModifier(KeySym modifier, Clock::duration held) {
    ASSERT_NO_FATAL_FAILURE(keyAsAPerson(modifier, true));
    std::this_thread::sleep_for(held);
    ASSERT_NO_FATAL_FAILURE(keyAsAPerson(modifier, false));
}

void ProgramOnX11Session::typeAsAPerson(const std::vector<KeySym>& keys, Clock::duration interval,
                                        Clock::duration held) {
    for (const KeySym key : keys) {
        ASSERT_NO_FATAL_FAILURE(keyAsAPerson(key, true));
        ASSERT_NO_FATAL_FAILURE(keyAsAPerson(key, false, held));
        std::this_thread::sleep_for(interval);
    }
}

void ProgramOnX11Session::keyAsAPerson(KeySym key, bool press, Clock::duration after) {
    const auto delay = static_cast<unsigned long>(std::chrono::round<std::chrono::milliseconds>(after).count());
    if (personsKeyboard_ == PersonsKeyboard::anotherXTestClient) {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), press ? True : False, delay);
        XFlush(display_);
        return;
    }
    if (personsKeyboardDevice_ == nullptr) {
        std::string keyboardName = "Xvfb keyboard";
        if (personsKeyboard_ == PersonsKeyboard::ofItsOwnMaster) {
            const std::string name(kAnotherKeyboard);
            addMasterDevice(display_, name);
            personsMaster_ = deviceNamed(display_, name + " keyboard");
            XISetFocus(display_, personsMaster_, focusedWindow(display_), CurrentTime);
            keyboardName = name + " XTEST keyboard";
        }
        const int device = deviceNamed(display_, keyboardName);
        ASSERT_NE(device, 0) << keyboardName;
        if (personsMaster_ != 0) {
            // The user's one keyboard has the user's layouts; a keyboard added comes with the server's defaults, and
            // a lock of a group those lack falls back to the first.
            for (const int keyboard : {personsMaster_, device}) {
                ASSERT_TRUE(xvfb_->setLayouts(layouts_, keyboard)) << "setxkbmap -device " << keyboard;
            }
            XkbLockGroup(display_, static_cast<unsigned>(personsMaster_), kRussianGroup);
            XkbStateRec state{};
            XkbGetState(display_, static_cast<unsigned>(personsMaster_), &state);
            ASSERT_EQ(state.locked_group, kRussianGroup) << "the second keyboard has no Russian layout";
        }
        personsKeyboardDevice_ = XOpenDevice(display_, static_cast<XID>(device));
        ASSERT_NE(personsKeyboardDevice_, nullptr);
    }
    auto* keyboard = static_cast<XDevice*>(personsKeyboardDevice_);
    if (press && personsMaster_ != 0) {
        // One keyboard for the user: its layout is the one the program selects.
        const unsigned group = lockedGroup();
        XkbLockGroup(display_, static_cast<unsigned>(personsMaster_), group);
        XkbLockGroup(display_, static_cast<unsigned>(keyboard->device_id), group);
    }
    XTestFakeDeviceKeyEvent(display_, keyboard, XKeysymToKeycode(display_, key), press ? True : False, nullptr, 0,
                            delay);
    XFlush(display_);
}

void ProgramOnX11Session::lockGroup(unsigned group) {
    XkbLockGroup(display_, XkbUseCoreKbd, group);
    XSync(display_, False);
}

unsigned ProgramOnX11Session::lockedGroup() {
    XkbStateRec state{};
    XkbGetState(display_, XkbUseCoreKbd, &state);
    return state.locked_group;
}

bool ProgramOnX11Session::groupBecomes(unsigned group, Clock::duration within) {
    const auto deadline = Clock::now() + within;
    while (lockedGroup() != group) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

bool comesTrueWithin(std::chrono::steady_clock::duration within, const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Window focusedWindow(Display* display) {
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    return focus;
}

void clickAt(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(80ms);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XFlush(display);
}

bool ProgramOnX11Session::historyHolds(std::size_t copies, Clock::duration within) const {
    const auto deadline = Clock::now() + within;
    for (;;) {
        std::error_code error;
        const auto history =
            decodeClipboardHistoryFile(readWholeFile(dataFolder() / "clipboard-history.json", error).value_or(""));
        if (history && history->values.size() == copies) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
}

std::string ProgramOnX11Session::fieldTextBecoming(const std::string& expected, Clock::duration within) {
    const auto deadline = Clock::now() + within;
    while (const auto line = application_->readLine(deadline)) {
        if (line->starts_with("text:")) {
            fieldText_ = unescaped(line->substr(5));
            if (fieldText_ == expected) {
                break;
            }
        }
    }
    return fieldText_;
}

void ProgramOnX11Session::setLayouts(const std::string& layouts) {
    ASSERT_TRUE(xvfb_->setLayouts(layouts)) << "setxkbmap -layout " << layouts;
    layouts_ = layouts;
}

std::map<std::string, std::optional<std::string>> ProgramOnX11Session::xEnvironment() const {
    return {{"DISPLAY", xvfb_->displayName()},
            {"XDG_RUNTIME_DIR", home_.path().string()},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"XDG_SESSION_TYPE", std::nullopt},
            {"QT_QPA_PLATFORM", std::nullopt},
            {"DBUS_SESSION_BUS_ADDRESS", bus_ ? std::optional(bus_->address()) : std::nullopt}};
}

bool ProgramOnX11Session::waitForLine(ChildProcess& process, const std::string& wanted, Clock::duration within) {
    const auto deadline = Clock::now() + within;
    while (const auto line = process.readLine(deadline)) {
        if (*line == wanted) {
            return true;
        }
    }
    return false;
}

}  // namespace orv::test
