/*
 * Opens the suit offer window with a randomly picked suit, and runs that window and the reward
 * window that follows it. OpenOffer counts the showing in the session's TempVariables, which
 * IsOfferReady reads, and gives the suit to the window through Setup. A completed rewarded video
 * leads to OnRewarded, which gives the suit, switches the offer off and opens the reward window;
 * when that one hides, the offer closes as well. Callbacks that outlive a call hold a Ref and test
 * it, because the window may be gone by the time they run.
 */
#include "game/menus/SuitOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/core/Schema.h"
#include "game/core/GameStateTools.h"
#include "game/core/IGameManager.h"
#include "game/core/Proxy.h"
#include "game/core/SettingsController.h"
#include "game/core/TempVariables.h"
#include "game/core/windows/WindowContainer.h"
#include "game/level/ILevelController.h"
#include "game/level/RigAnimation.h"
#include "game/menus/IPellixHatsController.h"
#include "game/menus/MenuTools.h"
#include "game/menus/PellixSuit.h"
#include "game/menus/PellixSuitChanger.h"

using engine::Log;

namespace {

// Null while there is no game manager, so callers test the result before using it.
IPellixHatsController* Suits() {
    IGameManager* gm = IGameManager::Existing();
    return gm ? gm->PellixSuitsController() : nullptr;
}

// Counts as 0 levels when the manager or its tools do not exist.
int PassedLevels() {
    IGameManager* gm = IGameManager::Existing();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    return tools ? tools->HowManyLevelsPassed() : 0;
}

}  // namespace

// The key names must stay the same as those ToJSON writes, or a written section would no longer be
// read back.
void fromJson(const nlohmann::ordered_json& j, SuitOfferSettings& r) {
    engine::json::get(j, "minLevel", r.minLevel);
    engine::json::get(j, "passedLevelsBetweenOffer", r.passedLevelsBetweenOffer);
    engine::json::get(j, "maxShowTimesPerSession", r.maxShowTimesPerSession);
}

// Without a game manager or its settings the result is the defaults from the struct: 3, 2 and 3.
SuitOfferSettings SuitOfferSettings::GetSettings() {
    IGameManager* gm = IGameManager::Existing();
    const SettingsController* holder = gm ? gm->GameSettings() : nullptr;
    return holder ? GetSettings(*holder) : SuitOfferSettings{};
}

SuitOfferSettings SuitOfferSettings::GetSettings(const SettingsController& holder) {
    SuitOfferSettings r;
    // The record starts with its defaults and is overwritten only when the section has a text.
    if (auto text = holder.GetByName(SettName::suitOfferSettings)) engine::json::overwriteFromJson(r, *text, "suitOfferSettings");
    return r;
}

std::string SuitOfferSettings::ToJSON() const {
    nlohmann::ordered_json j;
    j["minLevel"] = minLevel;
    j["passedLevelsBetweenOffer"] = passedLevelsBetweenOffer;
    j["maxShowTimesPerSession"] = maxShowTimesPerSession;
    return engine::json::dumpCompact(j);
}

// The session count is tested before the level, so at most one reason is logged per call. Settings
// and counters are fetched anew each time, and a missing TempVariables counts as nothing shown.
bool SuitOfferSettings::IsOfferReady() {
    const SuitOfferSettings s = GetSettings();
    IGameManager* gm = IGameManager::Existing();
    const ::TempVariables* temp = gm ? gm->TempVariables() : nullptr;
    const int shown = temp ? temp->suitOfferThisSessionCount : 0;
    // With the default cap of 3, counts 0 to 2 get past this test and a count of 3 stops here.
    if (shown >= s.maxShowTimesPerSession) {
        Log::Info("Офер шляп: показано максимум раз за сессию [{0}], текущий: {1}", s.maxShowTimesPerSession, shown);
        return false;
    }
    const int passed = PassedLevels();
    // With the default minimum of 3, two passed levels stop here and three do not.
    if (passed < s.minLevel) {
        Log::Info("Офер шляп: не пройден минимальный уровень [{0}], текущий: {1}", s.minLevel, passed);
        return false;
    }
    return false;
}

void SuitOfferSettings::StorePassedLevelsCount() { engine::Prefs::SetInt(PASSED_LEVELS_COUNT, PassedLevels()); }

