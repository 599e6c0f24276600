#pragma once

#include "Settings/LearnedCorrectionsWriting.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"

#include <functional>
#include <string_view>

namespace orv {

// The user's learned and blocked pairs as the manual commands write them: a new pair holds what was typed, so
// none is written while the field typed in may be a password field nobody can recognise. Reading, and weakening
// a pair already kept, go through.
class ManualCorrectionMemory final : public LearnedCorrectionsWriting, public NegativeCorrectionsProviding {
public:
    struct Stores {
        LearnedCorrectionsWriting& learned;
        NegativeCorrectionsProviding& blocked;
    };

    // The stores outlive these.
    ManualCorrectionMemory(Stores stores, std::function<bool()> mayKeepTypedText)
        : stores_(stores), mayKeepTypedText_(std::move(mayKeepTypedText)) {}

    void record(std::string_view typed, std::string_view correction, Date at, bool isExplicit) override {
        if (mayKeepTypedText_()) {
            stores_.learned.record(typed, correction, at, isExplicit);
        }
    }
    bool weaken(std::string_view source, std::string_view replacement) override {
        return stores_.learned.weaken(source, replacement);
    }
    void record(std::string_view source, std::string_view replacement, NegativeCorrectionMode mode, Date at) override {
        if (mayKeepTypedText_()) {
            stores_.blocked.record(source, replacement, mode, at);
        }
    }
    const CachedKeys& cachedKeys() const override { return stores_.blocked.cachedKeys(); }

private:
    Stores stores_;
    std::function<bool()> mayKeepTypedText_;
};

}  // namespace orv
