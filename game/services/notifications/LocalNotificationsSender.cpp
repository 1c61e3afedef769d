/*
 * Schedules the retention notifications and reports to analytics when one of them opened the app.
 * SetupAndSend is the centre: it reports an opening, cancels what was scheduled, registers the
 * channel and then builds a fresh set if game progress and privacy settings permit. Called before
 * permission is settled, it diverts to Init, which asks and comes back. Each notification carries
 * its kind and text variant as JSON, written at scheduling and read at opening, so ToJSON and
 * FromJSON must agree on the keys.
 */
#include "game/services/notifications/LocalNotificationsSender.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/services/LocalNotifications.h"
#include "game/core/GameStateTools.h"
#include "game/core/IGameManager.h"
#include "game/services/analytics/IAnalyticsController.h"
#include "game/services/notifications/ISLNController.h"
#include "game/services/privacy/UserPrivacy.h"

using engine::Log;
using namespace SmartLocalNotificationSystem;

std::string LocalNotificationsSender::PushIntentData::ToJSON() const {
    nlohmann::ordered_json j;
    // The kind is stored as its number, and a notification may be opened by a newer build than the
    // one that scheduled it, so existing enum values need to stay as they are.
    j["notificationType"] = static_cast<int>(notificationType);
    j["textVariant"] = textVariant;
    return engine::json::dumpCompact(j);
}

std::optional<LocalNotificationsSender::PushIntentData> LocalNotificationsSender::PushIntentData::FromJSON(const std::string& json) {
    nlohmann::ordered_json j;
    std::string error;
    if (!engine::json::tryParse(json, j, &error) || !j.is_object()) {
        Log::Error("Opening notification: its data \"{0}\" is not a JSON object; ignored", json);
        return std::nullopt;
    }
    PushIntentData d;
    const auto type = j.find("notificationType");
    const auto variant = j.find("textVariant");
    // The integer test must precede the get, and notificationTypeFromInt fills the kind on
    // success.
    if (type == j.end() || !type->is_number_integer() || !notificationTypeFromInt(type->get<long long>(), d.notificationType)) {
        Log::Error("Opening notification: its data \"{0}\" names no notification kind; ignored", json);
        return std::nullopt;
    }
    // A missing variant keeps the default, while one that is present must fit an int: 3000000000
    // is refused rather than wrapped.
    if (variant != j.end()) {
        if (!variant->is_number_integer() || !std::in_range<int>(variant->get<long long>())) {
            Log::Error("Opening notification: its data \"{0}\" has no whole-number text variant; ignored", json);
            return std::nullopt;
        }
        d.textVariant = variant->get<int>();
    }
    return d;
}

LocalNotificationsSender::~LocalNotificationsSender() {
    *alive_ = false;
    // The engine may already be gone at shutdown, so it is checked before the handler is removed.
    if (receivedToken_ && engine::Engine::exists()) engine::LocalNotificationsStandIn::Get().NotificationReceived.remove(receivedToken_);
}

void LocalNotificationsSender::Init() {
    Log::Info("Init android notification sender...");
    if (engine::Prefs::GetInt(kPermissionKey, 0) > 0) {
        // Must be set before the call, or SetupAndSend would come straight back to Init without
        // end.
        inited_ = true;
        SetupAndSend();
        return;
    }
    IGameManager* gm = IGameManager::Existing();
    // Without a game manager inited_ stays false, so a later call tries again. asking_ stops a
    // second request while one is pending.
    if (!gm || asking_) return;
    asking_ = true;
    // The answer may arrive after this object is destroyed; the weak pointer lets the callback
    // notice before it touches any member.
    std::weak_ptr<bool> alive = alive_;
    gm->GetNotificationPermissionRequest([this, alive](int outcome) {
        if (alive.expired()) return;
        asking_ = false;
        const auto status = static_cast<engine::PermissionStatus>(outcome);
        Log::Info("GetNotificationPermissionRequest: {0}", engine::enumName(status));
        engine::Prefs::SetInt(kPermissionKey, outcome);
        // Records that an answer came, whatever it was; only Allowed goes on to schedule from
        // here.
        inited_ = true;
        if (status == engine::PermissionStatus::Allowed) SetupAndSend();
    });
}

