#pragma once

#include <span>
#include <string_view>

namespace orv {

// The curated word lists compiled into the program. Each list is a text file in Detection/WordLists/
// named after its case: UTF-8, one entry per line.
enum class WordList {
    englishCommonWords,
    russianCommonWords,
    russianWords,
    englishWords,
    acronyms,
    englishBusinessWords,
    developerTools,
    developerJargon,
    mixedCaseBrands,
    russianColloquialWords,
    russianDeveloperSlang,
    russianBusinessWords,
    englishSlang,
};

// The entries of a compiled-in list in file order; built once, thread-safe, valid for the process.
std::span<const std::string_view> wordListEntries(WordList list);

}  // namespace orv
