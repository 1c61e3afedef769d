#include "engine/services/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/ServicePump.h"

namespace engine {
namespace {

struct Settings {
    std::optional<std::string> openedData;
    PermissionStatus outcome = PermissionStatus::Allowed;
    int pendingFrames = 0;
};
Settings& settings() {
    static Settings s;
    return s;
}

nlohmann::ordered_json notificationJson(const ScheduledNotification& s) {
    const auto& n = s.notification;
    return {{"id", s.id},           {"channelId", s.channelId},   {"title", n.title},
            {"text", n.text},       {"smallIcon", n.smallIcon},   {"largeIcon", n.largeIcon},
            {"fireTime", n.fireTime.text()}, {"intentData", n.intentData}, {"autoCancel", n.autoCancel}};
}

}  // namespace

const char* enumName(NotificationImportance i) {
    switch (i) {
        case NotificationImportance::None: return "None";
        case NotificationImportance::Low: return "Low";
        case NotificationImportance::High: return "High";
        default: return "Default";
    }
}

const char* enumName(PermissionStatus s) {
    switch (s) {
        case PermissionStatus::NotRequested: return "NotRequested";
        case PermissionStatus::Allowed: return "Allowed";
        case PermissionStatus::Denied: return "Denied";
        case PermissionStatus::DeniedAndDontAskAgain: return "DeniedAndDontAskAgain";
        case PermissionStatus::RequestPending: return "RequestPending";
    }
    return "NotRequested";
}

std::string LocalDateTime::text() const {
    return Format("{0:0000}-{1:00}-{2:00}T{3:00}:{4:00}:{5:00}", year, month, day, hour, minute, second);
}

void LocalNotificationsStandIn::SetOpenedNotificationData(std::optional<std::string> intentData) {
    settings().openedData = std::move(intentData);
}
void LocalNotificationsStandIn::SetPermissionOutcome(PermissionStatus outcome) {
    const int v = static_cast<int>(outcome);
    if (v < 0 || v > 4) {
        Log::Error("Notifications: permission outcome {0} is not one of 0..4; it stays {1}", v, enumName(settings().outcome));
        return;
    }
    settings().outcome = outcome;
}
void LocalNotificationsStandIn::SetPermissionPendingFrames(int frames) { settings().pendingFrames = std::max(0, frames); }
void LocalNotificationsStandIn::ResetSettings() { settings() = Settings{}; }

void LocalNotificationsStandIn::RegisterNotificationChannel(const NotificationChannel& channel) {
    journal_.record("registerChannel", {{"id", channel.id},
                                        {"name", channel.name},
                                        {"importance", enumName(channel.importance)},
                                        {"description", channel.description}});
    if (channel.id.empty()) {
        Log::Error("Notifications: a channel needs an id");
        return;
    }
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != channels_.end()) *it = channel;
    else channels_.push_back(channel);
}

int LocalNotificationsStandIn::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    ScheduledNotification s{0, channelId, notification};
    const bool known = std::any_of(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.id == channelId; });
    if (known) s.id = nextId_++;
    auto args = notificationJson(s);
    journal_.record(known ? "sendNotification" : "sendNotificationRefused", args);
    if (!known) {
        Log::Error("Notifications: there is no channel \"{0}\"; the notification is not scheduled", channelId);
        return 0;
    }
    scheduled_.push_back(std::move(s));
    return scheduled_.back().id;
}

void LocalNotificationsStandIn::CancelNotification(int id) {
    journal_.record("cancelNotification", {{"id", id}});
    std::erase_if(scheduled_, [id](const ScheduledNotification& s) { return s.id == id; });
    std::erase_if(displayed_, [id](const ScheduledNotification& s) { return s.id == id; });
}

void LocalNotificationsStandIn::CancelAllScheduledNotifications() {
    journal_.record("cancelAllScheduled", {{"count", scheduled_.size()}});
    scheduled_.clear();
}

void LocalNotificationsStandIn::CancelAllDisplayedNotifications() {
    journal_.record("cancelAllDisplayed", {{"count", displayed_.size()}});
    displayed_.clear();
}

void LocalNotificationsStandIn::CancelAllNotifications() {
    CancelAllScheduledNotifications();
    CancelAllDisplayedNotifications();
}

std::optional<ScheduledNotification> LocalNotificationsStandIn::GetLastNotificationIntent() const {
    if (!settings().openedData) return std::nullopt;
    ScheduledNotification s;
    s.notification.intentData = *settings().openedData;
    return s;
}

bool LocalNotificationsStandIn::SimulateDelivery(int id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const ScheduledNotification& s) { return s.id == id; });
    if (it == scheduled_.end()) return false;
    ServicePump::Get().afterFrames(0, [this, id] {
        auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const ScheduledNotification& s) { return s.id == id; });
        if (it == scheduled_.end()) return;  // cancelled meanwhile
        ScheduledNotification s = *it;
        scheduled_.erase(it);
        displayed_.push_back(s);
        journal_.record("received", notificationJson(s));
        NotificationReceived(s);
    });
    return true;
}

NotificationPermissionRequest LocalNotificationsStandIn::RequestNotificationPermission() {
    const PermissionStatus outcome = settings().outcome;
    const int frames = settings().pendingFrames;
    journal_.record("requestPermission", {{"outcome", enumName(outcome)}, {"pendingFrames", frames}});
    NotificationPermissionRequest r;
    r.state_ = std::make_shared<PermissionStatus>(PermissionStatus::RequestPending);
    ServicePump::Get().afterFrames(frames, [this, state = r.state_, outcome] {
        *state = outcome;
        if (outcome != PermissionStatus::RequestPending) permission_ = outcome;
        journal_.record("permissionAnswered", {{"status", enumName(outcome)}});
    });
    return r;
}

}  // namespace engine
