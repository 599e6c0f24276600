// orvelandis-replay [--layout en|ru] [--trace] [--key-interval MS] TEXT
//
// Types TEXT as a person would: each character is the key that gives it on the chosen layout (US or
// Russian). What a key types depends on the input source selected at that moment, so after the engine
// switches the source, the same keys type the other language. The keys go through the real correction
// engine on the real main loop; the text field and the input sources are simulated. Prints the text and
// the input source at the end.

#include "Detection/LayoutConverter.hpp"
#include "Detection/Lexicon.hpp"
#include "Engine/CorrectionOrchestrator.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "ReplayWorld.hpp"
#include "Settings/AppProfilesStore.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsStore.hpp"
#include "Settings/UserTermsStore.hpp"
#include "Stats/CorrectionStatsStore.hpp"
#include "Stats/StatsCalendar.hpp"
#include "Support/MainQueueScheduler.hpp"
#include "Support/Unicode.hpp"

#include <QCoreApplication>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orv;

struct Options {
    Layout layout = Layout::en;
    bool trace = false;
    int keyIntervalMs = 80;
    std::string text;
};

std::optional<Options> parse(const std::vector<std::string>& arguments) {
    Options options;
    bool haveText = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--layout" && i + 1 < arguments.size()) {
            const std::optional<Layout> layout = fromString<Layout>(arguments[++i]);
            if (!layout) {
                return std::nullopt;
            }
            options.layout = *layout;
        } else if (argument == "--key-interval" && i + 1 < arguments.size()) {
            try {
                options.keyIntervalMs = std::stoi(arguments[++i]);
            } catch (const std::exception&) {
                return std::nullopt;
            }
            if (options.keyIntervalMs < 0 || options.keyIntervalMs > 10000) {
                return std::nullopt;
            }
        } else if (!argument.starts_with("--") && !haveText) {
            options.text = argument;
            haveText = true;
        } else {
            return std::nullopt;
        }
    }
    return haveText ? std::optional(options) : std::nullopt;
}

// The character a physical key gives with the current input source. Keys are named by what they give on
// the US layout.
std::string characterOf(const std::string& usKey, InputSourceLanguage source) {
    return source == InputSourceLanguage::russian ? LayoutConverter::convertCharacter(usKey, LayoutDirection::enToRu)
                                                  : usKey;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    constexpr const char* kUsage = "usage: orvelandis-replay [--layout en|ru] [--trace] [--key-interval MS] TEXT\n";
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << kUsage;
        return 0;
    }
    const std::optional<Options> options = parse(arguments);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string text = unicode::nfc(options->text);
    // The physical keys pressed: what each character is on the US layout.
    std::vector<std::string> keys;
    for (const std::string& character : unicode::graphemes(text)) {
        keys.push_back(options->layout == Layout::ru ? LayoutConverter::convertCharacter(character, LayoutDirection::ruToEn)
                                                     : character);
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

    QtMainQueue mainQueue;
    MainQueueScheduler scheduler(mainQueue);
    SystemClock clock;
    BootTimeClock monotonicClock;
    replay::TextFieldReplacer field;
    replay::SimulatedInputSources inputSources(options->layout == Layout::en ? InputSourceLanguage::english
                                                                             : InputSourceLanguage::russian);
    replay::FrontmostTextEditor appRules;
    CorrectionStatsStore statistics(defaults, LocalTimeCalendar::current(), [&clock] { return clock.now(); },
                                    CorrectionStatsStore::kSharedMaxExamples);
    replay::TraceDelegate delegate(statistics, options->trace ? &std::cout : nullptr);
    if (options->trace) {
        field.onReplace = [](const ReplacementPlan& plan, bool replaced) {
            std::cout << "replace \"" << plan.originalWord << "\" with \"" << plan.insertText << "\" "
                      << (plan.preservedSuffix ? "at the boundary" : "before the boundary")
                      << (replaced ? "" : " (not found in the field)") << "\n";
        };
    }

    CorrectionOrchestrator orchestrator(CorrectionOrchestrator::Collaborators{
        appRules, field, inputSources, settings, learned, negative, profiles, terms, statistics, clock, scheduler,
        mainQueue, monotonicClock});
    orchestrator.delegate = &delegate;

    // One key per interval; then time for a last early fix and its answer before quitting.
    std::size_t next = 0;
    std::function<void()> pressNextKey = [&] {
        if (next == keys.size()) {
            mainQueue.asyncAfter(0.5, [] { QCoreApplication::quit(); });
            return;
        }
        const std::string typed = characterOf(keys[next++], *inputSources.currentLanguage());
        field.text += typed;
        if (unicode::isWhiteSpace(*unicode::firstScalar(typed))) {
            orchestrator.handleWordBoundary(typed);
        } else {
            orchestrator.handleCharacterTyped(typed);
        }
        mainQueue.asyncAfter(options->keyIntervalMs / 1000.0, pressNextKey);
    };
    mainQueue.async(pressNextKey);
    application.exec();
    orchestrator.delegate = nullptr;

    std::cout << field.text << "\n"
              << "input source: " << toString(*inputSources.currentLanguage()) << "\n";
    return 0;
}
