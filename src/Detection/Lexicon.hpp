#pragma once

#include "Detection/WordListData.hpp"
#include "Support/StringSet.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct KnownLanguages {
    bool english = false;
    bool russian = false;

    bool operator==(const KnownLanguages&) const = default;
};

// The built-in dictionary: the curated word lists and the questions asked of them. The lists, their ё-folded
// companions and the two prefix indexes are built on first use and read-only afterwards. The user's own
// terms count as known English once their owner installs them.
class Lexicon {
public:
    using WordSet = StringSet;
    using SortedIndex = std::vector<std::string>;
    // Whether a lowercased word is one of the user's own terms.
    using UserTerms = std::function<bool(std::string_view lowered)>;

    static constexpr std::size_t kListCount = 13;

    // One of the thirteen lists as a set, entries exactly as written.
    static const WordSet& words(WordList list);

    // Installed by whoever owns the user's terms, on the main thread before lookups run; an empty function
    // takes them away. Until then the word lists answer alone, so that a lookup never opens the user's
    // defaults and the tools judge the same way on every machine.
    static void installUserTerms(UserTerms terms);

    // Known English: the lowercased word is in an English list or among the installed user's terms.
    static bool containsWord(std::string_view word);
    static KnownLanguages knownLanguages(std::string_view word);

    // Every ё replaced by е (only the lowercase letter: the lists are lowercase).
    static std::string foldYo(std::string_view word);

    // Every English entry lowercased, and every Russian entry lowercased and ё-folded, each without repeats
    // and sorted by scalar value (the byte order of UTF-8).
    static const SortedIndex& englishPrefixIndex();
    static const SortedIndex& russianPrefixIndex();

    // The work behind the first use of words() and of the two indexes; exposed so that it can be timed.
    static std::array<WordSet, kListCount> buildWordSets();
    static SortedIndex buildEnglishPrefixIndex();
    static SortedIndex buildRussianPrefixIndex();

    static bool sortedContains(std::string_view word, const SortedIndex& index);
    // How many entries start with the prefix and are longer than it, counting no further than the limit.
    static std::size_t completionCount(std::string_view prefix, std::size_t limit, const SortedIndex& index);
    // Whether some entry starts with the prefix; an entry equal to it counts.
    static bool hasCompletion(std::string_view prefix, const SortedIndex& index);
};

}  // namespace orv
