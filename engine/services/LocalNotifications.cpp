/*
 * Moves notifications from a scheduled list to a displayed one, either when the local clock
 * reaches their fire time or when a test asks for it. Both routes end in deliver, which journals
 * the move and raises the received event. Permission requests are answered later through the
 * service pump, by way of a status shared with the caller. The answers and the opening data come
 * from settings that belong to the process, while channels, lists and the journal belong to one
 * engine.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/LocalClock.h"
#include "engine/services/ServicePump.h"

namespace engine {
namespace {

// Outlives a single engine, so a value set by one test is still there in the next until
// ResetSettings puts these defaults back.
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
        // Default also covers a number outside the enum, so the journal gets a name in every case.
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

double LocalDateTime::seconds() const {
    using namespace std::chrono;
    // The chrono names are qualified because the fields year, month and day hide them here. A day
    // past the end of its month runs on into the next: 30 February 2023 counts as 2 March. The
    // month has to be 1 to 12.
    const sys_days d = std::chrono::year{year} / std::chrono::month{unsigned(month)} / std::chrono::day{unsigned(day)};
    return double(d.time_since_epoch().count()) * 86400.0 + hour * 3600.0 + minute * 60.0 + second;
}

LocalDateTime LocalDateTime::FromSeconds(double localSeconds) {
    using namespace std::chrono;
    const long long whole = static_cast<long long>(std::floor(localSeconds));
    // Integer division truncates toward zero, so times before 1970 are rounded down by hand. For
    // -1 this gives day -1 and a rest of 86399, which is 23:59:59 on 1969-12-31; plain division
    // would give day 0 and a negative rest.
    const long long days = whole >= 0 ? whole / 86400 : -((-whole + 86399) / 86400);
    const long long rest = whole - days * 86400;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    LocalDateTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(rest / 3600);
    t.minute = int(rest % 3600 / 60);
    t.second = int(rest % 60);
    return t;
}

void LocalNotificationsStandIn::SetOpenedNotificationData(std::optional<std::string> intentData) {
    settings().openedData = std::move(intentData);
}
void LocalNotificationsStandIn::SetPermissionOutcome(PermissionStatus outcome) {
    const int v = static_cast<int>(outcome);
    // A cast from a stored number can hold anything, so the range is checked before the value
    // becomes the answer to later requests.
    if (v < 0 || v > 4) {
        Log::Error("Notifications: permission outcome {0} is not one of 0..4; it stays {1}", v, enumName(settings().outcome));
        return;
    }
    settings().outcome = outcome;
}
void LocalNotificationsStandIn::SetPermissionPendingFrames(int frames) { settings().pendingFrames = std::max(0, frames); }
void LocalNotificationsStandIn::ResetSettings() { settings() = Settings{}; }

void LocalNotificationsStandIn::RegisterNotificationChannel(const NotificationChannel& channel) {
    // Journaled before the id is checked, so a refused channel shows up as well.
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
    // Only an accepted notification uses up an id. Ids start at 1, which keeps 0 free as the
    // refusal result.
    if (known) s.id = nextId_++;
    // The JSON has to be taken before the push below moves the strings out of s.
    auto args = notificationJson(s);
    journal_.record(known ? "sendNotification" : "sendNotificationRefused", args);
    if (!known) {
        Log::Error("Notifications: there is no channel \"{0}\"; the notification is not scheduled", channelId);
        return 0;
    }
    scheduled_.push_back(std::move(s));
    return scheduled_.back().id;
}

// An id is in one of the two lists at most, since delivery moves the entry. An unknown id changes
// nothing but is still journaled.
void LocalNotificationsStandIn::CancelNotification(int id) {
    journal_.record("cancelNotification", {{"id", id}});
    std::erase_if(scheduled_, [id](const ScheduledNotification& s) { return s.id == id; });
    std::erase_if(displayed_, [id](const ScheduledNotification& s) { return s.id == id; });
}

void LocalNotificationsStandIn::CancelAllScheduledNotifications() {
    // The count is read before the clear, otherwise it would be 0 each time.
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
    // Opening data set by a test wins over a notification delivered while paused. The result then
    // carries only the data, with id 0 and an empty channel.
    if (!settings().openedData) return openedWith_;
    ScheduledNotification s;
    s.notification.intentData = *settings().openedData;
    return s;
}

bool LocalNotificationsStandIn::SimulateDelivery(int id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const ScheduledNotification& s) { return s.id == id; });
    if (it == scheduled_.end()) return false;
    // Captures the id and not the iterator, because the vector may change before the callback
    // runs. The fire time plays no part here.
    ServicePump::Get().afterFrames(0, [this, id] {
        auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const ScheduledNotification& s) { return s.id == id; });
        if (it == scheduled_.end()) return;  // cancelled meanwhile
        deliver(it);
    });
    return true;
}

void LocalNotificationsStandIn::deliver(std::vector<ScheduledNotification>::iterator it) {
    // The copy comes first because the erase destroys the entry and invalidates the iterator. Both
    // lists are up to date before the event is raised, so a handler sees the notification as
    // displayed and can cancel it while s stays valid.
    ScheduledNotification s = *it;
    scheduled_.erase(it);
    displayed_.push_back(s);
    journal_.record("received", notificationJson(s));
    if (Engine::current().applicationPaused()) {
        openedWith_ = s;
        journal_.record("openedWith", {{"id", s.id}, {"intentData", s.notification.intentData}});
    }
    NotificationReceived(s);
}

void LocalNotificationsStandIn::onAfterUpdate() {
    if (scheduled_.empty()) return;
    const double now = LocalClock::Now();
    // Ids are collected first because deliver erases from the list being walked. They go out in
    // scheduling order, not by fire time, and one that a handler schedules for a past time waits
    // for the next call.
    std::vector<int> due;
    for (const ScheduledNotification& s : scheduled_)
        if (s.notification.fireTime.seconds() <= now) due.push_back(s.id);
    // A handler of the received event may schedule or cancel: look each one up again.
    for (int id : due) {
        auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [id](const ScheduledNotification& s) { return s.id == id; });
        if (it != scheduled_.end()) deliver(it);
    }
}

NotificationPermissionRequest LocalNotificationsStandIn::RequestNotificationPermission() {
    // Both settings are read now, so changing them later affects only later requests.
    const PermissionStatus outcome = settings().outcome;
    const int frames = settings().pendingFrames;
    journal_.record("requestPermission", {{"outcome", enumName(outcome)}, {"pendingFrames", frames}});
    NotificationPermissionRequest r;
    r.state_ = std::make_shared<PermissionStatus>(PermissionStatus::RequestPending);
    // The callback holds its own share of the status, so the caller may drop the request before
    // the answer comes.
    ServicePump::Get().afterFrames(frames, [this, state = r.state_, outcome] {
        *state = outcome;
        // With RequestPending as the outcome, the request stays pending for good and the last real
        // answer is kept.
        if (outcome != PermissionStatus::RequestPending) permission_ = outcome;
        journal_.record("permissionAnswered", {{"status", enumName(outcome)}});
    });
    return r;
}

}  // namespace engine
