#pragma once

#include "Detection/TuningHarness.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace orv::tools {

struct CorpusReading {
    std::vector<TuningHarness::CorpusEntry> entries;
    // Empty when the corpus was read whole and holds at least one entry.
    std::string problem;
};

// Reads a corpus: one entry a line, raw<TAB>intended<TAB>en|ru<TAB>bundleID; an empty intended means the word
// must be left alone. Empty lines and lines starting with "#" are skipped. The first malformed line, a
// folder, a file that cannot be read and a corpus without entries are problems.
CorpusReading readCorpusFile(const std::filesystem::path& path);

}  // namespace orv::tools
