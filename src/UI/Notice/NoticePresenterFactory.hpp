#pragma once

#include "UI/Notice/MicroFeedbackPresenter.hpp"

#include <memory>
#include <optional>

namespace orv {

class LocalizedBundle;
class MainQueue;
class SettingsStore;

// The visible area (without menu bar and dock) of the primary screen, else of the first one.
std::optional<NoticeRect> mainScreenVisibleFrame();

// The program's one presenter, drawing its notices in a NoticeWindow. Everything passed in must outlive it.
std::unique_ptr<MicroFeedbackPresenter> makeNoticePresenter(MainQueue& mainQueue, const SettingsStore& settings,
                                                            const LocalizedBundle& texts);

}  // namespace orv
