#include "Platform/X11/X11ApplicationPing.hpp"
#include "Platform/X11/X11InputSources.hpp"
#include "Platform/X11/X11KeyPoster.hpp"
#include "Platform/X11/X11ProgramSide.hpp"
#include "Platform/X11/X11ProtocolRelay.hpp"
#include "Platform/X11/X11TestClient.hpp"
#include "Platform/X11/XvfbServer.hpp"
#include "Settings/Hotkey.hpp"
#include "Support/Unicode.hpp"

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

constexpr std::uint16_t kBackspace = 51;
constexpr std::uint16_t kSpace = 49;
constexpr std::uint16_t kV = 9;
constexpr std::uint16_t kX = 7;
constexpr std::uint16_t kBKey = 11;
constexpr std::uint16_t kShift = 56;

class PosterFixture : public test::X11ProgramSide {
public:
    explicit PosterFixture(const std::string& displayName)
        : X11ProgramSide(displayName),
          poster(*connection, *inputs, *keyCodes, *newKeymaps, scheduler,
                 [this](std::function<void()> observer) { return clipboardTaken.connect(std::move(observer)); }) {}

    void press(std::uint16_t macKeyCode, std::uint64_t flags = 0) {
        for (const bool isDown : {true, false}) {
            auto event = poster.makeKeyEvent(macKeyCode, isDown);
            ASSERT_TRUE(event.has_value());
            event->flags = flags;
            event->sourceUserData = kOwnEventTag;
            poster.post(*event);
        }
        taken();
    }

    // As the program types text: the whole of it on one key down of key code 0, down and up as one run, and what
    // goes behind its keys. What became of the run, once known.
    std::shared_ptr<std::optional<bool>> type(std::u16string text, KeyEventPosting::AfterKeys afterKeys = {}) {
        auto down = poster.makeKeyEvent(0, true);
        down->text = std::move(text);
        const std::vector<PostedKeyEvent> run{*down, *poster.makeKeyEvent(0, false)};
        auto delivered = std::make_shared<std::optional<bool>>();
        poster.post(
            run, [delivered](bool sent) { *delivered = sent; }, std::move(afterKeys));
        taken();
        return delivered;
    }

    // An application asking for what the program put on the clipboard.
    Signal<> clipboardTaken;
    X11KeyPoster poster;

private:
    // The server has taken in what the program sent before the application looks: the application's own round trip
    // may be served before requests still on their way from another client.
    void taken() { XSync(connection->display(), False); }
};

// Where the user's keys reach the application through: a master keyboard of their own, as a second keyboard may
// have; the core keyboard that the program's posted keys go through too, as a person's keyboard is; or the very
// device the program posts through, as another XTEST client's keys do (an on-screen keyboard, a remote desktop).
enum class UserKeyboard { ofItsOwnMaster, ofTheCoreMaster, anotherXTestClient };

const char* keyboardName(UserKeyboard keyboard) {
    switch (keyboard) {
        case UserKeyboard::ofItsOwnMaster: return "a master of its own";
        case UserKeyboard::ofTheCoreMaster: return "the core master";
        case UserKeyboard::anotherXTestClient: return "another XTEST client";
    }
    return "";
}

// The program, an application with the focus, and a user typing into it. The program may reach the server by a way
// of its own, a protocol relay.
struct UserAtAnApplication {
    explicit UserAtAnApplication(const std::string& displayName, UserKeyboard keyboard = UserKeyboard::ofItsOwnMaster,
                                 const std::string& programsDisplayName = {})
        : program(programsDisplayName.empty() ? displayName : programsDisplayName),
          application(displayName),
          user(displayName) {
        application.openFocusedWindow();
        if (keyboard == UserKeyboard::ofItsOwnMaster) {
            user.useOwnKeyboard(application.window());
        } else if (keyboard == UserKeyboard::ofTheCoreMaster) {
            user.useTheServersKeyboard();
        }
        program.dispatch();
    }

    PosterFixture program;
    test::X11TestClient application;
    test::X11TestClient user;
};

// The user presses a key while a correction holds the keyboards; the hold ends and passes the key on, still down.
void pressDuringAHold(UserAtAnApplication& scene, std::uint16_t macKeyCode) {
    scene.program.press(kBackspace);
    scene.user.fakeKey(scene.program.x(macKeyCode), true);
    scene.user.sync();
    scene.program.dispatch();
    scene.program.runScheduled(0);
    scene.program.dispatch();
}

// The user holds Shift down when the correction starts; what became of it, once known.
std::shared_ptr<std::optional<bool>> correctWhileAModifierIsDown(UserAtAnApplication& scene) {
    scene.user.fakeKey(scene.program.x(kShift), true);
    scene.user.sync();
    scene.program.dispatch();
    return scene.program.type(u"b ");
}

// What the application has been typed once it has answered the program's questions as often as the program may ask
// them: a run whose text needs keycodes lent to it goes once the application has taken the change of the map in.
std::u32string typedOnceAnswered(PosterFixture& program, test::X11TestClient& application) {
    constexpr int kMostQuestions = 8;
    for (int question = 0; question < kMostQuestions; ++question) {
        application.typedText();
        program.dispatch();
    }
    return application.typedText();
}

// Another client sets the key to the characters it has: a change of the map all the same, which every client reads.
void setAKeyToWhatItHas(const std::string& displayName, unsigned keyCode) {
    test::X11TestClient other(displayName);
    int perKeyCode = 0;
    KeySym* symbols = XGetKeyboardMapping(other.display(), static_cast<KeyCode>(keyCode), 1, &perKeyCode);
    XChangeKeyboardMapping(other.display(), static_cast<int>(keyCode), perKeyCode, symbols, 1);
    XFree(symbols);
    other.sync();
}

int lockedGroup(Display* display) {
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    return state.group;
}

