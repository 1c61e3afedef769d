#pragma once
// The smart local-notification controller, as start-up, the level session and the sender use it.
#include <optional>
#include <string>

#include "game/services/notifications/SLNSettings.h"
#include "game/services/notifications/SLNTimeService.h"

namespace ValueVariator {
class ValueVariator;
}

namespace SmartLocalNotificationSystem {

class ISLNController {
public:
    virtual ~ISLNController() = default;
    /// The start of the best session of the date's weekday on the date; 19:00 without one.
    virtual DateTime GetOptimalTimeForPush(DateTime dateTime) = 0;
    /// A filled notification of that kind; nothing (logged) before Init.
    virtual std::optional<Notification> GetNotification(NotificationType notificationType) = 0;
    virtual std::string GetTranslate(const std::string& term) = 0;
    /// Replaces the scheduled notifications by a fresh set; nothing before Init.
    virtual void SendNotifications() = 0;
    /// Null before Init.
    virtual ::ValueVariator::ValueVariator* ValueVariator() = 0;
    /// Reads the settings, builds the variant chooser, folds the play sessions, listens to pauses.
    virtual void Init() = 0;
    /// Cancels every scheduled notification and removes the shown ones.
    virtual void CancelAllNotifications() = 0;
    virtual const SLNSettings& NotificationSettings() const = 0;
    virtual void SetNotificationSettings(const SLNSettings& settings) = 0;
};

}  // namespace SmartLocalNotificationSystem

using SmartLocalNotificationSystem::ISLNController;
