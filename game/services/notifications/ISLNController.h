#pragma once

namespace SmartLocalNotificationSystem {

/// The smart local-notification controller, as start-up and the level session use it.
class ISLNController {
public:
    virtual ~ISLNController() = default;
    /// Folds the recorded play sessions into the reference week.
    virtual void Init() = 0;
    /// Schedules the notifications.
    virtual void SendNotifications() = 0;
    virtual void CancelAllNotifications() = 0;
};

}  // namespace SmartLocalNotificationSystem

using SmartLocalNotificationSystem::ISLNController;