void LocalNotificationsSender::SetupAndSend() {
    if (!inited_) {
        Init();
        return;
    }
    Log::Info("LocalNotificationsSender: настраиваем отправку уведомлений...");
    // Done ahead of the checks below, so an opening is reported even when nothing gets scheduled.
    CheckOnOpenNotification();
    auto& os = engine::LocalNotificationsStandIn::Get();
    // Cancelling first avoids duplicates on repeated calls, and also withdraws earlier
    // notifications when the branches below schedule none.
    os.CancelAllNotifications();
    os.RegisterNotificationChannel({kChannelId, "Default Channel", engine::NotificationImportance::High, "Generic notifications"});
    IGameManager* gm = IGameManager::Existing();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    if (tools && tools->IsAllLevelsCompleted()) {
        Log::Info("Пройдены все уровни, отключаем уведомления");
    } else if (!UserPrivacy::GetSettings().allowPushNotifications) {
        Log::Info("Notifications are not allowed in the privacy settings; none is scheduled");
    } else {
        SetNotifications();
    }
    // The token keeps repeated calls from adding the logging handler twice.
    if (!receivedToken_)
        receivedToken_ = os.NotificationReceived.add([](const engine::ScheduledNotification& n) {
            Log::Info("Notification received : " + std::to_string(n.id) + "\n" + "\n Notification received: " + "\n .Title: " +
                      n.notification.title + "\n .Body: " + n.notification.text + "\n .Channel: " + n.channelId);
        });
}

void LocalNotificationsSender::CancelAllNotifications() { engine::LocalNotificationsStandIn::Get().CancelAllNotifications(); }

void LocalNotificationsSender::SetNotifications() {
    using T = NotificationType;
    for (T t : {T::push_retention_d1, T::push_retention_d2, T::push_retention_d3, T::push_retention_d5, T::push_retention_d7,
                T::push_retention_d14, T::push_retention_d28})
        CreateAndNotification(t);
    const SLNSettings& settings = controller_.NotificationSettings();
    // This setting drops just the four hourly kinds; the seven day-based ones are scheduled
    // regardless.
    if (!settings.disablePushesForH)
        for (T t : {T::push_retention_h1, T::push_retention_h2, T::push_retention_h4, T::push_retention_h8}) CreateAndNotification(t);
    if (settings.testPush) CreateAndNotification(T::push_test);
}

void LocalNotificationsSender::CreateAndNotification(NotificationType type) {
    // No notification comes back before the controller's Init, and that kind is then skipped
    // without stopping the others.
    std::optional<Notification> n = controller_.GetNotification(type);
    if (!n) return;
    // A notification without a time would fire at once: it is left out.
    if (n->pushType == NotificationType::canceled) {
        Log::Error("Notification {0} has no time; it is not scheduled", enumName(type));
        return;
    }
    engine::LocalNotification os;
    os.title = n->titleText;
    os.text = n->messageText;
    os.smallIcon = "icon_small";
    os.largeIcon = "icon_big";
    os.fireTime = engine::LocalDateTime::FromSeconds(n->pushTime);
    // Stores the requested kind with the text variant chosen for it, so that an opening can be
    // traced to the exact wording.
    os.intentData = PushIntentData{type, n->variant}.ToJSON();
    os.autoCancel = false;
    engine::LocalNotificationsStandIn::Get().SendNotification(os, kChannelId);
}

void LocalNotificationsSender::CheckOnOpenNotification() {
    std::optional<engine::ScheduledNotification> opened = engine::LocalNotificationsStandIn::Get().GetLastNotificationIntent();
    if (!opened) return;
    const std::string& data = opened->notification.intentData;
    // The same intent can be returned on later calls, so id and data together mark an opening as
    // handled. The mark is set before parsing, which means unreadable data is also logged once,
    // not at each call.
    const std::string identity = std::to_string(opened->id) + ":" + data;
    if (reportedOpening_ == identity) return;
    reportedOpening_ = identity;
    std::optional<PushIntentData> intent = PushIntentData::FromJSON(data);
    if (!intent) return;
    const std::string name(enumName(intent->notificationType));
    Log::Info("Приложение открыто через пуш");
    Log::Info("IntentData:" + data);
    Log::Info("Категория: " + name);
    IGameManager* gm = IGameManager::Existing();
    // The category joins kind and variant: push_retention_d3 with variant 2 is sent as
    // "push_retention_d3-2".
    if (IAnalyticsController* analytics = gm ? gm->AnalyticsController() : nullptr)
        analytics->LogCustomEvent(std::string(enumName(AnalyticsEventName::pushNotification)),
                                  AnalyticsData{{std::string(enumName(AnalyticsDataName::pushCategory)), name + "-" + std::to_string(intent->textVariant)}});
}
