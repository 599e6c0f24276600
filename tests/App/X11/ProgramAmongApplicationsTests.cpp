// The program on its X11 backend among applications of other toolkits: what it must leave alone, and what it
// pastes.

#include "App/X11/GtkTextField.hpp"
#include "App/X11/ProgramOnX11Session.hpp"
#include "App/X11/SessionBus.hpp"
#include "Platform/Foundation/PropertyListJson.hpp"
#include "SkipOrFail.hpp"

#include <X11/keysym.h>

#include <nlohmann/json.hpp>

#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;
using test::kEnglishGroup;
using Clock = std::chrono::steady_clock;
using test::ChildProcess;

// "ghbdtn " on the US layout: "привет " typed in the wrong layout.
const std::vector<KeySym> kGhbdtn{XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space};

// Each over the session's accessibility bus, without which the program corrects nothing on its own.
using ProgramAmongApplications = test::ProgramOnX11Session;

// A passphrase prompt holds the whole keyboard while the secret is typed: nothing typed there is corrected,
// counted or learned.
TEST_F(ProgramAmongApplications, LeavesAPromptThatHoldsTheKeyboardAlone) {
    ASSERT_NO_FATAL_FAILURE(startAccessibilityBus());
    ASSERT_NO_FATAL_FAILURE(startTkEntry({"grab"}));
    ASSERT_NO_FATAL_FAILURE(startProgram());

    typeKeys(kGhbdtn);

    EXPECT_EQ(fieldTextBecoming("привет ", 2s), "ghbdtn ");
    EXPECT_EQ(lockedGroup(), kEnglishGroup);
    stopProgram();
    const auto statistics = nlohmann::json::parse(storedStatistics(), nullptr, false);
    EXPECT_EQ(statistics.value("typingCharacters", -1), 0) << statistics;
    EXPECT_EQ(statistics.value("recentExamples", nlohmann::json()), nlohmann::json::array()) << statistics;
    EXPECT_EQ(statistics.value("lifetimeMostCorrectedWords", nlohmann::json()), nlohmann::json::object())
        << statistics;
}

// A terminal does not paste on Ctrl+V; the program leaves terminals alone.
TEST_F(ProgramAmongApplications, LeavesATerminalAlone) {
    ASSERT_NO_FATAL_FAILURE(startAccessibilityBus());
    ASSERT_NO_FATAL_FAILURE(startTerminal());
    ASSERT_NO_FATAL_FAILURE(startProgram());

    typeKeys({XK_e, XK_c, XK_h, XK_o, XK_space});
    typeKeys(kGhbdtn);
    // Time for a correction to be made before Return ends the line.
    std::this_thread::sleep_for(1s);
    typeKeys({XK_Return});

    EXPECT_EQ(terminalLine(5s), "echo ghbdtn ");
    EXPECT_EQ(lockedGroup(), kEnglishGroup);
}