bool SuitOfferSettings::OpenOffer(std::function<void()> goOn) {
    IPellixHatsController* suits = Suits();
    const std::vector<SuitMarket> free = suits ? suits->GetFreeNonPlayerSuits(true) : std::vector<SuitMarket>{};
    if (free.empty()) return false;
    IGameManager* gm = IGameManager::Existing();
    if (::TempVariables* temp = gm ? gm->TempVariables() : nullptr) ++temp->suitOfferThisSessionCount;
    // The index has to stay below the list's size, so this relies on Range leaving out its upper
    // bound: with three suits it must give 0, 1 or 2. The empty list has already returned above.
    const PellixSuitName suit = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))].suit.suitName;
    Log::Info("rewardSuit:{0}", ToString(suit));
    WindowsSystem::WindowContainer* window = MenuTools::OpenWindow(WindowsSystem::CanvasWins::suitOfferWindow);
    if (!window) return false;
    // The callback is handed over only once a window exists; after a false result nothing will
    // call it, and the caller has to go on by itself.
    window->SetOnHideWindow(std::move(goOn));
    if (engine::RectTransform* content = window->GetContent())
        if (auto* offer = content->gameObject()->GetComponent<PellixScripts::Win_SuitOffer>()) offer->Setup(suit);
    return true;
}