int keyCodesWithoutSymbols(Display* display) {
    XkbDescPtr map = XkbGetMap(display, XkbKeySymsMask, XkbUseCoreKbd);
    int count = 0;
    for (int keyCode = map->min_key_code; keyCode <= map->max_key_code; ++keyCode) {
        count += XkbKeyNumGroups(map, keyCode) == 0 ? 1 : 0;
    }
    XkbFreeKeyboard(map, XkbAllComponentsMask, True);
    return count;
}

TEST(X11KeyPoster, PostedKeysReachTheFocusedWindow) {
    ORV_START_XVFB(xvfb);
    PosterFixture program(xvfb->displayName());
    struct Case {
        const char* name;
        unsigned group;
        std::function<void(PosterFixture&)> post;
        std::u32string expected;
        // Keycodes mapped for a while to characters no key has.
        int borrowed = 0;
    };
    const Case cases[] = {
        {"letters and Backspace", 0,
         [](PosterFixture& p) {
             p.press(5);
             p.press(4);
             p.press(kBackspace);
             p.press(11);
             p.press(kSpace);
         },
         U"gb "},
        {"keys type what the locked group has on them", 1, [](PosterFixture& p) { p.press(5); }, U"п"},
        {"Shift from the flags", 0, [](PosterFixture& p) { p.press(5, Hotkey::kShiftFlag); }, U"G"},
        {"text of the locked group", 1, [](PosterFixture& p) { p.type(u"Привет, мир! "); }, U"Привет, мир! "},
        {"text of the other group, on its keys", 0, [](PosterFixture& p) { p.type(u"Привет, мир! "); },
         U"Привет, мир! "},
        {"text of both groups from the second", 1, [](PosterFixture& p) { p.type(u"Ёлка, tree; Ёж {}"); },
         U"Ёлка, tree; Ёж {}"},
        {"text no group has", 1, [](PosterFixture& p) { p.type(u"a→ñ✓中𝄞"); }, U"a→ñ✓中𝄞", 5},
        {"one character at a time, as keys are replaced one by one", 0,
         [](PosterFixture& p) {
             for (const char16_t* character : {u"м", u"и", u"р", u"ñ", u"✓", u"ñ"}) {
                 p.type(character);
             }
         },
         U"мирñ✓ñ", 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        test::X11TestClient application(xvfb->displayName());
        application.lockGroup(each.group);
        application.openFocusedWindow();
        const int spare = keyCodesWithoutSymbols(application.display());
        program.dispatch();
        each.post(program);
        program.dispatch();
        EXPECT_EQ(typedOnceAnswered(program, application), each.expected);
        EXPECT_EQ(lockedGroup(application.display()), static_cast<int>(each.group)) << "the group stays";
        EXPECT_EQ(spare - keyCodesWithoutSymbols(application.display()), each.borrowed);
        // The application has read its keys: the keycodes lent go back.
        program.dispatch();
        program.runScheduled(1);
    }
}

TEST(X11KeyPoster, TypesOnKeysWhatSomeGroupOfTheMapHas) {
    ORV_START_XVFB(xvfb);
    PosterFixture program(xvfb->displayName());
    struct Case {
        std::u16string text;
        bool onKeys;
    };
    const Case cases[] = {
        {u"привет ", true}, {u"Hello, World!", true}, {u"ёЁъЪ№", true}, {u"", true}, {u"мир→", false},
        {u"ñ", false},      {u"a\nb", false},         {u"a\tb", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(program.poster.typesOnKeys(each.text), each.onKeys) << unicode::fromUtf16Units(each.text);
    }
}

// Which key and group type a character is read again once the layouts change: with the old map, "ф" would go
// out on the key of the group that types "a" now.
TEST(X11KeyPoster, TypesTextOnTheKeysOfTheLayoutsSetWhileItRuns) {
    ORV_START_XVFB(xvfb);
    PosterFixture program(xvfb->displayName());
    test::X11TestClient application(xvfb->displayName());
    application.openFocusedWindow();
    program.dispatch();
    program.type(u"ф");
    program.dispatch();
    // Before the change: the application reads a key's character off the map it has when it reads the key.
    ASSERT_EQ(application.typedText(), U"ф");

    ASSERT_TRUE(xvfb->setLayouts("ru,us"));
    program.dispatch();
    program.type(u"ф");
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"фф");
    EXPECT_EQ(lockedGroup(application.display()), 0) << "the group stays";
}

// While the program's keys go out every other client waits for the server, and for the program too when it waits for
// an answer: on a busy machine a process that waits loses the processor and may get it back only many milliseconds
// later. Only the keyboard's state may be asked in there, since what it types depends on it; a keyboard map that
// changed is read before, and the check for keys typed meanwhile finds the server has answered already. Letting go of
// the keyboards when the turn ends keeps others out too, while a second keyboard's master gets a release the hold kept
// from it: the keys down at that master are read before, and only the keys typed while the grabs went are waited for.
TEST(X11KeyPoster, WaitsForOneAnswerAtMostWhileOtherClientsWait) {
    ORV_START_XVFB(xvfb);
    struct Case {
        const char* name;
        std::function<void(UserAtAnApplication&)> post;
        std::u32string expected;
    };
    const Case cases[] = {
        {"keys without text", [](UserAtAnApplication& s) { s.program.press(5); }, U"g"},
        {"text of the selected group", [](UserAtAnApplication& s) { s.program.type(u"tree "); }, U"tree "},
        {"text of the other group, latched", [](UserAtAnApplication& s) { s.program.type(u"Привет, мир! "); },
         U"Привет, мир! "},
        {"text once the layouts changed",
         [&xvfb](UserAtAnApplication& s) {
             ASSERT_TRUE(xvfb->setLayouts("ru,us"));
             s.program.dispatch();
             s.program.type(u"мир");
         },
         U"мир"},
        {"a key of the second keyboard pressed before the hold and released during it",
         [](UserAtAnApplication& s) {
             s.user.fakeKey(s.program.x(kX), true);
             s.user.sync();
             s.program.dispatch();
             s.program.poster.catchUpWithUser();
             s.user.fakeKey(s.program.x(kX), false);
             s.user.sync();
             s.program.type(u"a");
         },
         U"xa"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(xvfb->setLayouts(test::XvfbServer::kUsersLayouts));
        const auto relay = test::X11ProtocolRelay::start(xvfb->displayName());
        ASSERT_NE(relay, nullptr);
        // The user types on a second keyboard, with a master of its own.
        UserAtAnApplication scene(xvfb->displayName(), UserKeyboard::ofItsOwnMaster, relay->displayName());
        auto& [program, application, user] = scene;
        // What the program had to read for typing at all, before its first keys.
        program.poster.typesOnKeys(u"a");
        const std::size_t grabsBefore = relay->answersPerGrab().size();

        each.post(scene);
        program.dispatch();
        program.runScheduled(0);
        program.dispatch();
        EXPECT_EQ(application.typedText(), each.expected);
        const std::vector<int> answers = relay->answersPerGrab();
        ASSERT_GE(answers.size(), grabsBefore + 2) << "the keys and the end of the hold went out while others waited";
        for (std::size_t grab = grabsBefore; grab < answers.size(); ++grab) {
            EXPECT_LE(answers[grab], 1) << "grab " << grab;
        }
    }
}

TEST(X11KeyPoster, PressesTheModifiersOfTheFlagsAroundTheKey) {
    ORV_START_XVFB(xvfb);
    PosterFixture program(xvfb->displayName());
    test::X11TestClient application(xvfb->displayName());
    application.openFocusedWindow();
    struct Case {
        std::uint64_t flags;
        unsigned state;
    };
    const Case cases[] = {
        {Hotkey::kCommandFlag, ControlMask},
        {Hotkey::kControlFlag | Hotkey::kOptionFlag, Mod4Mask | Mod1Mask},
        {0, 0},
    };
    for (const Case& each : cases) {
        program.press(9, each.flags);
        program.dispatch();
        application.typedText();
        EXPECT_EQ(application.lastKeyModifiers(), each.state) << each.flags;
    }
}

// An application reads a key's character off the map when it handles the key, which on a busy machine is long after
// the key was sent: a keycode lent to a character keeps it until the application has said it read its keys, and goes
// back once it has and has been idle for its lifetime; the same character typed meanwhile finds it lent still. The map
// read again meanwhile has the character on that keycode, which is gone once it goes back: typed again, the character
// needs a keycode lent again, or it types nothing and is taken for typed.
TEST(X11KeyPoster, ALentKeycodeKeepsItsCharacterUntilTheApplicationHasReadIt) {
    ORV_START_XVFB(xvfb);
    PosterFixture program(xvfb->displayName());
    test::X11TestClient application(xvfb->displayName());
    application.openFocusedWindow();
    program.dispatch();
    const int spare = keyCodesWithoutSymbols(application.display());

    const auto delivered = program.type(u"ñ✓");
    program.dispatch();
    // Long past the lifetime, within the time an application has to answer.
    static_assert(X11TextTyping::kBorrowedKeyLifetime * 4 < X11ApplicationPing::kLongestWait);
    program.runScheduled(X11TextTyping::kBorrowedKeyLifetime * 4);
    program.dispatch();
    EXPECT_EQ(keyCodesWithoutSymbols(application.display()), spare - 2) << "not taken in yet";
    EXPECT_EQ(application.typedText(), U"") << "the keys wait for the application to take the keycodes in";
    program.dispatch();
    program.runScheduled(X11TextTyping::kBorrowedKeyLifetime * 4);
    program.dispatch();
    EXPECT_EQ(keyCodesWithoutSymbols(application.display()), spare - 2) << "not read yet";
    EXPECT_FALSE(delivered->has_value()) << "delivered once read";
    EXPECT_EQ(application.typedText(), U"ñ✓");
    program.dispatch();
    EXPECT_EQ(*delivered, true);
    EXPECT_EQ(keyCodesWithoutSymbols(application.display()), spare) << "read, and idle since";

    program.type(u"ñ");
    EXPECT_EQ(typedOnceAnswered(program, application), U"ñ✓ñ");
    program.dispatch();
    program.runScheduled(X11TextTyping::kBorrowedKeyLifetime / 2);
    program.type(u"ñ");
    EXPECT_EQ(application.typedText(), U"ñ✓ññ");
    program.dispatch();
    program.runScheduled(X11TextTyping::kBorrowedKeyLifetime * 0.75);
    EXPECT_EQ(keyCodesWithoutSymbols(application.display()), spare - 1) << "ñ was typed again since";
    program.runScheduled(X11TextTyping::kBorrowedKeyLifetime);
    program.dispatch();
    EXPECT_EQ(keyCodesWithoutSymbols(application.display()), spare);

    program.type(u"ñ");
    setAKeyToWhatItHas(xvfb->displayName(), program.x(kX));
    program.dispatch();
    program.type(u"a");
    EXPECT_EQ(typedOnceAnswered(program, application), U"ñ✓ññña") << "typed after the map was read again";
    program.runScheduled(X11TextTyping::kBorrowedKeyLifetime * 2);
    program.dispatch();
    ASSERT_EQ(keyCodesWithoutSymbols(application.display()), spare) << "ñ went back";
    const auto again = program.type(u"ñ");
    EXPECT_EQ(typedOnceAnswered(program, application), U"ñ✓ñññañ");
    EXPECT_EQ(*again, true);
}

// Where the application never answers (xterm does not answer pings), whether it took in the character of a keycode lent
// to a text cannot be known: the text is not typed and counts as not delivered, the keycode goes back, and no more
// text needs one there. Text on the keyboard's own keys goes on as ever.
TEST(X11KeyPoster, AnApplicationThatNeverSaysItReadItsKeysGetsNoLentKeycodes) {
    ORV_START_XVFB(xvfb);
    PosterFixture program(xvfb->displayName());
    test::X11TestClient application(xvfb->displayName());
    application.openFocusedWindow();
    application.answerPings(false);
    program.dispatch();
    const int spare = keyCodesWithoutSymbols(application.display());

    const auto lent = program.type(u"ñ");
    EXPECT_EQ(application.typedText(), U"");
    program.dispatch();
    program.runScheduled(X11ApplicationPing::kLongestWait);
    program.dispatch();
    EXPECT_EQ(*lent, false);
    program.runScheduled(X11TextTyping::kBorrowedKeyLifetime);
    program.dispatch();
    EXPECT_EQ(keyCodesWithoutSymbols(application.display()), spare);

    const auto refused = program.type(u"a✓");
    program.dispatch();
    EXPECT_EQ(*refused, false);
    EXPECT_EQ(application.typedText(), U"") << "nothing of it typed";
    const auto onKeys = program.type(u"ab");
    program.dispatch();
    EXPECT_EQ(*onKeys, true);
    EXPECT_EQ(application.typedText(), U"ab");
}

// Tk looks a key up as it reads it from the server, before it handles a change of the map that came ahead of the key,
// and Xlib drops a change that arrives while it reads the map for an earlier one. On a busy machine such a read is
// still out when the program lends a keycode: the key must wait until the application has taken the change in, or it
// types nothing there.
TEST(X11KeyPoster, ALentKeycodeTypesInAnApplicationThatWasReadingTheMapWhenItWasLent) {
    ORV_START_XVFB(xvfb);
    PosterFixture program(xvfb->displayName());
    const auto relay = test::X11ProtocolRelay::start(xvfb->displayName());
    ASSERT_NE(relay, nullptr);
    test::X11TestClient application(relay->displayName());
    application.openFocusedWindow();
    application.lookKeysUpOnArrival();
    program.dispatch();
    program.press(kX);
    ASSERT_EQ(application.typedText(), U"x") << "the program's keys come through the master's keyboard already";

    // The application reads the map anew for a change of it.
    setAKeyToWhatItHas(xvfb->displayName(), program.x(kX));
    XSync(application.display(), False);
    XEvent change;
    ASSERT_TRUE(XCheckTypedEvent(application.display(), MappingNotify, &change));
    relay->keepWhatTheServerSends();
    std::thread reading([&change] { XRefreshKeyboardMapping(&change.xmapping); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (relay->repliesKept() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const bool answered = relay->repliesKept() > 0;

    const auto delivered = program.type(u"ñ");
    relay->passWhatWasKept();
    reading.join();
    ASSERT_TRUE(answered) << "the server answered the application's read before the program lent the keycode";
    EXPECT_EQ(typedOnceAnswered(program, application), U"xñ");
    EXPECT_EQ(*delivered, true);
}

// A run goes whole or not at all: a character no key may type as text (a line break or a tab would be Return or Tab,
// keys that act) or more characters without keys than there are keycodes to lend keep every key of the run back, the
// Backspace before them too. Such a text goes in parts, each once the application has read the one before, or, where
// some character cannot be typed at all, not in any.
TEST(X11KeyPoster, TypesATextWholeOrNoneOfIt) {
    ORV_START_XVFB(xvfb);
    PosterFixture program(xvfb->displayName());
    const int spare = [&] {
        test::X11TestClient probe(xvfb->displayName());
        return keyCodesWithoutSymbols(probe.display());
    }();
    std::u16string manyWithoutKeys;
    for (int i = 0; i < spare + 5; ++i) {
        manyWithoutKeys += static_cast<char16_t>(0x4e00 + i);
    }
    struct Case {
        const char* name;
        std::u16string text;
        // How many parts typingParts() cuts it into; none when it cannot be typed.
        std::optional<std::size_t> parts;
    };
    const Case cases[] = {
        {"a line break", u"ghbdtn\nvbh", std::nullopt},
        {"a tab", u"vbh\tntrcn", std::nullopt},
        {"a carriage return", u"a\rb", std::nullopt},
        {"more characters without keys than keycodes to lend", manyWithoutKeys, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        test::X11TestClient application(xvfb->displayName());
        application.openFocusedWindow();
        application.typedText();
        program.dispatch();
        program.press(5);
        EXPECT_EQ(application.typedText(), U"g");

        std::vector<PostedKeyEvent> run{*program.poster.makeKeyEvent(kBackspace, true),
                                        *program.poster.makeKeyEvent(kBackspace, false),
                                        *program.poster.makeKeyEvent(0, true), *program.poster.makeKeyEvent(0, false)};
        run[2].text = each.text;
        std::optional<bool> delivered;
        program.poster.post(run, [&delivered](bool sent) { delivered = sent; });
        program.dispatch();
        EXPECT_EQ(delivered, false);
        EXPECT_EQ(application.typedText(), U"g") << "not even the Backspace";

        const auto parts = program.poster.typingParts(each.text);
        ASSERT_EQ(parts.has_value(), each.parts.has_value());
        if (!parts) {
            continue;
        }
        EXPECT_EQ(parts->size(), *each.parts);
        std::u32string typed = U"g";
        for (const std::u16string& part : *parts) {
            const auto partDelivered = program.type(part);
            program.dispatch();
            typed += unicode::scalars(unicode::fromUtf16Units(part));
            EXPECT_EQ(typedOnceAnswered(program, application), typed);
            program.dispatch();
            EXPECT_EQ(*partDelivered, true);
        }
        program.runScheduled(X11TextTyping::kBorrowedKeyLifetime);
        program.dispatch();
    }
}

TEST(X11KeyPoster, TheUsersKeysDuringACorrectionArriveAfterIt) {
    ORV_START_XVFB(xvfb);
    UserAtAnApplication scene(xvfb->displayName());
    auto& [program, application, user] = scene;
    int userPressesSeen = 0;
    auto observed = program.inputs->observe([&](const X11RawInput& input) {
        userPressesSeen += !input.own && input.kind == X11RawInput::Kind::keyPress ? 1 : 0;
    });

    program.press(kBackspace);
    user.fakeKey(program.x(7), true);  // x
    user.fakeKey(program.x(7), false);
    user.sync();
    program.type(u"ab");
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"ab") << "the user's key waits";
    program.runScheduled(0);
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"abx");
    EXPECT_EQ(userPressesSeen, 1) << "the key passed on is not seen a second time";
}

// A key typed while the keyboards are held reaches the program at once and the application only when the hold
// ends; what the program decides on it in the meantime goes after it.
TEST(X11KeyPoster, CatchingUpPassesOnTheKeysAHoldKeptSoFar) {
    ORV_START_XVFB(xvfb);
    UserAtAnApplication scene(xvfb->displayName());
    auto& [program, application, user] = scene;

    program.press(kBackspace);
    user.fakeKey(program.x(kX), true);
    user.fakeKey(program.x(kX), false);
    user.sync();
    program.dispatch();
    program.poster.catchUpWithUser();
    program.type(u"a");
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"xa");
    program.runScheduled(0);
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"xa") << "nothing passed on twice";
}

// A key the user pressed while the keyboards were held is passed on through the device the program posts with, and
// stays down there until its release is passed on too; the program can still type that key.
TEST(X11KeyPoster, TypesAKeyTheUserPressedDuringAHold) {
    ORV_START_XVFB(xvfb);
    struct Case {
        const char* name;
        // From the user's press to the program typing the same key.
        std::function<void(UserAtAnApplication&)> meanwhile;
    };
    const Case cases[] = {
        {"released once the hold was over",
         [](UserAtAnApplication& s) {
             s.program.dispatch();
             s.program.runScheduled(0);
             s.program.dispatch();
             s.user.fakeKey(s.program.x(kX), false);
             s.user.sync();
             s.program.dispatch();
         }},
        {"still held, passed on while the hold goes on",
         [](UserAtAnApplication& s) { s.program.poster.catchUpWithUser(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        UserAtAnApplication scene(xvfb->displayName());
        auto& [program, application, user] = scene;

        program.press(kBackspace);
        user.fakeKey(program.x(kX), true);
        user.sync();
        each.meanwhile(scene);
        program.type(u"x");
        program.dispatch();

        EXPECT_EQ(application.typedText(), U"xx");
        user.fakeKey(program.x(kX), false);
        user.sync();
        program.runScheduled(0);
        program.dispatch();
    }
}

// The user typed on after the program last read the keys and before its keys went out: that key is at the
// application, and the correction, meant for the text as it was, is left out whole, which its poster hears. A keyboard
// is held from the catching up on, and what it types waits; another XTEST client's keys cannot be held.
TEST(X11KeyPoster, DropsATurnMeantForTextTheUserTypedOnOver) {
    ORV_START_XVFB(xvfb);
    struct Case {
        const char* name;
        UserKeyboard keyboard;
        bool caughtUpBefore;
    };
    for (const Case& each : {Case{"before the hold began", UserKeyboard::ofItsOwnMaster, false},
                             Case{"before the hold began", UserKeyboard::anotherXTestClient, false},
                             Case{"after catching up", UserKeyboard::anotherXTestClient, true}}) {
        SCOPED_TRACE(std::string(each.name) + " on " + keyboardName(each.keyboard));
        UserAtAnApplication scene(xvfb->displayName(), each.keyboard);
        auto& [program, application, user] = scene;

        if (each.caughtUpBefore) {
            program.poster.catchUpWithUser();
        }
        user.fakeKey(program.x(kX), true);
        user.fakeKey(program.x(kX), false);
        user.sync();
        const auto delivered = program.type(u"a");
        program.runScheduled(0);
        program.dispatch();
        EXPECT_EQ(application.typedText(), U"x");
        EXPECT_EQ(*delivered, false);

        const auto next = program.type(u"b");
        program.runScheduled(0);
        program.dispatch();
        EXPECT_EQ(application.typedText(), U"xb") << "the next turn goes out";
        EXPECT_EQ(*next, true);
    }
}

// Pressed right before the program's hold and released after it began: the application had the press, and must have
// the release too, which the hold would keep from the keyboard's master; otherwise the user's next press of that key
// is lost.
TEST(X11KeyPoster, AKeyPressedRightBeforeTheHoldTypesAgainOnceReleased) {
    struct Case {
        const char* name;
        std::function<void(PosterFixture&)> beforeTheRelease;
        std::function<void(PosterFixture&)> afterTheRelease;
        std::u32string text;
    };
    const std::vector<Case> cases{
        // The turn was meant for the text before the key, and is dropped.
        {"a correction", [](PosterFixture& program) { program.press(kBackspace); }, [](PosterFixture&) {}, U"xx"},
        // The key is read now, and the correction decided after it waits for its release.
        {"catching up", [](PosterFixture& program) { program.poster.catchUpWithUser(); },
         [](PosterFixture& program) { program.type(u"a"); }, U"xax"},
    };
    for (const Case& scenario : cases) {
        SCOPED_TRACE(scenario.name);
        ORV_START_XVFB(xvfb);
        UserAtAnApplication scene(xvfb->displayName());
        auto& [program, application, user] = scene;

        user.fakeKey(program.x(kX), true);
        user.sync();
        scenario.beforeTheRelease(program);
        user.fakeKey(program.x(kX), false);
        user.sync();
        scenario.afterTheRelease(program);
        program.dispatch();
        program.runScheduled(0);
        program.dispatch();
        user.fakeKey(program.x(kX), true);
        user.fakeKey(program.x(kX), false);
        user.sync();
        program.dispatch();

        EXPECT_EQ(application.typedText(), scenario.text);
    }
}

// A key pressed before a hold and released during it: the release comes to the program, not to the keyboard's master,
// which would keep the key down and drop the user's next press of it.
TEST(X11KeyboardHold, AKeyPressedBeforeTheHoldAndReleasedDuringItTypesAgain) {
    ORV_START_XVFB(xvfb);
    UserAtAnApplication scene(xvfb->displayName());
    auto& [program, application, user] = scene;
    X11KeyboardHold hold(*program.connection, *program.inputs);

    user.fakeKey(program.x(kX), true);
    user.sync();
    program.dispatch();
    ASSERT_TRUE(hold.hold());
    user.fakeKey(program.x(kX), false);
    user.sync();
    hold.release();
    user.fakeKey(program.x(kX), true);
    user.fakeKey(program.x(kX), false);
    user.sync();

    EXPECT_EQ(application.typedText(), U"xx");
}

// Pressed during a hold and released after it: the key passed on comes up with the user's release, and the server
// does not repeat it into the application while the program has nothing to post.
TEST(X11KeyPoster, AKeyPassedOnComesUpWhenTheUserReleasesIt) {
    ORV_START_XVFB(xvfb);
    for (const UserKeyboard keyboard : {UserKeyboard::ofItsOwnMaster, UserKeyboard::ofTheCoreMaster}) {
        SCOPED_TRACE(keyboardName(keyboard));
        UserAtAnApplication scene(xvfb->displayName(), keyboard);
        auto& [program, application, user] = scene;
        constexpr unsigned kRepeatDelayMilliseconds = 40;
        XkbSetAutoRepeatRate(user.display(), XkbUseCoreKbd, kRepeatDelayMilliseconds, 10);
        user.sync();

        pressDuringAHold(scene, kX);
        user.fakeKey(program.x(kX), false);
        user.sync();
        program.dispatch();
        std::this_thread::sleep_for(std::chrono::milliseconds(kRepeatDelayMilliseconds * 5));
        EXPECT_EQ(application.typedText(), U"x");
    }
}

// Shift pressed during a hold, released after it and pressed again before the program has read the release, as a
// person does between two capitals or before a chord with Shift: the posting device's Shift, passed on, coming up
// only now, must leave the user's new press down at the master.
TEST(X11KeyPoster, AModifierPassedOnStaysDownWhenTheUserPressesItAgainBeforeTheProgramSeesItsRelease) {
    ORV_START_XVFB(xvfb);
    for (const UserKeyboard keyboard : {UserKeyboard::ofItsOwnMaster, UserKeyboard::ofTheCoreMaster}) {
        SCOPED_TRACE(keyboardName(keyboard));
        UserAtAnApplication scene(xvfb->displayName(), keyboard);
        auto& [program, application, user] = scene;

        pressDuringAHold(scene, kShift);
        user.fakeKey(program.x(kShift), false);
        user.fakeKey(program.x(kShift), true);
        user.sync();
        program.dispatch();
        user.fakeKey(program.x(kX), true);
        user.fakeKey(program.x(kX), false);
        user.fakeKey(program.x(kShift), false);
        user.sync();
        program.dispatch();
        EXPECT_EQ(application.typedText(), U"X");

        program.runScheduled(0);
        program.press(kX, Hotkey::kShiftFlag);
        program.dispatch();
        EXPECT_EQ(application.typedText(), U"XX") << "the program's own Shift";
    }
}

TEST(X11KeyPoster, CatchingUpHandsOnTheKeysTheApplicationGotAndHoldsTheNextOnes) {
    ORV_START_XVFB(xvfb);
    UserAtAnApplication scene(xvfb->displayName());
    auto& [program, application, user] = scene;
    int userPressesSeen = 0;
    auto observed = program.inputs->observe([&](const X11RawInput& input) {
        userPressesSeen += !input.own && input.kind == X11RawInput::Kind::keyPress ? 1 : 0;
    });

    // Typed while the program was busy: the application has it, the program has not read it yet.
    user.fakeKey(program.x(kX), true);
    user.fakeKey(program.x(kX), false);
    user.sync();
    program.poster.catchUpWithUser();
    EXPECT_EQ(userPressesSeen, 1);

    user.fakeKey(program.x(kBKey), true);
    user.fakeKey(program.x(kBKey), false);
    user.sync();
    program.type(u"a");
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"xa") << "the key typed after catching up waits for the program's";
    program.runScheduled(0);
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"xab");
}

// The Space that ended a word is often still down when its correction starts. The correction goes out at once, and
// types the Space again: the key comes up at the master first, which would drop a second press of it.
TEST(X11KeyPoster, TheBoundaryKeyStillDownHoldsNothingBack) {
    ORV_START_XVFB(xvfb);
    for (const UserKeyboard keyboard :
         {UserKeyboard::ofItsOwnMaster, UserKeyboard::ofTheCoreMaster, UserKeyboard::anotherXTestClient}) {
        SCOPED_TRACE(keyboardName(keyboard));
        UserAtAnApplication scene(xvfb->displayName(), keyboard);
        auto& [program, application, user] = scene;

        user.fakeKey(program.x(kSpace), true);
        user.sync();
        program.dispatch();
        program.press(kBackspace);
        program.type(u"b ");
        program.dispatch();
        EXPECT_EQ(application.typedText(), U"b ") << "out before the Space comes up";

        user.fakeKey(program.x(kSpace), false);
        user.sync();
        program.dispatch();
        program.runScheduled(0);
        program.dispatch();
        user.fakeKey(program.x(kSpace), true);
        user.fakeKey(program.x(kSpace), false);
        user.sync();
        program.dispatch();
        EXPECT_EQ(application.typedText(), U"b  ") << "the user's next Space types";
    }
}

// A modifier held down would change what the program's keys type.
TEST(X11KeyPoster, WaitsForTheUsersModifiersToBeReleased) {
    ORV_START_XVFB(xvfb);
    UserAtAnApplication scene(xvfb->displayName());
    auto& [program, application, user] = scene;

    const auto delivered = correctWhileAModifierIsDown(scene);
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"");
    EXPECT_FALSE(delivered->has_value()) << "not known yet";
    user.fakeKey(program.x(kShift), false);
    user.sync();
    program.dispatch();
    // The release read above sent the keys; the server has them all only once it has answered after them.
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"b ");
    EXPECT_EQ(*delivered, true);
    program.runScheduled(0);

    // A modifier that never comes up holds the correction back only so long.
    user.fakeKey(program.x(kShift), true);
    user.sync();
    program.dispatch();
    program.type(u"c");
    program.runScheduled(X11KeyPoster::kLongestWaitForRelease / 2);
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"b ");
    program.runScheduled(X11KeyPoster::kLongestWaitForRelease / 2);
    program.dispatch();
    EXPECT_EQ(application.typedText(), U"b c");
    user.fakeKey(program.x(kShift), false);
    user.sync();
}

