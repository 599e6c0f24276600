#pragma once

#include "Vocabulary/Layout.hpp"
#include "Support/CommandLine.hpp"

#include <string>
#include <vector>

namespace orv::replay {

// A quick typist's pace, slow enough for the fixes made while a word is still being typed.
inline constexpr int kDefaultKeyIntervalMs = 80;
inline constexpr int kLongestKeyIntervalMs = 10000;

struct ReplayOptions {
    Layout layout = Layout::en;
    bool trace = false;
    int keyIntervalMs = kDefaultKeyIntervalMs;
    std::string text;
};

struct ReplayArguments {
    CommandLine commandLine;
    ReplayOptions options;
};

extern const std::string_view kReplayUsage;

ReplayArguments readReplayArguments(const std::vector<std::string>& arguments);

}  // namespace orv::replay
