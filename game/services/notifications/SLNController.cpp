#include "game/services/notifications/SLNController.h"

#include "engine/services/LocalNotifications.h"

namespace SmartLocalNotificationSystem {

void SLNController::Init() {}

void SLNController::SendNotifications() {}

void SLNController::CancelAllNotifications() { engine::LocalNotificationsStandIn::Get().CancelAllScheduledNotifications(); }

}  // namespace SmartLocalNotificationSystem
