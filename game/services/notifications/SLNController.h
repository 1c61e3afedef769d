#pragma once
// The smart local-notification controller: records the play sessions, folds them into the
// reference week at start-up, and schedules the retention notifications at the player's usual
// hour whenever the application goes to the background; it cancels them when it returns.
#include <memory>

#include "engine/core/Event.h"
#include "game/services/notifications/ISLNController.h"
#include "game/services/notifications/LocalNotificationsSender.h"
#include "game/services/notifications/SLNSessionTimer.h"
#include "game/services/notifications/ValueVariator.h"

namespace SmartLocalNotificationSystem {

class SLNController : public ISLNController {
public:
    /// Makes the sender and starts recording this run's session.
    SLNController();
    ~SLNController() override;

    DateTime GetOptimalTimeForPush(DateTime dateTime) override;
    std::optional<Notification> GetNotification(NotificationType notificationType) override;
    std::string GetTranslate(const std::string& term) override;
    void SendNotifications() override;
    ::ValueVariator::ValueVariator* ValueVariator() override { return valueVariator_.get(); }
    void Init() override;
    void CancelAllNotifications() override;
    const SLNSettings& NotificationSettings() const override { return settings_; }
    void SetNotificationSettings(const SLNSettings& settings) override { settings_ = settings; }

    /// Local seconds at which `type` fires, whole seconds; the optimal time of today for kinds
    /// without a delay of their own.
    double GetBestNotificationTime(NotificationType type);
    bool inited() const { return inited_; }
    const SLNSessionTimer& sessionRecorder() const { return *notificationTime_; }

private:
    void CheckStoredSessionAndUpdateDaysReferences();
    void UpdateReferenceOfTheDay(DateTime date);
    void ClearSessionsByDate(DateTime date);
    std::string GetNotificationText(NotificationType type, const std::string& textType, int variant);
    void OnApplicationPaused(bool pause);
    void OnApplicationFocused(bool focus);
    void SetInBackground(bool background);

    std::unique_ptr<LocalNotificationsSender> localNotificationSender_;
    std::unique_ptr<SLNSessionTimer> notificationTime_;
    std::unique_ptr<::ValueVariator::ValueVariator> valueVariator_;
    SLNSettings settings_;
    bool inited_ = false;
    // Pause and focus loss both send the application to the background; only the first moves in
    // either direction schedule or cancel.
    bool paused_ = false;
    bool unfocused_ = false;
    bool inBackground_ = false;
    engine::EventToken pauseToken_ = 0;
    engine::EventToken focusToken_ = 0;
};

}  // namespace SmartLocalNotificationSystem
