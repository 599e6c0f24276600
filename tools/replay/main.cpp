// orvelandis-replay [--layout en|ru] [--trace] [--key-interval MS] TEXT
//
// Types TEXT as a person would: each character is the key that gives it on the chosen layout (US or
// Russian). What a key types depends on the input source selected at that moment, so after the engine
// switches the source, the same keys type the other language. The keys go through the real correction
// engine on the real main loop and clocks, and its replacements through the program's own text replacer;
// the application, its text field, the keyboard and the pasteboard are the simulated desktop's. Prints the
// text and the input source at the end.

#include "Detection/LayoutConverter.hpp"
#include "Detection/Lexicon.hpp"
#include "Engine/CorrectionOrchestrator.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Platform/Sim/SimAppContextRules.hpp"
#include "Platform/Sim/SimDesktop.hpp"
#include "Platform/Sim/SimInputSourceSwitching.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/MainQueueScheduler.hpp"
#include "Support/Unicode.hpp"
#include "tools/replay/RecordingReplacer.hpp"
#include "tools/replay/ReplayArguments.hpp"
#include "tools/replay/ReplayTextOutput.hpp"
#include "tools/replay/ReplayTrace.hpp"
#include "tools/replay/ReplayTyping.hpp"

#include <QCoreApplication>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace orv;

// Typing slower than this says beforehand how long it will take.
constexpr double kNoticeableSeconds = 3;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    replay::ReplayArguments arguments = replay::readReplayArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto status = tools::answerEarly(arguments.commandLine, "orvelandis-replay", replay::kReplayUsage,
                                               std::cout, std::cerr)) {
        return *status;
    }
    const replay::ReplayOptions& options = arguments.options;
    const std::string text = unicode::nfc(options.text);
    // The physical keys pressed: what each character is on the US layout.
    std::vector<std::string> keys;
    for (const std::string& character : unicode::graphemes(text)) {
        keys.push_back(options.layout == Layout::ru
                           ? LayoutConverter::convertCharacter(character, LayoutDirection::ruToEn)
                           : character);
    }
    const double typingSeconds = static_cast<double>(keys.size()) * options.keyIntervalMs / 1000.0;
    if (typingSeconds > kNoticeableSeconds) {
        std::cerr << "orvelandis-replay: typing " << keys.size() << " keys, one every " << options.keyIntervalMs
                  << " ms, takes about " << static_cast<long long>(typingSeconds + 0.5)
                  << " s; --key-interval 0 types at once\n";
    }

    // A first run: nothing learned, blocked or configured yet.
    InMemoryUserDefaults defaults;
    SettingsStore settings(defaults);
    LearnedCorrectionsStore learned(defaults, LearnedCorrectionsStore::kSharedMaxEntries);
    NegativeCorrectionsStore negative(defaults, NegativeCorrectionsStore::kSharedMaxEntries);
    AppProfilesStore profiles(defaults);
    UserTermsStore terms(defaults, UserTermsStore::kSharedMaxTerms);
    // The user's terms count as known English to every word-list lookup, the classifier's among them.
    Lexicon::installUserTerms([&terms](std::string_view word) { return terms.contains(word); });

    // A text editor in front with an empty field focused, and the keyboard on the layout of the text.
    SimDesktop desktop;
    desktop.applications.activate("com.example.textedit").focusedField.emplace();
    desktop.keyboard.selectLayout(options.layout == Layout::ru ? SimInputSource::russian : SimInputSource::us);

    QtMainQueue mainQueue;
    MainQueueScheduler scheduler(mainQueue);
    SystemClock clock;
    BootTimeClock monotonicClock;
    replay::ReplayTextOutput output(desktop, mainQueue, scheduler, monotonicClock, [](TimeInterval seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    });
    replay::RecordingReplacer replacer(output.replacer);
    SimInputSourceSwitching inputSources(desktop.keyboard);
    SimAppContextRules appRules(desktop.applications);
    CorrectionStatsStore statistics(
        defaults, LocalTimeCalendar::current(), [&clock] { return clock.now(); },
        CorrectionStatsStore::kSharedMaxExamples);
    replay::TraceDelegate delegate(statistics, replacer, settings, inputSources, options.trace ? &std::cout : nullptr);

    CorrectionOrchestrator orchestrator(
        CorrectionOrchestrator::Collaborators{appRules, replacer, inputSources, settings, learned, negative, profiles,
                                              terms, statistics, clock, scheduler, mainQueue, monotonicClock});
    orchestrator.delegate = &delegate;

    // One key per interval; then time for a last early fix and its answer before quitting.
    std::size_t next = 0;
    std::function<void()> pressNextKey = [&] {
        if (next == keys.size()) {
            mainQueue.asyncAfter(0.5, [] { QCoreApplication::quit(); });
            return;
        }
        replay::pressKey(keys[next++], desktop, output.textReplacer, orchestrator);
        mainQueue.asyncAfter(options.keyIntervalMs / 1000.0, pressNextKey);
    };
    mainQueue.async(pressNextKey);
    application.exec();
    orchestrator.delegate = nullptr;

    std::cout << desktop.applications.focusedField()->text << "\n"
              << "input source: " << toString(*inputSources.currentLanguage()) << "\n";
    return 0;
}
