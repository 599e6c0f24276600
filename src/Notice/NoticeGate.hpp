#pragma once

#include "Notice/MicroFeedbackPayload.hpp"

namespace orv {

class SettingsStore;

// The three settings that decide whether a notice is shown, read afresh for every notice.
struct NoticeSettings {
    bool notificationsEnabled = true;
    bool routineCorrectionNotificationsEnabled = false;
    bool layoutSwitchNotificationsEnabled = false;
};

NoticeSettings noticeSettings(const SettingsStore& settings);

// Notices off silences every notice; otherwise a gate opens unless its own setting is off.
bool isNoticeShown(MicroFeedbackPayload::NotificationGate gate, const NoticeSettings& settings);

}  // namespace orv
