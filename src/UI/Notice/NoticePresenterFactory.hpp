#pragma once

#include "Notice/MicroFeedbackPresenter.hpp"

#include <memory>

namespace orv {

class LocalizedBundle;
class MainQueue;
class SettingsStore;

// The program's one presenter, drawing its notices in a NoticeWindow. Everything passed in must outlive it.
std::unique_ptr<MicroFeedbackPresenter> makeNoticePresenter(MainQueue& mainQueue, const SettingsStore& settings,
                                                            const LocalizedBundle& texts);

}  // namespace orv
