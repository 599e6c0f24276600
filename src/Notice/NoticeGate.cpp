#include "Notice/NoticeGate.hpp"

#include "Settings/SettingsStore.hpp"

namespace orv {

NoticeSettings noticeSettings(const SettingsStore& settings) {
    return {.notificationsEnabled = settings.notificationsEnabled(),
            .routineCorrectionNotificationsEnabled = settings.routineCorrectionNotificationsEnabled(),
            .layoutSwitchNotificationsEnabled = settings.layoutSwitchNotificationsEnabled()};
}

bool isNoticeShown(MicroFeedbackPayload::NotificationGate gate, const NoticeSettings& settings) {
    if (!settings.notificationsEnabled) {
        return false;
    }
    switch (gate) {
        case MicroFeedbackPayload::NotificationGate::always: return true;
        case MicroFeedbackPayload::NotificationGate::routineCorrection:
            return settings.routineCorrectionNotificationsEnabled;
        case MicroFeedbackPayload::NotificationGate::layoutSwitch: return settings.layoutSwitchNotificationsEnabled;
    }
    return false;
}

}  // namespace orv
