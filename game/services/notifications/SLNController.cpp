/*
 * Aims retention notifications at the hour the player usually plays. Init reads the settings, then
 * folds each stored day other than today into the weekday reference and deletes its sessions, and
 * only after that listens for pause and focus. A move to the background calls the sender, which
 * holds a reference back to this controller, and a return cancels. GetNotification supplies texts
 * and firing time for one kind, taking the hour of day kinds from the reference day of the target
 * weekday.
 */
#include "game/services/notifications/SLNController.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "game/core/GameManager.h"
#include "game/core/Proxy.h"
#include "game/core/SettingsController.h"
#include "game/services/notifications/SLNDataService.h"
#include "game/services/notifications/SLNReferenceDays.h"

using engine::Log;

namespace SmartLocalNotificationSystem {
namespace {

// The 0 for other kinds doubles as "not a day kind": GetBestNotificationTime tests the result
// directly in an if, so a kind added without a case here falls through to its later branches.
int dayKindDays(NotificationType t) {
    switch (t) {
        case NotificationType::push_retention_d1: return 1;
        case NotificationType::push_retention_d2: return 2;
        case NotificationType::push_retention_d3: return 3;
        case NotificationType::push_retention_d5: return 5;
        case NotificationType::push_retention_d7: return 7;
        case NotificationType::push_retention_d14: return 14;
        case NotificationType::push_retention_d28: return 28;
        default: return 0;
    }
}

int hourKindHours(NotificationType t) {
    switch (t) {
        case NotificationType::push_retention_h1: return 1;
        case NotificationType::push_retention_h2: return 2;
        case NotificationType::push_retention_h4: return 4;
        case NotificationType::push_retention_h8: return 8;
        default: return 0;
    }
}

// Yields empty text when the game manager, its settings or the section is absent, which leaves
// SLNSettings at its defaults.
std::string sectionText(SettName name) {
    GameManager* gm = GameManager::Existing();
    SettingsController* settings = gm ? gm->GameSettings() : nullptr;
    if (!settings) return {};
    return settings->GetByName(name).value_or(std::string());
}

}  // namespace

// The sender receives *this while the controller is still being built; its constructor only stores
// the reference. The session recorder starts here and not in Init, so play time counts from
// construction. The variator stays null until Init.
SLNController::SLNController()
    : localNotificationSender_(std::make_unique<LocalNotificationsSender>(*this)), notificationTime_(std::make_unique<SLNSessionTimer>()) {}

SLNController::~SLNController() {
    // The handlers capture this, so they have to be removed before the object goes. A token of 0
    // means Init never subscribed.
    if (GameManager* gm = GameManager::Existing()) {
        if (pauseToken_) gm->OnApplicationPaused().remove(pauseToken_);
        if (focusToken_) gm->OnApplicationFocused().remove(focusToken_);
    }
}

void SLNController::Init() {
    if (inited_) {
        Log::Warning("SLNController.Init: already initialised; ignored");
        return;
    }
    // Settings come before the fold below, because UpdateReferenceOfTheDay compares against
    // refUpdateTimeInDays.
    settings_ = SLNSettings(sectionText(SettName::notificationSettings));
    valueVariator_ = std::make_unique<::ValueVariator::ValueVariator>("SLN_", sectionText(SettName::notificationVariants));
    CheckStoredSessionAndUpdateDaysReferences();
    // Set before subscribing, since SendNotifications does nothing while this is false.
    inited_ = true;
    if (GameManager* gm = GameManager::Existing()) {
        pauseToken_ = gm->OnApplicationPaused().add([this](bool p) { OnApplicationPaused(p); });
        focusToken_ = gm->OnApplicationFocused().add([this](bool f) { OnApplicationFocused(f); });
    }
}

// Pause and focus are kept apart and joined with "or", so their order does not matter. Pause, then
// focus loss, schedules once; resuming while still unfocused changes nothing; regaining focus then
// cancels.
void SLNController::OnApplicationPaused(bool pause) {
    Log::Info("SLN pause:{0}", pause);
    paused_ = pause;
    SetInBackground(paused_ || unfocused_);
}

void SLNController::OnApplicationFocused(bool focus) {
    Log::Info("SLN focus:{0}", focus);
    unfocused_ = !focus;
    SetInBackground(paused_ || unfocused_);
}

void SLNController::SetInBackground(bool background) {
    if (background == inBackground_) return;
    inBackground_ = background;
    if (background) SendNotifications();
    else CancelAllNotifications();
}

void SLNController::SendNotifications() {
    if (inited_) localNotificationSender_->SetupAndSend();
}

// Unlike sending, cancelling is not tied to Init having run.
void SLNController::CancelAllNotifications() { localNotificationSender_->CancelAllNotifications(); }

std::string SLNController::GetTranslate(const std::string& term) {
    GameManager* gm = GameManager::Existing();
    if (::Proxy* proxy = gm ? gm->Proxy() : nullptr) return proxy->Translate(term);
    return term;
}

// ---- the reference week -----------------------------------------------------------------------

void SLNController::CheckStoredSessionAndUpdateDaysReferences() {
    // The dates are gathered once up front, so deleting sessions inside the loop does not disturb
    // it. They ascend, so of two stored Mondays the older is folded first and the newer is
    // compared with the result.
    const std::vector<DateTime> dates = SLNDataService::GetAllDates(SLNSessionTimer::LoadSessions().sessions);
    const DateTime today = TimeService::GetStartOfDate(TimeService::NowDate());
    for (DateTime date : dates) {
        // Today is still growing and holds the running session, so it waits for a later start.
        if (date == today) continue;
        // The fold reads the date's sessions from storage, so it must run before they are cleared.
        UpdateReferenceOfTheDay(date);
        ClearSessionsByDate(date);
    }
}

// Keeps the existing reference only if it is both young enough and busier. With the default 30
// days and a 10-day-old reference of 3600 s, a day of 1800 s is dropped while one of 3600 s
// replaces it, as equality counts as a win. Once the reference is 30 days old, even the 1800 s day
// replaces it.
void SLNController::UpdateReferenceOfTheDay(DateTime date) {
    const std::string name = DayOfWeekName(date);
    const SLNReferenceDays referenceDays;
    const std::optional<SLNReferenceDays::ReferenceDay> reference = referenceDays.GetReferenceDayOfWeek(name);
    const std::vector<Session> sessions = SLNDataService::GetSessionsByDate(date, SLNSessionTimer::LoadSessions().sessions);
    const float total = SLNDataService::GetCommonValueOfSessions(sessions);
    if (reference) {
        const float referenceTotal = SLNDataService::GetCommonValueOfSessions(reference->sessions);
        const double ageDays = (TimeService::Now() - reference->updatedTime) / 86400.0;
        if (ageDays < settings_.refUpdateTimeInDays && total < referenceTotal) return;
    }
    referenceDays.UpdateDayOfWeek(name, sessions);
}

void SLNController::ClearSessionsByDate(DateTime date) {
    AllSessions all = SLNSessionTimer::LoadSessions();
    std::erase_if(all.sessions, [date](const Session& s) {
        // The same start-of-day test as in GetSessionsByDate, so exactly the sessions just folded
        // are removed.
        return TimeService::ConvertFromUnixTimestamp(TimeService::GetStartOfDay(s.startTime)) == date;
    });
    SLNSessionTimer::SaveSessions(all);
}

// Only the time of day is taken from the best session; the date comes from the argument. A best
// session that began on a past Monday at 20:15:30 gives 20:15:30 on the Monday asked for. Without
// a reference day, or with an empty one, the answer is 19:00.
DateTime SLNController::GetOptimalTimeForPush(DateTime dateTime) {
    const std::optional<SLNReferenceDays::ReferenceDay> day = SLNReferenceDays().GetReferenceDayOfWeek(DayOfWeekName(dateTime));
    if (day && !day->sessions.empty()) {
        const SLNDataService data(day->sessions, settings_.maxIntervalForSessionWeightsInHours);
        if (std::optional<Session> best = data.GetOptimalSession()) {
            using namespace std::chrono;
            const DateTime start = TimeService::ConvertFromUnixTimestamp(best->startTime);
            // Subtracting the session's own midnight leaves a span of 0 to 24 hours; its
            // milliseconds are dropped below.
            const hh_mm_ss<milliseconds> t{start - floor<days>(start)};
            return AtTimeOfDay(dateTime, int(t.hours().count()), int(t.minutes().count()), int(t.seconds().count()));
        }
    }
    return AtTimeOfDay(dateTime, 19, 0, 0);
}

// ---- one notification -------------------------------------------------------------------------

std::optional<Notification> SLNController::GetNotification(NotificationType type) {
    if (!inited_ || !valueVariator_) {
        Log::Error("Smart Local Notification System is not inited! Call Init() first.");
        return std::nullopt;
    }
    Notification n;
    n.pushType = type;
    const std::string name(enumName(type));
    // Asked once per notification, so that message, title and subtitle share one variant. A result
    // of -1 is logged and the notification is still built.
    const int variant = valueVariator_->GetNextIndexVariant(name).value;
    if (variant == -1) Log::Info("Not found variants for translation id={0}", name);
    n.variant = variant;
    n.messageText = GetNotificationText(type, "message", variant);
    n.titleText = GetNotificationText(type, "title", variant);
    n.subtitleText = GetNotificationText(type, "subtitle", variant);
    n.pushTime = GetBestNotificationTime(type);
    // A time of exactly 0 turns the kind to canceled, while the texts and the variant stay filled
    // in.
    if (n.pushTime == 0) n.pushType = NotificationType::canceled;
    return n;
}

// Builds the localisation term from kind, text and variant, for example
// "push_retention_d1_title_2". The test kind skips translation and shows "title_test".
std::string SLNController::GetNotificationText(NotificationType type, const std::string& textType, int variant) {
    if (type == NotificationType::push_test) return textType + "_test";
    return GetTranslate(engine::Format("{0}_{1}_{2}", enumName(type), textType, variant));
}

// Day kinds look up the weekday of the target day, not of today: on a Monday, push_retention_d3
// uses Thursday's reference. Hour kinds ignore the reference and count from the present second, so
// at 1000.7 the one-hour kind gives 4600.
double SLNController::GetBestNotificationTime(NotificationType type) {
    const DateTime today = TimeService::GetStartOfDate(TimeService::NowDate());
    if (int days = dayKindDays(type)) return TimeService::ConvertToUnixTimestamp(GetOptimalTimeForPush(today + std::chrono::days{days}));
    if (int hours = hourKindHours(type)) return std::floor(TimeService::Now() + hours * 3600.0);
    if (type == NotificationType::push_test) return std::floor(TimeService::Now() + 120.0);
    return TimeService::ConvertToUnixTimestamp(GetOptimalTimeForPush(today));
}

}  // namespace SmartLocalNotificationSystem