namespace PellixScripts {

// ---- the offer ---------------------------------------------------------------------------------

void Win_SuitOffer::Dress(PellixSuitName suit) {
    engine::SkeletonGraphic* rig = pellix.get();
    if (!rig) return;
    // A changer component on the rig takes precedence; the skin is set directly only on a rig
    // without one.
    if (auto* changer = rig->gameObject()->GetComponent<PellixSuitChangerUI>()) changer->OnSuitChanged(suit);
    else ApplySuitSkin(*rig, suit);
}

// The hero first appears in the suit currently worn, so that the later change to the offered suit
// is visible.
void Win_SuitOffer::Start() {
    if (engine::GameObject* block = blockPanel.get()) block->SetActive(false);
    IPellixHatsController* suits = Suits();
    Dress(suits ? suits->GetCurrentSuitName() : PellixSuitName::none);
    engine::Ref<Win_SuitOffer> self(this);
    if (engine::SkeletonGraphic* rig = pellix.get())
        RigAnimation(rig, "animation_on_panel_appears", false).Play().SetOnComplete([self] {
            if (Win_SuitOffer* w = self.get())
                if (w->pellix) RigAnimation(w->pellix.get(), "animation_on_panel_static", true).Play();
        });
    // The suit is read when the call fires and not when it is scheduled, so Setup may run after
    // Start as long as it comes within this second.
    engine::Tweens::DelayedCall(this, 1.0f, [self] {
        if (Win_SuitOffer* w = self.get()) w->Dress(w->rewardSuitName);
    }, true);
}

void Win_SuitOffer::Show(WindowsSystem::Action onComplete) {
    onWindowMotorShown().invoke();
    gameObject()->SetActive(true);
    engine::Vec3 p = transform()->localPosition();
    // Only y is changed, to the start of the slide from 600 to 0; x and z keep their values.
    transform()->setLocalPosition({p.x, 600, p.z});
    engine::DOLocalMoveY(*transform(), 0, 1.0f).SetEase(engine::Ease::OutBack).SetUnscaled().SetLink(this).OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void Win_SuitOffer::Hide(WindowsSystem::Action onComplete) {
    engine::Ref<Win_SuitOffer> self(this);
    engine::DOLocalMoveY(*transform(), 600, 0.5f).SetEase(engine::Ease::InBack).SetUnscaled().SetLink(this).OnComplete([self, onComplete] {
        // The hidden event needs the window and is skipped when it is gone, while the caller's
        // onComplete runs either way.
        if (Win_SuitOffer* w = self.get()) w->onWindowMotorHidden().invoke();
        if (onComplete) onComplete();
    });
}

void Win_SuitOffer::GetItButton() {
    MenuTools::PlaySound("ButtonInterface1");
    ILevelController* level = engine::FindObjectOfType<ILevelController>();
    // Without a level controller the video is requested with chapter 0 and level 0.
    const ILevelDataStorage::Level current = level ? level->GetCurrentLevel() : ILevelDataStorage::Level(0, 0);
    IGameManager* gm = IGameManager::Existing();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    if (!tools) return;
    engine::Ref<Win_SuitOffer> self(this);
    // The answer comes later through the callback; if the window has gone by then, OnRewarded does
    // not run and no suit is given here.
    tools->ShowRewarded(AnalyticsPlace::suitOfferPLC, current.chapterNum, current.levelNum, [self](bool completed) {
        if (Win_SuitOffer* w = self.get()) w->OnRewarded(completed);
    });
}

void Win_SuitOffer::OnRewarded(bool completed) {
    // A video that was not completed changes nothing: the window stays open and both buttons can
    // still be used.
    if (!completed) return;
    if (IPellixHatsController* suits = Suits()) suits->AddSuitToPlayer(rewardSuitName, true);
    // This only switches the object off. The actual close waits for the reward window to hide, or
    // comes at once when that window could not be opened, so the offer is closed on both paths.
    gameObject()->SetActive(false);
    WindowsSystem::WindowContainer* reward = MenuTools::OpenWindow(WindowsSystem::CanvasWins::suitOfferRewardWindow);
    engine::Ref<Win_SuitOffer> self(this);
    if (reward)
        reward->SetOnHideWindow([self] {
            if (Win_SuitOffer* w = self.get()) w->CloseButton();
        });
    else
        CloseButton();
}

void Win_SuitOffer::NoButton() {
    MenuTools::PlaySound("ButtonInterface1");
    // The panel that Start switched off is shown for as long as the refusal animation plays.
    if (engine::GameObject* block = blockPanel.get()) block->SetActive(true);
    engine::Ref<Win_SuitOffer> self(this);
    engine::SkeletonGraphic* rig = pellix.get();
    // Without a rig no animation would end and trigger the close, so it happens directly.
    if (!rig) {
        CloseButton();
        return;
    }
    RigAnimation(rig, "animation_on_panel_click_no_thanks", false).Play().SetOnComplete([self] {
        if (Win_SuitOffer* w = self.get()) w->CloseButton();
    });
}

void Win_SuitOffer::describe(engine::Schema& s) {
    // rewardSuitName is not registered, since Setup supplies it at run time.
    s.base<WindowsSystem::Win_Basic>().field("pellix", &Win_SuitOffer::pellix).field("blockPanel", &Win_SuitOffer::blockPanel);
    s.method("GetItButton", &Win_SuitOffer::GetItButton).method("NoButton", &Win_SuitOffer::NoButton);
}
ENGINE_REGISTER(Win_SuitOffer)

// ---- the reward --------------------------------------------------------------------------------

void Win_SuitOfferReward::Start() {
    engine::SkeletonGraphic* rig = pellix.get();
    if (!rig) return;
    engine::Ref<Win_SuitOfferReward> self(this);
    // Three animations run in a chain: the hat once, the jump once with the finish sound at its
    // start, then the idle as a loop. Each link tests the window and the rig again, as either may
    // have gone while the previous animation played.
    RigAnimation(rig, "animation_hat1", false).Play().SetOnComplete([self] {
        Win_SuitOfferReward* w = self.get();
        if (!w || !w->pellix) return;
        IGameManager* gm = IGameManager::Existing();
        if (::Proxy* proxy = gm ? gm->Proxy() : nullptr) proxy->PlaySound("pellix_levelfinish", 0, 1, 1, false, -1);
        RigAnimation(w->pellix.get(), "pellixJumpPLC", false).Play().SetOnComplete([self] {
            if (Win_SuitOfferReward* r = self.get())
                if (r->pellix) RigAnimation(r->pellix.get(), "pellixIdlePLC", true).Play();
        });
    });
}

// There is no tween here, unlike in the offer, so onComplete runs before Hide returns, with the
// object already inactive.
void Win_SuitOfferReward::Hide(WindowsSystem::Action onComplete) {
    gameObject()->SetActive(false);
    if (onComplete) onComplete();
}

void Win_SuitOfferReward::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>().field("pellix", &Win_SuitOfferReward::pellix);
    // NextButton closes this window, and the hide callback set in OnRewarded then closes the offer
    // behind it.
    s.method("NextButton", &Win_SuitOfferReward::NextButton);
}
ENGINE_REGISTER(Win_SuitOfferReward)

}  // namespace PellixScripts