// What goes behind a run's keys (here the Russian layout of the text they typed) comes right after them, before the
// user's keys held meanwhile are passed on, so that those come out in it. It waits with the run for a modifier's
// release, and goes nowhere with a run that is dropped.
TEST(X11KeyPoster, WhatGoesBehindARunFollowsItsKeysAndPrecedesTheUsersHeldKeys) {
    ORV_START_XVFB(xvfb);
    struct Case {
        const char* name;
        std::function<void(UserAtAnApplication&)> before;
        std::function<void(UserAtAnApplication&)> after;
        std::u32string typed;
        int behind;
    };
    const auto typeX = [](UserAtAnApplication& scene) {
        scene.user.fakeKey(scene.program.x(kX), true);
        scene.user.fakeKey(scene.program.x(kX), false);
        scene.user.sync();
    };
    const Case cases[] = {
        {"at once", [](UserAtAnApplication&) {}, typeX, U"aч", 1},
        {"once a modifier held is let go",
         [](UserAtAnApplication& scene) {
             scene.user.fakeKey(scene.program.x(kShift), true);
             scene.user.sync();
             scene.program.dispatch();
         },
         [&typeX](UserAtAnApplication& scene) {
             scene.user.fakeKey(scene.program.x(kShift), false);
             scene.user.sync();
             scene.program.dispatch();
             typeX(scene);
         },
         U"aч", 1},
        {"never with a run dropped", typeX, [](UserAtAnApplication&) {}, U"x", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        UserAtAnApplication scene(xvfb->displayName(), UserKeyboard::ofTheCoreMaster);
        auto& [program, application, user] = scene;
        Display* display = program.connection->display();
        int behind = 0;

        each.before(scene);
        program.type(u"a", [&] {
            ++behind;
            XkbLockGroup(display, XkbUseCoreKbd, 1);
        });
        each.after(scene);
        program.dispatch();
        program.runScheduled(0);
        program.dispatch();

        EXPECT_EQ(application.typedText(), each.typed);
        EXPECT_EQ(behind, each.behind);
        XkbLockGroup(display, XkbUseCoreKbd, 0);
        XSync(display, False);
    }
}

// A layout switch behind a correction's keys goes out while the server serves no other client: a program kept off the
// processor then, waiting for an answer, keeps every client waiting, and another typist's key release held back lets
// the server's autorepeat type the key again. Nobody else can act meanwhile, so the switch waits for no answer: the
// group it replaces is the one last reported, a change another client made right before the keys among the reports.
TEST(X11KeyPoster, ASwitchBehindTheKeysWaitsForNoAnswer) {
    ORV_START_XVFB(xvfb);
    struct Case {
        const char* name;
        // Locked by another client right before the keys, the report of it not yet read.
        std::optional<unsigned> lockedByAnother;
        const char* selected;
        int group;
        std::u32string typed;
    };
    const Case cases[] = {
        {"into the other layout", std::nullopt, "xkb:ru", 1, U"aч"},
        {"back from the layout another client chose", 1U, "xkb:us", 0, U"ax"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        UserAtAnApplication scene(xvfb->displayName(), UserKeyboard::ofTheCoreMaster);
        auto& [program, application, user] = scene;
        Display* display = program.connection->display();
        X11InputSources sources(*program.connection, *program.newKeymaps, *program.inputs);
        // As the program has read it by the time it corrects a word.
        ASSERT_EQ(sources.selectedKeyboardSource()->identifier, "xkb:us");
        if (each.lockedByAnother) {
            application.lockGroup(*each.lockedByAnother);
        }
        std::optional<bool> selected;
        unsigned long requests = 0;
        program.type(u"a", [&] {
            const unsigned long first = NextRequest(display);
            selected = sources.selectUnlessTypedOn(each.selected);
            requests = NextRequest(display) - first;
        });
        user.fakeKey(program.x(kX), true);
        user.fakeKey(program.x(kX), false);
        user.sync();
        program.dispatch();
        program.runScheduled(0);
        program.dispatch();

        EXPECT_EQ(selected, true);
        EXPECT_EQ(requests, 1U) << "the switch asked the server something besides locking the group";
        EXPECT_EQ(lockedGroup(application.display()), each.group);
        EXPECT_EQ(application.typedText(), each.typed);
        application.lockGroup(0);
    }
}

// Keys waiting for the user's release were meant for the text as it was: a key typed meanwhile, or right after
// the release before the program reads it, reaches the application first, so they are dropped; a modifier
// pressed meanwhile changes no text.
TEST(X11KeyPoster, DropsTheWaitingKeysOnceTheUserTypesOn) {
    ORV_START_XVFB(xvfb);
    constexpr std::uint16_t kOption = 58;
    struct Key {
        std::uint16_t macKeyCode;
        bool press;
    };
    struct Case {
        const char* name;
        std::vector<Key> meanwhile;
        std::u32string typed;
    };
    const Case cases[] = {
        {"while the modifier is held",
         {{kOption, true}, {kOption, false}, {kX, true}, {kShift, false}, {kX, false}},
         U"X"},
        {"right after the release", {{kShift, false}, {kX, true}, {kX, false}}, U"x"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        UserAtAnApplication scene(xvfb->displayName());
        auto& [program, application, user] = scene;

        const auto delivered = correctWhileAModifierIsDown(scene);
        for (const Key& key : each.meanwhile) {
            user.fakeKey(program.x(key.macKeyCode), key.press);
        }
        user.sync();
        program.dispatch();
        program.runScheduled(X11KeyPoster::kLongestWaitForRelease);
        program.dispatch();

        EXPECT_EQ(application.typedText(), each.typed);
        EXPECT_EQ(*delivered, false);
        program.type(u"c");
        program.dispatch();
        EXPECT_EQ(application.typedText(), each.typed + U"c") << "the next keys go out";
        program.runScheduled(0);
    }
}

// A person sees the program's window close and types on while the paste that follows is still being prepared,
// turns later: those keys reach the application after the paste, however many turns the hold lasts.
TEST(X11KeyPoster, AHoldKeepsTheUsersKeysBehindWhatTheProgramPostsUntilItEnds) {
    ORV_START_XVFB(xvfb);
    struct Case {
        const char* name;
        // The user's last key, "b", is still down and unread by the program when the hold begins.
        bool lastKeyDownUnread = false;
        bool pastes = true;
        std::u32string expected;
    };
    for (const Case& each : {Case{"a paste turns later", false, true, U"vx"},
                             Case{"the key before still down and unread", true, true, U"bvx"},
                             Case{"nothing posted", false, false, U"x"}}) {
        SCOPED_TRACE(each.name);
        UserAtAnApplication scene(xvfb->displayName());
        auto& [program, application, user] = scene;
        if (each.lastKeyDownUnread) {
            user.fakeKey(program.x(kBKey), true);
            user.sync();
        }

        Subscription held = program.poster.holdUsersKeys();
        ASSERT_TRUE(held.isActive());
        program.runScheduled(0);
        if (each.lastKeyDownUnread) {
            user.fakeKey(program.x(kBKey), false);
        }
        user.fakeKey(program.x(kX), true);
        user.fakeKey(program.x(kX), false);
        user.sync();
        program.dispatch();
        // A second hold, as the paste takes its own, hands on nothing the first keeps.
        Subscription heldAgain = program.poster.holdUsersKeys();
        program.runScheduled(X11KeyPoster::kTimeToInsertPaste);
        program.dispatch();
        EXPECT_EQ(application.typedText(), each.lastKeyDownUnread ? U"b" : U"") << "held past the turns";

        if (each.pastes) {
            program.press(kV, Hotkey::kCommandFlag);
            program.clipboardTaken.send();
        }
        held.reset();
        heldAgain.reset();
        program.runScheduled(0);
        program.dispatch();
        if (each.pastes) {
            EXPECT_EQ(application.typedText(), each.lastKeyDownUnread ? U"bv" : U"v")
                << "the application has yet to read the answer";
            program.runScheduled(X11KeyPoster::kTimeToInsertPaste);
            program.dispatch();
        }
        EXPECT_EQ(application.typedText(), each.expected);
        program.runScheduled(1);
    }
}

TEST(X11KeyPoster, AfterThePasteKeysTheKeysThatFollowWaitForTheApplicationToTakeTheText) {
    ORV_START_XVFB(xvfb);
    enum class Taken { withinTheTurn, later, never };
    struct Case {
        const char* name;
        Taken taken;
    };
    for (const Case& each :
         {Case{"the application asks within the turn of the paste keys", Taken::withinTheTurn},
          Case{"the application asks later", Taken::later}, Case{"the application never asks", Taken::never}}) {
        SCOPED_TRACE(each.name);
        UserAtAnApplication scene(xvfb->displayName());
        auto& [program, application, user] = scene;

        program.press(kV, Hotkey::kCommandFlag);
        if (each.taken == Taken::withinTheTurn) {
            program.clipboardTaken.send();
        }
        user.fakeKey(program.x(kX), true);
        user.fakeKey(program.x(kX), false);
        user.sync();
        program.dispatch();
        if (each.taken == Taken::withinTheTurn) {
            program.runScheduled(0);
            program.dispatch();
            EXPECT_EQ(application.typedText(), U"v") << "the application has yet to read the answer";
            program.runScheduled(X11KeyPoster::kTimeToInsertPaste);
            program.dispatch();
            EXPECT_EQ(application.typedText(), U"vx");
            continue;
        }
        program.runScheduled(0);
        // The next correction's keys come while the application has not asked for the text yet.
        program.type(u"b");
        program.runScheduled(X11KeyPoster::kLongestWaitForPaste / 2);
        program.dispatch();
        EXPECT_EQ(application.typedText(), U"v") << "the paste keys alone";

        if (each.taken == Taken::later) {
            program.clipboardTaken.send();
            program.dispatch();
            EXPECT_EQ(application.typedText(), U"v") << "the application has yet to read the answer";
            program.runScheduled(X11KeyPoster::kTimeToInsertPaste);
        } else {
            program.runScheduled(X11KeyPoster::kLongestWaitForPaste / 2);
        }
        program.dispatch();
        EXPECT_EQ(application.typedText(), U"vxb") << "the user's key, then the program's";
        program.runScheduled(0);
    }
}

}  // namespace
}  // namespace orv
