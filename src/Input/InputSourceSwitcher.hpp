#pragma once

#include "Engine/InputSourceSwitching.hpp"
#include "Input/InputSourceChangeSuppression.hpp"
#include "Platform/InputSources.hpp"
#include "Support/Clock.hpp"
#include "Support/Log.hpp"
#include "Support/Scheduler.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

// Switches the keyboard to the English or Russian input source the user has enabled, checks a moment later
// that the switch took and re-selects once if it did not. Every switch it makes is recorded in the change
// suppression before the system's notification can arrive. A switch asked for unless the user typed on is
// re-selected the same way, so that the retry cannot land inside a word either. Main thread only.
class InputSourceSwitcher final : public InputSourceSwitching {
public:
    static constexpr TimeInterval kVerificationDelay = 0.06;

    InputSourceSwitcher(InputSources& inputSources, Scheduler& scheduler, const ClockProtocol& clock,
                        InputSourceChangeSuppression& changeSuppression);
    ~InputSourceSwitcher() override;
    InputSourceSwitcher(const InputSourceSwitcher&) = delete;
    InputSourceSwitcher& operator=(const InputSourceSwitcher&) = delete;

    void select(LayoutDirection direction) override;
    bool selectUnlessTypedOn(LayoutDirection direction) override;
    void toggle() override;
    std::optional<InputSourceLanguage> currentLanguage() const override;

    // Gives up a pending verification, so that it does not undo a switch the user made meanwhile.
    void cancelPendingVerification();

    // By identifier first, then by the languages the source lists; one listing Russian counts as Russian.
    static std::optional<InputSourceLanguage> language(const KeyboardInputSource& source);
    // The source to select for the language: the most preferred identifier that is enabled, else the first
    // enabled source of the language.
    static std::optional<KeyboardInputSource> inputSource(InputSourceLanguage language,
                                                          const std::vector<KeyboardInputSource>& enabled);

private:
    enum class Order { any, unlessTypedOn };

    // True when the target is current afterwards as far as the system says, also when it already was; a
    // change it asked for is expected in the change suppression.
    bool performSelection(InputSourceLanguage target, Order order);
    void scheduleVerification(InputSourceLanguage target, Order order);
    void verifySelection(InputSourceLanguage target, Order order, std::uint64_t generation);

    const Log logger_;
    InputSources& inputSources_;
    Scheduler& scheduler_;
    const ClockProtocol& clock_;
    InputSourceChangeSuppression& changeSuppression_;
    std::uint64_t selectionGeneration_ = 0;
    std::shared_ptr<Cancellable> pendingVerification_;
    // A verification that runs after the switcher is gone finds this expired.
    std::shared_ptr<char> liveness_ = std::make_shared<char>();
};

}  // namespace orv
