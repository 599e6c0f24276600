#include "App/Desktop/DesktopApplication.hpp"
#include "Platform/Foundation/InMemoryUserDefaults.hpp"
#include "Platform/Qt/QtMainQueue.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace orv;

QApplication& offscreenApplication() {
    static int argc = 1;
    static char name[] = "app_start_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// From nothing to the keyboard tap installed: the stores, the simulated desktop, the controller and the
// delegate's whole start-up, on a first run that has its permissions; then the stop sequence.
void startToTapInstalled(benchmark::State& state) {
    offscreenApplication();
    QtMainQueue mainQueue;
    for (auto _ : state) {
        InMemoryUserDefaults defaults;
        defaults.set("hasOnboarded", PropertyListValue(true));
        DesktopApplication program(mainQueue, defaults, DesktopApplication::UserFiles::leftAlone);
        program.permissions().grantBoth();
        program.launch();
        if (!program.controller().isMonitorRunning.get()) {
            state.SkipWithError("the tap was not installed");
            return;
        }
        state.PauseTiming();
        program.terminate();
        state.ResumeTiming();
    }
}
BENCHMARK(startToTapInstalled)->Unit(benchmark::kMillisecond);

}  // namespace
