#include "Detection/Lexicon.hpp"

#include "Support/Unicode.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace orv {
namespace {

// English lists in the order known-English tests them; the brands are compared lowercased on their own.
constexpr std::array kEnglishSetsBeforeBrands = {
    WordList::englishCommonWords, WordList::acronyms,        WordList::englishBusinessWords,
    WordList::developerTools,     WordList::developerJargon, WordList::englishSlang,
};

constexpr std::array kEnglishLists = {
    WordList::englishCommonWords, WordList::acronyms,     WordList::englishBusinessWords, WordList::developerTools,
    WordList::developerJargon,    WordList::englishSlang, WordList::mixedCaseBrands,      WordList::englishWords,
};

constexpr std::array kRussianLists = {
    WordList::russianCommonWords, WordList::russianWords, WordList::russianBusinessWords,
    WordList::russianColloquialWords, WordList::russianDeveloperSlang,
};

constexpr std::string_view kSmallYo = "\u0451";
constexpr std::string_view kSmallIe = "\u0435";

Lexicon::UserTerms& installedUserTerms() {
    static Lexicon::UserTerms terms;
    return terms;
}

const std::array<Lexicon::WordSet, Lexicon::kListCount>& allSets() {
    static const std::array<Lexicon::WordSet, Lexicon::kListCount> sets = Lexicon::buildWordSets();
    return sets;
}

// The ё-folded companion of each Russian set, in the order of kRussianLists.
const std::array<Lexicon::WordSet, kRussianLists.size()>& foldedRussianSets() {
    static const std::array<Lexicon::WordSet, kRussianLists.size()> sets = [] {
        std::array<Lexicon::WordSet, kRussianLists.size()> built;
        for (std::size_t index = 0; index < kRussianLists.size(); ++index) {
            const Lexicon::WordSet& source = Lexicon::words(kRussianLists[index]);
            built[index].reserve(source.size());
            for (const std::string& entry : source) {
                built[index].insert(Lexicon::foldYo(entry));
            }
        }
        return built;
    }();
    return sets;
}

const std::vector<std::string>& lowercasedBrands() {
    static const std::vector<std::string> brands = [] {
        std::vector<std::string> lowered;
        for (const std::string_view brand : wordListEntries(WordList::mixedCaseBrands)) {
            lowered.push_back(unicode::lowercased(brand));
        }
        return lowered;
    }();
    return brands;
}

template <std::size_t N>
Lexicon::SortedIndex buildIndex(const std::array<WordList, N>& lists, bool foldYo) {
    Lexicon::SortedIndex index;
    for (const WordList list : lists) {
        for (const std::string_view entry : wordListEntries(list)) {
            std::string lowered = unicode::lowercased(entry);
            index.push_back(foldYo ? Lexicon::foldYo(lowered) : std::move(lowered));
        }
    }
    std::sort(index.begin(), index.end());
    index.erase(std::unique(index.begin(), index.end()), index.end());
    return index;
}

std::size_t lowerBound(std::string_view key, const Lexicon::SortedIndex& index) {
    return static_cast<std::size_t>(
        std::lower_bound(index.begin(), index.end(), key, [](const std::string& entry, std::string_view wanted) {
            return std::string_view(entry) < wanted;
        }) -
        index.begin());
}

}  // namespace

std::array<Lexicon::WordSet, Lexicon::kListCount> Lexicon::buildWordSets() {
    std::array<WordSet, kListCount> built;
    for (std::size_t index = 0; index < kListCount; ++index) {
        const auto entries = wordListEntries(static_cast<WordList>(index));
        built[index].reserve(entries.size());
        built[index].insert(entries.begin(), entries.end());
    }
    return built;
}

Lexicon::SortedIndex Lexicon::buildEnglishPrefixIndex() { return buildIndex(kEnglishLists, false); }

Lexicon::SortedIndex Lexicon::buildRussianPrefixIndex() { return buildIndex(kRussianLists, true); }

void Lexicon::installUserTerms(UserTerms terms) {
    installedUserTerms() = std::move(terms);
}

const Lexicon::WordSet& Lexicon::words(WordList list) { return allSets().at(static_cast<std::size_t>(list)); }

bool Lexicon::containsWord(std::string_view word) {
    const std::string lowered = unicode::lowercased(word);
    for (const WordList list : kEnglishSetsBeforeBrands) {
        if (words(list).contains(lowered)) {
            return true;
        }
    }
    const auto& brands = lowercasedBrands();
    if (std::find(brands.begin(), brands.end(), lowered) != brands.end()) {
        return true;
    }
    const UserTerms& userTerms = installedUserTerms();
    return words(WordList::englishWords).contains(lowered) || (userTerms && userTerms(lowered));
}

KnownLanguages Lexicon::knownLanguages(std::string_view word) {
    KnownLanguages known;
    known.english = containsWord(word);
    const std::string lowered = unicode::lowercased(word);
    const std::string folded = foldYo(lowered);
    const auto& foldedSets = foldedRussianSets();
    for (std::size_t index = 0; index < kRussianLists.size(); ++index) {
        if (words(kRussianLists[index]).contains(lowered) || foldedSets[index].contains(folded)) {
            known.russian = true;
            break;
        }
    }
    return known;
}

std::string Lexicon::foldYo(std::string_view word) {
    std::string folded(word);
    // ё and е are both two bytes in UTF-8, so the replacement is in place.
    for (std::size_t at = folded.find(kSmallYo); at != std::string::npos; at = folded.find(kSmallYo, at)) {
        folded.replace(at, kSmallYo.size(), kSmallIe);
    }
    return folded;
}

const Lexicon::SortedIndex& Lexicon::englishPrefixIndex() {
    static const SortedIndex index = buildEnglishPrefixIndex();
    return index;
}

const Lexicon::SortedIndex& Lexicon::russianPrefixIndex() {
    static const SortedIndex index = buildRussianPrefixIndex();
    return index;
}

bool Lexicon::sortedContains(std::string_view word, const SortedIndex& index) {
    const std::size_t at = lowerBound(word, index);
    return at < index.size() && index[at] == word;
}

std::size_t Lexicon::completionCount(std::string_view prefix, std::size_t limit, const SortedIndex& index) {
    if (prefix.empty() || limit == 0) {
        return 0;
    }
    std::size_t count = 0;
    for (std::size_t at = lowerBound(prefix, index); at < index.size() && index[at].starts_with(prefix); ++at) {
        if (index[at].size() > prefix.size() && ++count >= limit) {
            break;
        }
    }
    return count;
}

bool Lexicon::hasCompletion(std::string_view prefix, const SortedIndex& index) {
    if (prefix.empty()) {
        return false;
    }
    const std::size_t at = lowerBound(prefix, index);
    return at < index.size() && index[at].starts_with(prefix);
}

}  // namespace orv
