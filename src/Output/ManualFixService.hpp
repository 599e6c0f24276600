#pragma once

#include "Engine/CorrectionReports.hpp"
#include "Engine/InputSourceSwitching.hpp"
#include "Engine/TextBuffer.hpp"
#include "Engine/AppContextRules.hpp"
#include "Input/LayoutSwitchPolicy.hpp"
#include "Output/ManualFixNoticeShowing.hpp"
#include "Output/TextReplacer.hpp"
#include "Platform/PointerSettings.hpp"
#include "Settings/InterfaceBundle.hpp"
#include "Settings/LearnedCorrectionsReading.hpp"
#include "Settings/LearnedCorrectionsWriting.hpp"
#include "Settings/NegativeCorrectionsStore.hpp"
#include "Settings/SettingsProviding.hpp"
#include "Support/Clock.hpp"
#include "Support/Completion.hpp"
#include "Support/Log.hpp"
#include "Support/MainQueue.hpp"
#include "Support/Task.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace orv {

// The three commands the user gives by hand: fix the last word, fix the selection, undo the last correction.
// It picks the text and the direction, hands the change to the text replacer and settles what follows: the
// outcome, the statistics, what undo can reverse, what is learned or blocked, the input source and the
// notice. Commands run one after another in the order given. Lives as long as the program. Main thread only.
class ManualFixService {
public:
    // The controller, which keeps the state the commands read and change.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void publishOutcome(ReplacementOutcome outcome) = 0;
        // The word the modifier-tap handler remembered at the first tap.
        virtual std::optional<LayoutSwitchPolicy::BufferedCandidate> bufferedCandidate() const = 0;
        virtual void clearReversibleCorrection() = 0;
        virtual void discardBufferedCandidate() = 0;
        // Counted in the statistics as a manual correction.
        virtual void recordManualCorrection(std::string_view original, std::string_view replacement) = 0;
        virtual void setReversibleCorrection(const CorrectionSnapshot& snapshot) = 0;
        // Automatic corrections set it too, so undo reverses whichever came last.
        virtual std::optional<CorrectionSnapshot> reversibleCorrection() const = 0;
    };

    struct Collaborators {
        // The controller's buffer of recently typed characters.
        TextBuffer& buffer;
        // Only which application is in front.
        const AppContextRules& appRules;
        TextReplacer& replacer;
        InputSourceSwitching& inputSources;
        const SettingsProviding& settings;
        LearnedCorrectionsReading& learnedReading;
        LearnedCorrectionsWriting& learnedWriting;
        NegativeCorrectionsProviding& negativeCorrections;
        ManualFixNoticeShowing& notices;
        // The interface language's texts, for the notice of an undo.
        const LocalizedBundle& texts;
        // The double-click interval bounds how old a remembered word may be.
        const PointerSettings& pointerSettings;
        const ClockProtocol& clock;
        MainQueue& mainQueue;
    };

    // The logger is the controller's, of category "runtime".
    ManualFixService(Log logger, Collaborators collaborators);
    ManualFixService(const ManualFixService&) = delete;
    ManualFixService& operator=(const ManualFixService&) = delete;

    // Not owned; the owner outlives the service or clears the delegate first.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    // `backup`: a double tap of the modifier key, which may fall back on the word remembered at the first tap
    // and always teaches the learned corrections.
    Task<void> fixLastWord(bool backup);
    Task<void> fixSelection();
    // `sourceWide` blocks every correction of the typed word, not just this pair.
    Task<void> undoLast(bool sourceWide);

private:
    using Turn = std::shared_ptr<Completion<bool>>;
    using Command = std::function<Task<void>()>;

    Task<void> runInOrder(Command command);
    static Task<void> runTurn(std::weak_ptr<const bool> alive, Turn predecessor, Turn done, Command command,
                              Completion<bool> finished);

    Task<void> fixLastWordSteps(bool backup);
    Task<ReplacementResult> replaceWord(LayoutSwitchPolicy::BufferedCandidate candidate);
    Task<void> fixSelectionSteps();
    Task<void> undoLastSteps(bool sourceWide);

    std::optional<LayoutSwitchPolicy::BufferedCandidate> chooseWord(bool backup, Date now) const;
    void publish(ReplacementOutcome outcome);
    void showNotice(const MicroFeedbackPayload& payload);
    void showFixNotice(const ReplacementResult& result, std::string_view learnedTitle, std::string_view plainTitle);

    Delegate* delegate_ = nullptr;
    const Log logger_;
    Collaborators collaborators_;
    Turn lastOperation_;
    // A command queued behind others finds this expired once the service is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace orv
