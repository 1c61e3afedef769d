#pragma once
// The operating system's local notifications and notification permission, as a stand-in.
// Nothing is shown: scheduled notifications are kept in a list, and tests (or the flag that
// sets the opening notification) drive what the OS would report.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

/// Channel importance, with the values the phone OS uses.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
const char* enumName(NotificationImportance i);

struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

/// A wall-clock date and time with no time zone (the device's local time).
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    /// "YYYY-MM-DDTHH:MM:SS".
    std::string text() const;
    /// Local seconds since 1970-01-01 00:00 (the LocalClock's scale).
    double seconds() const;
    /// The date and time of `localSeconds`, rounded down to the second.
    static LocalDateTime FromSeconds(double localSeconds);
    bool operator==(const LocalDateTime&) const = default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;      ///< icon resource name
    std::string largeIcon;      ///< icon resource name
    LocalDateTime fireTime;     ///< local time at which it is shown
    std::string intentData;     ///< text handed back when the notification opens the app
    bool autoCancel = false;    ///< removed from the tray when tapped
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

/// Permission request outcomes; the numbers are stored by callers.
enum class PermissionStatus { NotRequested = 0, Allowed = 1, Denied = 2, DeniedAndDontAskAgain = 3, RequestPending = 4 };
const char* enumName(PermissionStatus s);

/// A permission request in flight; its status is polled (each frame, by callers).
class NotificationPermissionRequest {
public:
    NotificationPermissionRequest() = default;
    /// RequestPending until the OS answers; NotRequested for a request never made.
    PermissionStatus Status() const { return state_ ? *state_ : PermissionStatus::NotRequested; }

private:
    friend class LocalNotificationsStandIn;
    std::shared_ptr<PermissionStatus> state_;
};

class LocalNotificationsStandIn : public EngineSystem {
public:
    static LocalNotificationsStandIn& Get() { return Engine::current().system<LocalNotificationsStandIn>(); }

    // Process-wide test controls.
    /// The intent data of the notification that opened the app; nullopt: the app was opened normally.
    static void SetOpenedNotificationData(std::optional<std::string> intentData);
    /// The answer the OS gives to the next permission requests.
    static void SetPermissionOutcome(PermissionStatus outcome);
    /// Frames after the request's frame during which a request stays RequestPending.
    static void SetPermissionPendingFrames(int frames);
    /// Back to: opened normally, Allowed, 0 pending frames.
    static void ResetSettings();

    /// Registers (or replaces) a channel.
    void RegisterNotificationChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    /// Schedules on a registered channel; the notification's id, or 0 when refused (unknown channel).
    int SendNotification(const LocalNotification& notification, const std::string& channelId);
    /// Scheduled and not yet delivered, in scheduling order.
    const std::vector<ScheduledNotification>& ScheduledNotifications() const { return scheduled_; }
    /// Delivered and still in the tray.
    const std::vector<ScheduledNotification>& DisplayedNotifications() const { return displayed_; }
    void CancelNotification(int id);
    void CancelAllScheduledNotifications();
    void CancelAllDisplayedNotifications();
    /// Both of the above.
    void CancelAllNotifications();

    /// The notification that opened the app: id, channel and data; nullopt when opened normally.
    std::optional<ScheduledNotification> GetLastNotificationIntent() const;

    /// Raised when a scheduled notification is delivered while the app runs.
    Event<const ScheduledNotification&> NotificationReceived;
    /// Test control: delivers scheduled notification `id` on the next frame; false when unknown.
    bool SimulateDelivery(int id);
    /// Each frame: delivers every scheduled notification whose fire time has come on the
    /// LocalClock. One delivered while the application is paused is what the player opens the
    /// application with (GetLastNotificationIntent), unless a test set the opening data.
    void onAfterUpdate() override;

    /// Asks the OS; the request reads RequestPending inside this call and for the pending frames.
    NotificationPermissionRequest RequestNotificationPermission();
    /// The latest answer; NotRequested before any.
    PermissionStatus permissionStatus() const { return permission_; }

    const ServiceJournal& journal() const { return journal_; }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    std::vector<ScheduledNotification> displayed_;
    void deliver(std::vector<ScheduledNotification>::iterator it);

    PermissionStatus permission_ = PermissionStatus::NotRequested;
    std::optional<ScheduledNotification> openedWith_;
    int nextId_ = 1;
    ServiceJournal journal_{"notifications"};
};

}  // namespace engine
