#include "Detection/LayoutConverter.hpp"
#include "FuzzSetup.hpp"
#include "Settings/LearnedCorrectionsStore.hpp"

#include <cstdlib>

// Whatever is stored: one pair per key, every count at least 1, and the next write keeps every pair read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orv;
    prepareFuzzing();
    InMemoryUserDefaults defaults;
    defaults.set("learnedCorrectionsJSON", storedBytes(data, size));
    LearnedCorrectionsStore store(defaults, LearnedCorrectionsStore::kSharedMaxEntries);
    const std::vector<LearnedCorrectionEntry> loaded = store.cachedState().entries;
    if (store.cachedState().index.size() != loaded.size()) {
        std::abort();
    }
    for (const LearnedCorrectionEntry& entry : loaded) {
        if (entry.count < 1) {
            std::abort();
        }
    }
    if (loaded.size() >= std::size_t(store.maxEntries())) {
        return 0;
    }
    store.record("added", "фввув", Date::fromTimeIntervalSince1970(1'700'000'000), true);
    const LearnedCorrectionsStore reread(defaults, LearnedCorrectionsStore::kSharedMaxEntries);
    for (const LearnedCorrectionEntry& entry : loaded) {
        if (!reread.cachedState().index.contains(LayoutConverter::unshiftedKey(entry.source))) {
            std::abort();
        }
    }
    return 0;
}
