#include "Support/ManualMainQueue.hpp"
#include "Notice/MicroFeedbackPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

// What the panel was asked to do, kept apart from the panel so that it outlives the presenter.
struct PanelLog {
    std::vector<std::string> steps;
    std::vector<std::function<void()>> fadeCompletions;
    Rect frame;
    int panelsMade = 0;
};

class RecordingPanel final : public NoticePanel {
public:
    explicit RecordingPanel(std::shared_ptr<PanelLog> log) : log_(std::move(log)) {}

    void present(const MicroFeedbackPayload& payload, const Rect& start) override {
        log_->frame = start;
        log_->steps.push_back("present " + payload.title);
    }
    void slideIn(const Rect& target) override {
        log_->frame = target;
        log_->steps.push_back("slide in");
    }
    void fadeOut(const Rect& target, std::function<void()> finished) override {
        log_->frame = target;
        log_->steps.push_back("fade out");
        log_->fadeCompletions.push_back(std::move(finished));
    }
    void orderOut() override { log_->steps.push_back("order out"); }
    Rect frame() const override { return log_->frame; }

private:
    std::shared_ptr<PanelLog> log_;
};

using Steps = std::vector<std::string>;

class NoticePresenterTest : public ::testing::Test {
protected:
    std::unique_ptr<MicroFeedbackPresenter> makePresenter() {
        return std::make_unique<MicroFeedbackPresenter>(MicroFeedbackPresenter::Environment{
            .mainQueue = queue_,
            .settings = [this] { return settings_; },
            .visibleFrame = [this] { return screen_; },
            .makePanel =
                [log = log_] {
                    ++log->panelsMade;
                    return std::make_unique<RecordingPanel>(log);
                },
        });
    }
    // Lets the panel's fade-out run to its end.
    void finishFades() {
        for (auto& finished : std::exchange(log_->fadeCompletions, {})) {
            finished();
        }
    }

    ManualMainQueue queue_;
    NoticeSettings settings_;
    std::optional<Rect> screen_ = Rect{0, 25, 1920, 1055};
    std::shared_ptr<PanelLog> log_ = std::make_shared<PanelLog>();
    std::unique_ptr<MicroFeedbackPresenter> presenter_ = makePresenter();
    const MicroFeedbackPayload first_ = MicroFeedbackPayload::sent("First", std::nullopt, std::nullopt);
    const MicroFeedbackPayload second_ = MicroFeedbackPayload::sent("Second", std::nullopt, std::nullopt);
};

TEST(NoticeFramesTest, TheCardRestsInTheTopRightCornerOfTheVisibleArea) {
    EXPECT_EQ(noticeTargetFrame(Rect{0, 25, 1920, 1055}), (Rect{1558, 47, 340, 74}));
    // A second screen to the left of the first one.
    EXPECT_EQ(noticeTargetFrame(Rect{-1280, 0, 1280, 800}), (Rect{-362, 22, 340, 74}));
    EXPECT_EQ(noticeTargetFrame(std::nullopt), (Rect{1078, 22, 340, 74}));
    EXPECT_EQ(noticeStartFrame(Rect{1078, 22, 340, 74}), (Rect{1078, 30, 340, 74}));
    EXPECT_EQ(noticeExitFrame(Rect{1078, 22, 340, 74}), (Rect{1078, 16, 340, 74}));
}

TEST_F(NoticePresenterTest, ANoticeSlidesInOnTheNextTurnStaysItsDwellAndFadesOut) {
    presenter_->show(first_);
    EXPECT_EQ(log_->steps, (Steps{"present First"}));
    EXPECT_EQ(log_->frame, (Rect{1558, 55, 340, 74}));
    queue_.drain();
    EXPECT_EQ(log_->frame, (Rect{1558, 47, 340, 74}));

    queue_.advance(1.6);
    EXPECT_EQ(log_->steps, (Steps{"present First", "slide in"}));
    queue_.advance(0.06);
    EXPECT_EQ(log_->frame, (Rect{1558, 41, 340, 74}));
    finishFades();
    EXPECT_EQ(log_->steps, (Steps{"present First", "slide in", "fade out", "order out"}));
}

TEST_F(NoticePresenterTest, ALaterNoticeReusesThePanelAndGetsItsOwnFullDwell) {
    presenter_->show(first_);
    queue_.advance(0.5);
    presenter_->show(second_);
    queue_.advance(1.6);
    EXPECT_EQ(log_->steps, (Steps{"present First", "slide in", "present Second", "slide in"}));
    queue_.advance(0.06);
    EXPECT_EQ(log_->steps.back(), "fade out");
    EXPECT_EQ(log_->panelsMade, 1);
}

TEST_F(NoticePresenterTest, AFadeOutOvertakenByANewerNoticeLeavesThatNoticeOnScreen) {
    presenter_->show(first_);
    queue_.advance(1.65);
    presenter_->show(second_);
    finishFades();
    queue_.drain();
    EXPECT_EQ(log_->steps, (Steps{"present First", "slide in", "fade out", "present Second", "slide in"}));
}

TEST_F(NoticePresenterTest, AClosedGateFadesOutTheNoticeOnScreenAndCallsOffItsEntrance) {
    presenter_->show(first_);
    settings_.notificationsEnabled = false;
    presenter_->show(MicroFeedbackPayload::nothingToUndo());
    queue_.drain();
    finishFades();
    EXPECT_EQ(log_->steps, (Steps{"present First", "fade out", "order out"}));
}

TEST_F(NoticePresenterTest, NothingIsMadeOrShownForAClosedGateBeforeTheFirstNotice) {
    presenter_->show(MicroFeedbackPayload::languageSwitched());
    presenter_->hide();
    queue_.advance(2);
    EXPECT_EQ(log_->panelsMade, 0);
    EXPECT_TRUE(log_->steps.empty());
}

TEST_F(NoticePresenterTest, LateStepsOfAPresenterThatIsGoneDoNothing) {
    presenter_->show(first_);
    queue_.drain();
    presenter_->hide();
    presenter_.reset();
    EXPECT_EQ(queue_.pendingCount(), 0U);
    finishFades();
    EXPECT_EQ(log_->steps, (Steps{"present First", "slide in", "fade out"}));
}

}  // namespace
}  // namespace orv
