#pragma once

#include "Platform/Pasteboard.hpp"
#include "Platform/Sim/SimPasteboardState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The program's view of the simulated general pasteboard. As on the system, taking the pasteboard over with a
// clear moves the change count on and the write that follows does not move it again. Records every clear
// and write, and refuses writes while told to.
class SimPasteboard final : public Pasteboard {
public:
    struct Call {
        enum class Kind { clear, write };
        Kind kind;
        std::vector<PasteboardItem> items;  // as given to a write
        friend bool operator==(const Call&, const Call&) = default;
    };

    explicit SimPasteboard(SimPasteboardState& state) : state_(state) {}

    const std::vector<Call>& calls() const { return calls_; }
    // How often every item's data was read, as a snapshot does.
    int itemReads() const { return itemReads_; }
    void setRefusesWrites(bool refuses) { refusesWrites_ = refuses; }
    void setForeignContentDelay(TimeInterval delay) { foreignContentDelay_ = delay; }
    // Another application's copy reads as kept in part, as a reader that fetches only some types has it.
    void setKeepsOthersInPart(bool inPart) { keepsOthersInPart_ = inPart; }

    std::int64_t changeCount() const override { return state_.changeCount; }
    TimeInterval foreignContentDelay() const override { return foreignContentDelay_; }
    std::vector<PasteboardItem> items() const override {
        ++itemReads_;
        return state_.items;
    }
    std::optional<std::string> string() const override { return state_.plainText(); }
    bool givesBackWhole() const override { return !keepsOthersInPart_ || state_.changeCount == ownChangeCount_; }
    std::int64_t clearContents() override;
    bool writeItems(const std::vector<PasteboardItem>& items) override;

private:
    SimPasteboardState& state_;
    std::vector<Call> calls_;
    mutable int itemReads_ = 0;
    bool refusesWrites_ = false;
    TimeInterval foreignContentDelay_ = 0;
    bool keepsOthersInPart_ = false;
    // The change count the program's own last clear or write left.
    std::int64_t ownChangeCount_ = -1;
};

}  // namespace orv
