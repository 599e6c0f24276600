#pragma once

#include "Support/Date.hpp"

#include <string_view>

namespace orv {

// How the engine and the manual fix teach the learned corrections: a fix adds, an undo weakens.
class LearnedCorrectionsWriting {
public:
    virtual ~LearnedCorrectionsWriting() = default;

    // Adds the pair or strengthens it; does nothing while learning is off or when the pair is not learnable.
    virtual void record(std::string_view typed, std::string_view correction, Date at, bool isExplicit) = 0;
    // Counts one recording of the pair back, or forgets it when it was the last; false when it is not stored.
    virtual bool weaken(std::string_view source, std::string_view replacement) = 0;
};

}  // namespace orv
