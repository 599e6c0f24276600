#include "FuzzSetup.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"

#include <cstdlib>

// Whatever is stored: every entry read is blocked, and the next write keeps every entry read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orv;
    prepareFuzzing();
    InMemoryUserDefaults defaults;
    defaults.set("negativeCorrectionsJSON", storedBytes(data, size));
    NegativeCorrectionsStore store(defaults, NegativeCorrectionsStore::kSharedMaxEntries);
    const std::vector<NegativeCorrectionEntry> loaded = store.cachedKeys().entries;
    for (const NegativeCorrectionEntry& entry : loaded) {
        if (!store.isBlocked(entry.source, entry.replacement)) {
            std::abort();
        }
    }
    if (loaded.size() >= std::size_t(store.maxEntries())) {
        return 0;
    }
    store.record("added", "фввув", NegativeCorrectionMode::pairOnly, Date::fromTimeIntervalSince1970(1'700'000'000));
    const NegativeCorrectionsStore reread(defaults, NegativeCorrectionsStore::kSharedMaxEntries);
    for (const NegativeCorrectionEntry& entry : loaded) {
        if (!reread.isBlocked(entry.source, entry.replacement)) {
            std::abort();
        }
    }
    return 0;
}
