// orvelandis-replay [--layout en|ru] [--trace] [--key-interval MS] TEXT
//
// Types TEXT as a person would: each character is the key that gives it on the chosen layout (US or
// Russian). What a key types depends on the input source selected at that moment, so after the engine
// switches the source, the same keys type the other language. The keys pass the session's event tap into
// the program's own controller, as a first run with its permissions has it, on the real main loop and
// clocks; the application, its text field, the keyboard and the pasteboard are the simulated desktop's.
// Prints the text and the input source at the end.

#include "Detection/LayoutConverter.hpp"
#include "Platform/Qt/QtMainQueue.hpp"
#include "Support/MainQueueScheduler.hpp"
#include "Support/Unicode.hpp"
#include "tools/replay/ReplayArguments.hpp"
#include "tools/replay/ReplayDesk.hpp"
#include "tools/replay/ReplayTrace.hpp"

#include <QCoreApplication>

#include <chrono>
#include <iostream>
#include <optional>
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
    if (const auto status = answerEarly(arguments.commandLine, "orvelandis-replay", replay::kReplayUsage,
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

    QtMainQueue mainQueue;
    MainQueueScheduler scheduler(mainQueue);
    SystemClock clock;
    BootTimeClock monotonicClock;
    replay::ReplayDesk desk(
        {mainQueue, scheduler, clock, monotonicClock,
         [](TimeInterval seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }},
        options.layout);
    std::optional<replay::ControllerTrace> trace;
    if (options.trace) {
        trace.emplace(
            desk.controller, desk.settings, [&desk] { return desk.russianSelected(); }, std::cout);
    }

    // One key per interval; then time for a last early fix and its answer before quitting.
    std::size_t next = 0;
    std::function<void()> pressNextKey = [&] {
        if (next == keys.size()) {
            mainQueue.asyncAfter(0.5, [] { QCoreApplication::quit(); });
            return;
        }
        desk.press(keys[next++]);
        mainQueue.asyncAfter(options.keyIntervalMs / 1000.0, pressNextKey);
    };
    mainQueue.async(pressNextKey);
    application.exec();
    trace.reset();
    desk.controller.stop();

    std::cout << desk.text() << "\n"
              << "input source: " << (desk.russianSelected() ? "russian" : "english") << "\n";
    return 0;
}
