#pragma once
// Hands the notification set to the operating system: asks once for the permission, registers
// the channel, cancels what was scheduled and schedules the day and hour notifications.
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/services/notifications/SLNSettings.h"

namespace SmartLocalNotificationSystem {

class ISLNController;

class ILocalNotificationSender {
public:
    virtual ~ILocalNotificationSender() = default;
    virtual void SetupAndSend() = 0;
    virtual void SetupALLNotifications() = 0;
    virtual void CancelAllNotifications() = 0;
};

}  // namespace SmartLocalNotificationSystem

class LocalNotificationsSender : public SmartLocalNotificationSystem::ILocalNotificationSender {
public:
    static constexpr const char* kPermissionKey = "RequestNotificationPermission";
    static constexpr const char* kChannelId = "channel_id";

    /// The data each notification carries: {"notificationType":<int>,"textVariant":<int>}.
    struct PushIntentData {
        SmartLocalNotificationSystem::NotificationType notificationType = SmartLocalNotificationSystem::NotificationType::none;
        int textVariant = -1;
        std::string ToJSON() const;
        /// Nothing (logged) for a text that is not such an object or names no kind.
        static std::optional<PushIntentData> FromJSON(const std::string& json);
    };

    explicit LocalNotificationsSender(SmartLocalNotificationSystem::ISLNController& controller) : controller_(controller) {}
    ~LocalNotificationsSender() override;

    void SetupAndSend() override;
    void SetupALLNotifications() override { SetNotifications(); }
    void CancelAllNotifications() override;

    bool inited() const { return inited_; }

private:
    void Init();
    void SetNotifications();
    void CreateAndNotification(SmartLocalNotificationSystem::NotificationType type);
    void CheckOnOpenNotification();

    SmartLocalNotificationSystem::ISLNController& controller_;
    bool inited_ = false;
    bool asking_ = false;
    engine::EventToken receivedToken_ = 0;
    // The opening notification already reported this run: one report per opening.
    std::optional<std::string> reportedOpening_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