// A System Paste shortcut of the user's own (Option-V, which is Alt+V here) is a hotkey that pastes; corrections
// still go in, and the program's posted keys never reach its own hotkey.
TEST_F(ProgramAmongApplications, AnotherSystemPasteShortcutPastesOnceAndCorrectionsStillGoIn) {
    ASSERT_NO_FATAL_FAILURE(startAccessibilityBus());
    ASSERT_NO_FATAL_FAILURE(startTkEntry({"clipboard:abc"}));
    ASSERT_NO_FATAL_FAILURE(startProgram(R"("systemPasteHotkey": "{\"keyCode\":9,\"modifiers\":2048}")"));

    typeKeys(kGhbdtn);
    EXPECT_EQ(fieldTextBecoming("привет ", 5s), "привет ");
    // The user's copy is on the clipboard, whether or not the correction went in through it.
    std::this_thread::sleep_for(1500ms);
    typeChord(XK_Alt_L, XK_v);

    EXPECT_EQ(fieldTextBecoming("привет abc", 5s), "привет abc");
    EXPECT_EQ(fieldTextBecoming("привет abcabc", 1s), "привет abc") << "pasted once";
}

// Words typed into a password field are neither corrected nor kept. The program learns of the field over the
// session's accessibility bus, which a private session bus starts.
class ProgramOnX11PasswordField : public test::ProgramOnX11Session {
protected:
    void startProgramOnABus() {
        std::string whyNot;
        std::optional<test::SessionBus> bus = test::SessionBus::start(xEnvironment(), whyNot);
        if (!bus) {
            ORV_SKIP_OR_FAIL("no private session bus: " << whyNot);
        }
        bus_.emplace(std::move(*bus));
        ASSERT_NO_FATAL_FAILURE(startProgram("", {{"DBUS_SESSION_BUS_ADDRESS", bus_->address()}}));
        ASSERT_TRUE(bus_->focusListenedToBy(Clock::now() + 15s)) << "the program never followed the focus";
    }

    std::optional<ChildProcess> startGtkEntry(test::EntryVisibility visibility) {
        auto environment = xEnvironment();
        environment["DBUS_SESSION_BUS_ADDRESS"] = bus_ ? std::optional(bus_->address()) : std::nullopt;
        std::string whyNot;
        std::optional<ChildProcess> entry = test::startGtkTextField(visibility, environment, whyNot);
        EXPECT_TRUE(entry) << whyNot;
        return entry;
    }

    // The entry's text once it reads `expected`, or the last it had when the time ran out.
    static std::string entryTextBecoming(ChildProcess& entry, const std::string& expected, Clock::duration within) {
        std::string text;
        const auto deadline = Clock::now() + within;
        while (const auto line = entry.readLine(deadline)) {
            if (line->starts_with("text:")) {
                text = line->substr(5);
                if (text == expected) {
                    break;
                }
            }
        }
        return text;
    }

    // What the settings file holds now: its own text, and that of its data values, where the statistics are.
    std::string storedText() const {
        std::string stored = settingsText();
        const auto decoded = decodeDefaultsFile(stored);
        if (const auto* defaults = std::get_if<DecodedDefaults>(&decoded)) {
            for (const auto& [key, value] : defaults->values) {
                if (const auto* bytes = value.getIf<PropertyListValue::Data>()) {
                    stored.append(bytes->begin(), bytes->end());
                }
            }
        }
        return stored;
    }

    // What the settings file holds once it holds the text, or when the time runs out: its own text, and that of
    // its data values, where the statistics are.
    std::string storedTextHolding(const std::string& text, Clock::duration within) const {
        const auto deadline = Clock::now() + within;
        std::string stored = storedText();
        while (stored.find(text) == std::string::npos && Clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
            stored = storedText();
        }
        return stored;
    }

private:
    std::optional<test::SessionBus> bus_;
};

TEST_F(ProgramOnX11PasswordField, LeavesWordsTypedIntoAGtkPasswordEntryAloneAndKeepsNothingOfThem) {
    ASSERT_NO_FATAL_FAILURE(startProgramOnABus());
    std::optional<ChildProcess> password = startGtkEntry(test::EntryVisibility::hidden);
    ASSERT_TRUE(password);

    typeKeys({XK_g, XK_h, XK_b, XK_d, XK_t, XK_n, XK_space});
    EXPECT_EQ(entryTextBecoming(*password, "ghbdtn ", 5s), "ghbdtn ");
    typeKeys({XK_n, XK_t, XK_k, XK_t, XK_a, XK_j, XK_y, XK_space});
    EXPECT_EQ(entryTextBecoming(*password, "ghbdtn ntktajy ", 5s), "ghbdtn ntktajy ");
    const auto passwordTyped = Clock::now();

    // A word in a plain entry afterwards is corrected and counted; once that is stored, so would be anything
    // counted before it. A password field seen stays trusted for half a second, as nobody types elsewhere
    // sooner.
    std::optional<ChildProcess> plain = startGtkEntry(test::EntryVisibility::shown);
    ASSERT_TRUE(plain);
    std::this_thread::sleep_until(passwordTyped + 600ms);
    // Typed on the English layout, whichever a correction of the password's words would have switched to.
    lockGroup(kEnglishGroup);
    typeKeys({XK_v, XK_b, XK_h, XK_space});
    EXPECT_EQ(entryTextBecoming(*plain, "мир ", 5s), "мир ");
    const std::string stored = storedTextHolding("мир", 5s);
    ASSERT_NE(stored.find("мир"), std::string::npos) << "the statistics of the plain entry's word were never stored";

    EXPECT_EQ(entryTextBecoming(*password, "", 200ms), "") << "the password entry changed after its words";
    for (const char* word : {"ghbdtn", "привет", "ntktajy", "телефон"}) {
        EXPECT_EQ(stored.find(word), std::string::npos) << word << " is in the settings file";
    }
}

// Without an accessibility bus no password field can be told from a plain one: a word typed in one is left as
// typed and nothing of it is stored, while the user's own fix still goes in when asked for.
TEST_F(ProgramOnX11PasswordField, WithoutAnAccessibilityBusLeavesEveryWordAsTypedAndKeepsNothingButFixesOnRequest) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    std::optional<ChildProcess> password = startGtkEntry(test::EntryVisibility::hidden);
    ASSERT_TRUE(password);

    typeKeys({XK_n, XK_t, XK_k, XK_t, XK_a, XK_j, XK_y, XK_space});
    EXPECT_EQ(entryTextBecoming(*password, "телефон ", 2s), "ntktajy ");
    EXPECT_EQ(lockedGroup(), kEnglishGroup);

    typeChord(XK_Alt_L, XK_space);
    EXPECT_EQ(entryTextBecoming(*password, "телефон ", 5s), "телефон ");

    stopProgram();
    const std::string stored = storedText();
    for (const char* word : {"ntktajy", "телефон"}) {
        EXPECT_EQ(stored.find(word), std::string::npos) << word << " is in the settings file";
    }
    const auto statistics = nlohmann::json::parse(storedStatistics(), nullptr, false);
    EXPECT_EQ(statistics.value("typingCharacters", -1), 0) << statistics;
}

}  // namespace
}  // namespace orv
