/*
 * Decides when the rate dialog may appear and runs it from opening to the player's choice.
 * RateWindow is the gate: it checks the settings, two cool-down timers and the number of passed
 * levels, and it can hold one request for a later moment. RateWinForEditor is the dialog, a single
 * instance that stops game time while open and turns the star count into texts and an action. Each
 * finished action starts one of the timers, which the gate reads at the next attempt. RateUsBanner
 * is separate and just opens the store page.
 */
#include "game/menus/RateWindow.h"

#include <cmath>

#include "engine/core/CaseMapping.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/services/AppInfo.h"
#include "engine/services/LinkOpener.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ITimerManager.h"
#include "game/core/Proxy.h"
#include "game/core/Timer.h"
#include "game/menus/MenuTools.h"
#include "game/menus/RateUsSettings.h"
#include "game/menus/UIX.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/IAnalyticsController.h"

using engine::Log;

namespace PellixScripts {

namespace {

ITimerManager* Timers() {
    IGameManager* gm = GameManager::Existing();
    return gm ? gm->TimerManager() : nullptr;
}

// Rounded up, so a timer that still blocks with 0.2 seconds left is logged as 1 and not as 0.
long long SecondsLeft(const Timer& t) { return static_cast<long long>(std::ceil(t.GetLeftTime())); }

}  // namespace

// A single pending request, held in memory only: a newer one replaces it, and a restart of the
// game drops it.
RateWindow::RateAfterType RateWindow::showWindowNextTime = RateWindow::RateAfterType::none;

// ---- the gate ----------------------------------------------------------------------------------

bool RateWindow::ShowRateWindow() {
    Log::Info("Try to show Rate Window...");
    // Tested before CanWeShowRate, which may remove a timer; a switched-off dialog thus leaves the
    // timers alone.
    if (RateUsSettings::GetSettings().off) {
        Log::Info("Окно рейтинга выключено в настройках");
        return false;
    }
    if (!CanWeShowRate()) return false;
    RateWinForEditor* dialog = RateWinForEditor::instance();
    if (!dialog) return false;
    dialog->Show();
    return true;
}

// Checks the short cool-down, then the long one, then the level count, and stops at the first that
// refuses. Calling it has a side effect: an expired long timer is removed even if the level count
// then refuses. Without a timer manager neither cool-down blocks.
bool RateWindow::CanWeShowRate() {
    const RateUsSettings settings = RateUsSettings::GetSettings();
    ITimerManager* timers = Timers();
    if (timers) {
        if (auto repeat = timers->GetTimerOrNull(REPEAT_TIMER); repeat && !repeat->IsTimeUp()) {
            Log::Info("Окно рейтинга: Таймер повтора запроса рейтинга (later) ещё не истёк, осталось:{0} сек", SecondsLeft(*repeat));
            return false;
        }
        if (auto rerate = timers->GetTimerOrNull(RERATE_TIMER)) {
            if (!rerate->IsTimeUp()) {
                Log::Info("Окно рейтинга: Таймер повтора запроса рейтинга (never) ещё не истёк, осталось:{0} сек", SecondsLeft(*rerate));
                return false;
            }
            timers->RemoveTimer(RERATE_TIMER);
            Log::Info("Окно рейтинга: Сбрасываем запрет на показ окна оценки приложения");
        }
    }
    IGameManager* gm = GameManager::Existing();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    // Without the tools the count is 0, which a minimum of 3 refuses. The minimum itself is
    // enough: 3 passed levels open the gate, 2 do not.
    const int passed = tools ? tools->HowManyLevelsPassed() : 0;
    if (passed >= settings.minLevelPassed) return true;
    Log::Info("Окно рейтинга: не пройдено минимальное кол-во уровней[{0}], не показываем.", settings.minLevelPassed);
    return false;
}

void RateWindow::SetReRateTimer() {
    // The length is read from the settings at this moment, so a later change of the settings does
    // not affect a timer that is already running.
    if (ITimerManager* timers = Timers()) timers->CreateTimerOrReturnExists(RERATE_TIMER, static_cast<double>(RateUsSettings::GetSettings().rateTimeReset));
}

void RateWindow::SetRepeatTimer() {
    if (ITimerManager* timers = Timers()) timers->CreateTimerOrReturnExists(REPEAT_TIMER, static_cast<double>(RateUsSettings::GetSettings().rateTimeRepeat));
}

void RateWindow::ShowRateWindowNextTime(RateAfterType rateAfterType) {
    Log::Error("Set ShowRateWindowNextTime to {0}", enumName(rateAfterType));
    showWindowNextTime = rateAfterType;
}

void RateWindow::CheckForRateWindow(RateAfterType byType) {
    // Here none means both "no moment" and "no request", so either one ends the call.
    if (byType == RateAfterType::none || showWindowNextTime == RateAfterType::none) return;
    // A caller passing `all` fires whichever request is pending. The reverse does not hold: a
    // request stored as `all` waits for a caller that passes `all`.
    if (byType == RateAfterType::all || byType == showWindowNextTime) {
        // Cleared before the attempt, so the request is used up even when the gate refuses to show
        // the dialog.
        showWindowNextTime = RateAfterType::none;
        ShowRateWindow();
    }
}

// ---- the dialog --------------------------------------------------------------------------------

RateWinForEditor* RateWinForEditor::instance() {
    // The dialog is kept in the persistent scene: finding it there is what holds it.
    if (auto* found = engine::FindObjectOfType<RateWinForEditor>(true)) return found;
    engine::GameObject* resource = engine::Resources::Load(RESOURCE_PATH);
    if (!resource) {
        Log::Error("RateWinForEditor: the resource \"{0}\" is missing; no rate dialog", RESOURCE_PATH);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(resource);
    auto* dialog = copy ? copy->GetComponent<RateWinForEditor>() : nullptr;
    if (!dialog) {
        Log::Error("RateWinForEditor: the resource \"{0}\" has no RateWinForEditor", RESOURCE_PATH);
        // A copy without the component could never be found by the search above, so keeping it
        // would add another stray object at each attempt.
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    engine::DontDestroyOnLoad(copy);
    // Kept inactive until Show, so that fetching the instance does not put the dialog on screen.
    copy->SetActive(false);
    return dialog;
}

// Both conditions count: an object switched off from outside, without Close, is not shown although
// shown_ is still true.
bool RateWinForEditor::IsShown() const { return shown_ && gameObject()->activeSelf(); }

void RateWinForEditor::Show() {
    Log::Info("Пытаемся показать окно оценки приложения.");
    // Shown again while open: keep the time scale saved at the first showing.
    if (!IsShown()) timescale = engine::Time::timeScale();
    shown_ = true;
    engine::Time::setTimeScale(0);
    // The texts are set before the object becomes active, so the dialog does not appear with old
    // labels.
    TurnButtons();
    gameObject()->SetActive(true);
    StartCoroutine(ShowRoutine());
}

// Keeps the dialog transparent while its button layout settles, then reveals it, hides the ad
// banner and lays the buttons out once more with their final texts.
engine::Routine RateWinForEditor::ShowRoutine() {
    if (engine::CanvasGroup* g = canvasGroup.get()) g->alpha = 0;
    RefreshButtons();
    // Must be real time: Show has set the time scale to 0, and a wait in game time would never
    // end.
    co_await engine::SecondsRealtime(0.01f);
    // The reference is fetched anew after the wait, as the group may have been destroyed in the
    // meantime.
    if (engine::CanvasGroup* g = canvasGroup.get()) g->alpha = 1;
    IGameManager* gm = GameManager::Existing();
    if (IAdController* ads = gm ? gm->AdController() : nullptr) ads->HideBanner();
    if (engine::GameObject* root = buttonsRoot.get()) UIX::UpdateLayout(root->transform());
}

void RateWinForEditor::RefreshButtons() {
    engine::GameObject* root = buttonsRoot.get();
    if (!root) return;
    // Switching the root off and on makes its children go through activation again before the
    // layout is computed.
    root->SetActive(false);
    root->SetActive(true);
    UIX::UpdateLayout(root->transform());
}

void RateWinForEditor::TurnButtons() {
    // Labels are optional: an unassigned reference is skipped, so a dialog variant may leave some
    // out.
    auto set = [](const engine::Ref<engine::Text>& label, const std::string& text) {
        if (engine::Text* t = label.get()) t->SetText(text);
    };
    auto upper = [](const std::string& term) { return engine::toUpperInvariant(TranslateTerm(term)); };
    // No star chosen yet. This is the only branch that sets the title, which therefore stays the
    // same once stars are pressed.
    if (currentStars <= 0) {
        set(title, TranslateTerm("rateus_title"));
        set(message, TranslateTerm("rateus_message"));
        set(leftButton, upper("rateus_button_notnow"));
        set(rightButton, upper("rateus_button_refuse"));
        return;
    }
    // The same limit as in GetReviewActionWithRightButton: 4 stars label the right button as
    // rating, 3 as feedback. Change both together, or the label will promise another action than
    // the one that runs.
    const bool high = currentStars > 3;
    // Straight from the localisation: a missing term leaves the message empty.
    std::optional<std::string> raw = engine::Localization::Get().Translate(high ? "rateus_highrate" : "rateus_lowrate");
    set(message, raw.value_or(""));
    set(leftButton, upper("rateus_button_cancel"));
    set(rightButton, upper(high ? "rateus_button_rate" : "rateus_button_feedback"));
}

void RateWinForEditor::StarPressed(int id) {
    MenuTools::PlaySound("ButtonInterface1");
    // `id` counts from 0: pressing the star with id 3 gives 4 stars and lights children 0 to 3.
    currentStars = id + 1;
    if (engine::Transform* root = starRoot ? starRoot->transform() : nullptr)
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* star = root->GetChild(i);
            // The first child of a star is its lit picture; the star itself stays active. A star
            // without children is passed over.
            if (star->childCount() > 0) star->GetChild(0)->gameObject()->SetActive(i <= id);
        }
    // Comes after currentStars is updated, since the texts are chosen from it.
    TurnButtons();
}

// Depends on the stars at the time of the press: 0 gives refuse, 1 to 3 feedback, 4 and more rate.
RateWinForEditor::ReviewAction RateWinForEditor::GetReviewActionWithRightButton() const {
    if (currentStars <= 0) return ReviewAction::refuse;
    return currentStars > 3 ? ReviewAction::rate : ReviewAction::feedback;
}

void RateWinForEditor::LeftButton() { OnReviewAction(GetReviewActionWithLeftButton()); }
void RateWinForEditor::RightButton() { OnReviewAction(GetReviewActionWithRightButton()); }

void RateWinForEditor::OnReviewAction(ReviewAction action) {
    MenuTools::PlaySound("ButtonInterface1");
    Log::Info("User review action:{0}", enumName(action));
    // In debug mode a press ends here: no analytics, no link, no timer, and the dialog stays open
    // with game time stopped.
    if (debug) return;
    IGameManager* gm = GameManager::Existing();
    IAnalyticsController* analytics = gm ? gm->AnalyticsController() : nullptr;
    // Does nothing without an analytics service, so the action itself goes on either way.
    auto send = [&](std::string_view value) {
        if (analytics) analytics->LogCustomEvent("rateUs", AnalyticsData{{"rateUsAction", std::string(value)}});
    };
    if (action == ReviewAction::postpone) {
        send("postpone");
        // Postponing starts only the short cool-down, 43200 seconds or 12 hours by default, and
        // skips the long one at the end of this method.
        RateWindow::SetRepeatTimer();
        Close();
        return;
    }
    switch (action) {
        // Stores the app version at which the player refused.
        case ReviewAction::refuse: engine::Prefs::SetString("RatingRefuseBuild", engine::AppInfo::version()); break;
        case ReviewAction::feedback: engine::LinkOpener::OpenURL("mailto:" + supportEmail); break;
        case ReviewAction::rate:
            if (engine::AppInfo::platform() == engine::RuntimePlatform::Android)
                engine::LinkOpener::OpenURL("market://details?id=" + engine::AppInfo::identifier());
            else if (engine::AppInfo::platform() == engine::RuntimePlatform::IPhone)
                engine::LinkOpener::OpenURL("https://apps.apple.com/app/id" + iOSAppId + "?action=write-review");
            break;
        default: break;
    }
    send(enumName(action));
    // Refusing, feedback and rating all end with the long cool-down, 604800 seconds or 7 days by
    // default. It starts even if the opened link led to no review, as the outcome is not known
    // here.
    RateWindow::SetReRateTimer();
    Close();
}

void RateWinForEditor::Close() {
    // Restores time only if Show had stopped it: a second Close would otherwise write an old scale
    // over one set since.
    if (shown_) engine::Time::setTimeScale(timescale);
    shown_ = false;
    gameObject()->SetActive(false);
}

void RateWinForEditor::describe(engine::Schema& s) {
    s.field("supportEmail", &RateWinForEditor::supportEmail)
        .field("iOSAppId", &RateWinForEditor::iOSAppId)
        .field("title", &RateWinForEditor::title)
        .field("message", &RateWinForEditor::message)
        .field("rightButton", &RateWinForEditor::rightButton)
        .field("leftButton", &RateWinForEditor::leftButton)
        .field("starRoot", &RateWinForEditor::starRoot)
        .field("canvasGroup", &RateWinForEditor::canvasGroup)
        .field("buttonsRoot", &RateWinForEditor::buttonsRoot)
        .field("debug", &RateWinForEditor::debug);
    s.method("StarPressed", &RateWinForEditor::StarPressed)
        .method("LeftButton", &RateWinForEditor::LeftButton)
        .method("RightButton", &RateWinForEditor::RightButton)
        .method("Close", &RateWinForEditor::Close);
}
ENGINE_REGISTER(RateWinForEditor)

// ---- the store page button ---------------------------------------------------------------------

std::string RateUsBanner::StorePageUrl() {
    const std::string id = engine::AppInfo::identifier();
    // The store scheme is handled by an app on Android; elsewhere the web address with the same
    // identifier is used.
    if (engine::AppInfo::platform() == engine::RuntimePlatform::Android) return "market://details?id=" + id;
    return "https://play.google.com/store/apps/details?id=" + id;
}

void RateUsBanner::RateUsButton() {
    MenuTools::PlaySound("ButtonInterface1");
    engine::LinkOpener::OpenURL(StorePageUrl());
}

void RateUsBanner::describe(engine::Schema& s) { s.method("RateUsButton", &RateUsBanner::RateUsButton); }
ENGINE_REGISTER(RateUsBanner)

}  // namespace PellixScripts
