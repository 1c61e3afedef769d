#pragma once
// The local-notification controller. Start-up creates it, folds the play sessions and sends the
// notifications; the reference week and the scheduling arrive with the notification system.
#include "game/services/notifications/ISLNController.h"

namespace SmartLocalNotificationSystem {

class SLNController : public ISLNController {
public:
    void Init() override;
    void SendNotifications() override;
    void CancelAllNotifications() override;
};

}  // namespace SmartLocalNotificationSystem
