// tuning-harness CORPUS [--trigger T] [--sensitivity S] [--floor F]
//
// Runs the word classifier over a labelled corpus, as a first run of the program would have it (built-in
// word lists, signals and converter; nothing learned or blocked), and prints one report line.
// Corpus lines: raw<TAB>intended<TAB>inputLayout<TAB>bundleID; intended empty = leave the token alone;
// inputLayout "en" or "ru"; lines starting with "#" and empty lines are skipped.

#include "Detection/TuningHarness.hpp"
#include "Vocabulary/Layout.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using orv::TuningHarness;
using orv::TriggerDecision::SensitivityFloor;

struct Options {
    std::string corpusPath;
    orv::TriggerSource trigger = orv::TriggerSource::boundary;
    orv::SensitivityMode sensitivity = orv::SensitivityMode::accurate;
    std::optional<SensitivityFloor> floor;
};

int usage(const std::string& problem) {
    std::cerr << "tuning-harness: " << problem << "\n"
              << "usage: tuning-harness CORPUS [--trigger boundary|preBoundary|manualDoubleTap|prefixCompletion]\n"
              << "                             [--sensitivity accurate|aggressive]\n"
              << "                             [--floor none|off|accurate|aggressive]\n";
    return 2;
}

template <class Value>
std::optional<Value> choose(const std::map<std::string, Value>& choices, const std::string& name) {
    const auto found = choices.find(name);
    return found == choices.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& problem) {
    const std::map<std::string, orv::TriggerSource> triggers = {
        {"boundary", orv::TriggerSource::boundary},
        {"preBoundary", orv::TriggerSource::preBoundary},
        {"manualDoubleTap", orv::TriggerSource::manualDoubleTap},
        {"prefixCompletion", orv::TriggerSource::prefixCompletion},
    };
    const std::map<std::string, orv::SensitivityMode> sensitivities = {
        {"accurate", orv::SensitivityMode::accurate},
        {"aggressive", orv::SensitivityMode::aggressive},
    };
    const std::map<std::string, std::optional<SensitivityFloor>> floors = {
        {"none", std::nullopt},
        {"off", SensitivityFloor::off()},
        {"accurate", SensitivityFloor::capped(orv::SensitivityMode::accurate)},
        {"aggressive", SensitivityFloor::capped(orv::SensitivityMode::aggressive)},
    };
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!argument.starts_with("--")) {
            if (!options.corpusPath.empty()) {
                problem = "more than one corpus given";
                return std::nullopt;
            }
            options.corpusPath = argument;
            continue;
        }
        if (i + 1 >= argc) {
            problem = argument + " needs a value";
            return std::nullopt;
        }
        const std::string value = argv[++i];
        bool known = false;
        if (argument == "--trigger") {
            const auto trigger = choose(triggers, value);
            known = trigger.has_value();
            options.trigger = trigger.value_or(options.trigger);
        } else if (argument == "--sensitivity") {
            const auto sensitivity = choose(sensitivities, value);
            known = sensitivity.has_value();
            options.sensitivity = sensitivity.value_or(options.sensitivity);
        } else if (argument == "--floor") {
            const auto floor = choose(floors, value);
            known = floor.has_value();
            options.floor = floor.value_or(std::nullopt);
        } else {
            problem = "unknown option " + argument;
            return std::nullopt;
        }
        if (!known) {
            problem = "unknown value " + value + " for " + argument;
            return std::nullopt;
        }
    }
    if (options.corpusPath.empty()) {
        problem = "no corpus given";
        return std::nullopt;
    }
    return options;
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == '\t') {
        fields.emplace_back();
    }
    return fields;
}

// The corpus entries, or none after reporting the first malformed line.
std::optional<std::vector<TuningHarness::CorpusEntry>> readCorpus(std::istream& input, const std::string& path) {
    std::vector<TuningHarness::CorpusEntry> corpus;
    std::string line;
    for (std::size_t number = 1; std::getline(input, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.starts_with("#")) {
            continue;
        }
        const std::vector<std::string> fields = splitTabs(line);
        const std::optional<orv::Layout> layout =
            fields.size() == 4 ? orv::fromString<orv::Layout>(fields[2]) : std::nullopt;
        if (!layout || fields[0].empty()) {
            std::cerr << path << ":" << number
                      << ": expected raw<TAB>intended<TAB>en|ru<TAB>bundleID with a non-empty raw token\n";
            return std::nullopt;
        }
        corpus.push_back({fields[0], fields[1].empty() ? std::nullopt : std::optional(fields[1]), *layout, fields[3]});
    }
    return corpus;
}

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<Options> options = parseOptions(argc, argv, problem);
    if (!options) {
        return usage(problem);
    }
    std::ifstream file(options->corpusPath);
    if (!file) {
        std::cerr << "tuning-harness: cannot open " << options->corpusPath << "\n";
        return 1;
    }
    const auto corpus = readCorpus(file, options->corpusPath);
    if (!corpus) {
        return 1;
    }
    const TuningHarness harness{orv::WordClassifier(orv::makeBuiltInClassifierContext(options->sensitivity))};
    const TuningHarness::Report report = harness.run(*corpus, options->trigger, options->sensitivity, options->floor);
    std::cout << report.description() << "\n";
    return 0;
}
