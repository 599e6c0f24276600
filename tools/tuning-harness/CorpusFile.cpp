#include "tools/tuning-harness/CorpusFile.hpp"

#include "Vocabulary/Layout.hpp"

#include <fstream>
#include <sstream>

namespace orv::tools {
namespace {

constexpr const char* kEntryShape = "raw<TAB>intended<TAB>en|ru<TAB>bundleID";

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

}  // namespace

CorpusReading readCorpusFile(const std::filesystem::path& path) {
    CorpusReading reading;
    const std::string name = path.string();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        reading.problem = name + " is a folder, not a corpus file";
        return reading;
    }
    std::ifstream input(path);
    if (!input) {
        reading.problem = "cannot open " + name;
        return reading;
    }
    std::string line;
    for (std::size_t number = 1; std::getline(input, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.starts_with("#")) {
            continue;
        }
        const std::vector<std::string> fields = splitTabs(line);
        const std::optional<Layout> layout = fields.size() == 4 ? fromString<Layout>(fields[2]) : std::nullopt;
        if (!layout || fields[0].empty()) {
            reading.problem =
                name + ":" + std::to_string(number) + ": expected " + kEntryShape + " with a non-empty raw token";
            reading.entries.clear();
            return reading;
        }
        reading.entries.push_back(
            {fields[0], fields[1].empty() ? std::nullopt : std::optional(fields[1]), *layout, fields[3]});
    }
    if (input.bad()) {
        reading.problem = "cannot read " + name;
        reading.entries.clear();
    } else if (reading.entries.empty()) {
        reading.problem = "no entries in " + name + " (expected lines of " + kEntryShape + ")";
    }
    return reading;
}

}  // namespace orv::tools
