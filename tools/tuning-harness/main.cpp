// tuning-harness [--trigger T] [--sensitivity S] [--floor F] CORPUS
//
// Runs the word classifier over a labelled corpus, as a first run of the program would have it (built-in
// word lists, signals and converter; nothing learned or blocked), and prints one report line. --help
// describes the options and the corpus lines.

#include "Support/CommandLine.hpp"
#include "tools/tuning-harness/CorpusFile.hpp"
#include "tools/tuning-harness/HarnessArguments.hpp"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    using namespace orv::tools;
    const HarnessArguments arguments = readHarnessArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto status = answerEarly(arguments.commandLine, "tuning-harness", kHarnessUsage, std::cout, std::cerr)) {
        return *status;
    }
    const HarnessOptions& options = arguments.options;
    const CorpusReading corpus = readCorpusFile(options.corpusPath);
    if (!corpus.problem.empty()) {
        std::cerr << "tuning-harness: " << corpus.problem << "\n";
        return EXIT_FAILURE;
    }
    const orv::TuningHarness harness{orv::WordClassifier(orv::makeBuiltInClassifierContext(options.sensitivity))};
    const orv::TuningHarness::Report report =
        harness.run(corpus.entries, options.trigger, options.sensitivity, options.floor);
    std::cout << report.description() << "\n";
    return EXIT_SUCCESS;
}
