/*
 * Carries out game-wide rules by combining services that the game manager hands out. The small
 * helpers at the top fetch one service per call and may return null, so each rule checks the
 * result and falls back to zero, false or doing nothing. The component itself stores only the two
 * page addresses; progress, counters, timers and the first-run mark live in the stores it calls.
 * Answers to callers go through optional callbacks, most of them run within the call, while a
 * rewarded video answers later, after the ad has ended.
 */
#include "game/core/GameStateTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ITimerManager.h"
#include "game/core/Proxy.h"
#include "game/core/SettingsController.h"
#include "game/core/TempVariables.h"
#include "game/core/TimeService.h"
#include "game/services/analytics/SampledProviders.h"
#include "game/services/analytics/ServiceProviders.h"
#include "game/core/Wallet.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/Win_SimpleMessage.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"
#include "game/level/GameHintsSettings.h"
#include "game/level/IChaptersSettings.h"
#include "game/level/ILevelController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/IAnalyticsController.h"
#include "game/services/analytics/IAnalyticsProvider.h"

using engine::Log;
using WindowsSystem::CanvasWins;
using WindowsSystem::WindowContainer;
using WindowsSystem::WindowsManager;
using WindowsSystem::Win_SimpleMessage;

namespace {

// May be null, so every helper below tests it before asking for a service.
IGameManager* Holder() { return GameManager::Existing(); }

// Logs the absence here so that the progress queries can simply return their empty answer.
ILevelDataStorage* Progress() {
    IGameManager* h = Holder();
    ILevelDataStorage* s = h ? h->LevelDataStorage() : nullptr;
    if (!s) Log::Error("GameStateTools: there is no progress store; the progress reads as empty");
    return s;
}

IChaptersSettings* Chapters() {
    IGameManager* h = Holder();
    IChaptersSettings* c = h ? h->ChaptersSettings() : nullptr;
    if (!c) Log::Error("GameStateTools: there is no chapters description");
    return c;
}

ITimerManager* Timers() {
    IGameManager* h = Holder();
    ITimerManager* t = h ? h->TimerManager() : nullptr;
    if (!t) Log::Error("GameStateTools: there is no timer service");
    return t;
}

IWallet* TheWallet() {
    IGameManager* h = Holder();
    IWallet* w = h ? h->Wallet() : nullptr;
    if (!w) Log::Error("GameStateTools: there is no wallet");
    return w;
}

::TempVariables* Temp() {
    IGameManager* h = Holder();
    ::TempVariables* t = h ? h->TempVariables() : nullptr;
    if (!t) Log::Error("GameStateTools: there are no run variables");
    return t;
}

// Unlike the helpers above, this one is silent when nothing is found: `ShowRewarded` logs the
// absence itself, and the other callers just skip their step.
IAnalyticsController* Analytics() {
    IGameManager* h = Holder();
    return h ? h->AnalyticsController() : nullptr;
}


void OpenPage(const std::string& url, const char* what) {
    if (!engine::LinkOpener::OpenURL(url)) Log::Error("GameStateTools: the {0} page \"{1}\" did not open", what, url);
}

}  // namespace

void GameStateTools::Start() { SetFirstRunDate(); }

// ---- progress queries ----------------------------------------------------------------------

int GameStateTools::GetProgressLevelNum(const Level& level) { return GetProgressLevelNum(level.GetKeyValuePair()); }

// Gives levels one running number across chapters, 20 to a chapter: chapter 3, level 7 becomes (3
// - 1) * 20 + 7 = 47. The first-run check relies on later levels having higher numbers.
int GameStateTools::GetProgressLevelNum(const std::pair<int, int>& chapterAndLevel) {
    // Level numbers come from stored and scene data: keep the arithmetic from overflowing.
    const long long n = (static_cast<long long>(chapterAndLevel.first) - 1) * 20 + chapterAndLevel.second;
    // Out-of-range results stick to the nearest int limit: chapter 200000000 would give about 4
    // billion and comes back as 2147483647.
    return int(std::clamp<long long>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int GameStateTools::HowManyLevelsPassed() {
    ILevelDataStorage* progress = Progress();
    if (!progress) return 0;
    int passed = 0;
    for (const auto& r : progress->GetLevelsSavedData().saveData)
        if (r.completed) ++passed;
    return passed;
}

// The first record with this chapter and level decides. A level without a record counts as not
// passed.
bool GameStateTools::IsLevelPassed(int chapter, int level) {
    ILevelDataStorage* progress = Progress();
    if (!progress) return false;
    for (const auto& r : progress->GetLevelsSavedData().saveData)
        if (r.level.chapterNum == chapter && r.level.levelNum == level) return r.completed;
    return false;
}

int GameStateTools::GetPassedLevelOfChapter(int chapterNum) {
    ILevelDataStorage* progress = Progress();
    if (!progress) return 0;
    int passed = 0;
    for (const auto& r : progress->GetLevelsSavedData().GetAllLevelsByChapter(chapterNum)) {
        // Stops at the first gap, so completed records after it do not count: done, done, open,
        // done gives 2, whereas `HowManyLevelsPassed` would count 3.
        if (!r.completed) break;
        ++passed;
    }
    return passed;
}

int GameStateTools::GetAllFoundStars() {
    ILevelDataStorage* progress = Progress();
    IChaptersSettings* chapters = Chapters();
    if (!progress || !chapters) return 0;
    // One copy of the saved data serves the whole loop, so all chapters are summed from the same
    // state.
    const auto list = progress->GetLevelsSavedData();
    long long stars = 0;
    for (int c = 1; c <= chapters->GetChaptersCount(false); ++c) stars += list.GetAllFoundStarsInChapter(c);
    return int(std::clamp<long long>(stars, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool GameStateTools::IsAllLevelsCompleted() {
    ILevelDataStorage* progress = Progress();
    IChaptersSettings* chapters = Chapters();
    if (!progress || !chapters) return false;
    const auto records = progress->GetLevelsSavedData().saveData;
    // With 3 playable chapters at least 60 records are needed, because a level never stored would
    // otherwise go unnoticed. The `max` keeps a negative count from turning into a huge unsigned
    // number.
    if (records.size() < size_t(20) * size_t(std::max(0, chapters->GetChaptersCount(true)))) return false;
    // With no playable chapters the size test passes on an empty list, and the loop below would
    // then report everything as completed.
    if (records.empty()) return false;
    for (const auto& r : records)
        if (!r.completed) return false;
    return true;
}

std::optional<GameStateTools::Level> GameStateTools::GetCurrentLevel() {
    const std::string& scene = engine::Engine::current().scenes().activeSceneName();
    Log::Info(scene);
    IChaptersSettings* chapters = Chapters();
    if (!chapters) return std::nullopt;
    return chapters->GetLevelBySceneName(scene);
}

ILevelController* GameStateTools::FindLevelController() { return engine::FindObjectOfType<ILevelController>(); }

// Asking changes the answer: a true result stores the number, so a second call for the same level
// returns false. Only the highest number is kept. After level 25 was asked about, level 12 returns
// false even if it was never started. Call it once per level start and keep the result.
bool GameStateTools::IsTheFirtRunTheLevel(const Level& level) {
    const int p = GetProgressLevelNum(level);
    if (engine::Prefs::GetInt(THE_LATEST_FIRST_RUN_LEVEL, 0) >= p) return false;
    engine::Prefs::SetInt(THE_LATEST_FIRST_RUN_LEVEL, p);
    return true;
}

double GameStateTools::GetFirstRunDate() {
    IWallet* wallet = TheWallet();
    // A missing wallet and a missing date both give 0, which `SetFirstRunDate` reads as "not set
    // yet"; it therefore tests the wallet separately.
    return wallet ? wallet->GetValue<double>("FirstRunDate") : 0;
}

// ---- actions -------------------------------------------------------------------------------

void GameStateTools::CheckForNewChapters() {
    IChaptersSettings* chapters = Chapters();
    if (!chapters) return;
    const int available = chapters->GetChaptersCount(true);
    for (int n = 1; n <= available; ++n) {
        // Level 20 is the last of a chapter in the numbering used here, and it alone opens the
        // next chapter; gaps among levels 1 to 19 do not matter.
        if (!IsLevelPassed(n, 20)) continue;
        const int next = n + 1;
        const IChaptersSettings::Chapter* chapter = chapters->GetChapter(next);
        // No description for the next number means that the last chapter has been finished, so
        // there is nothing left to open.
        if (!chapter) {
            Log::Info("Проверка на открытие новой главы: все главы пройдены.");
            return;
        }
        // Only a locked chapter may move on. Without the state test, each run would put chapters
        // that are already past that stage back to `readyForUnlock`.
        if (chapter->notAvailable || chapters->GetChapterState(next) != IChaptersSettings::ChapterState::locked) continue;
        chapters->SetChapterState(next, IChaptersSettings::ChapterState::readyForUnlock);
        Log::Info("Проверка на открытие новой главы: разблокируем главу {0}", next);
    }
}

void GameStateTools::SetFirstRunDate() {
    IWallet* wallet = TheWallet();
    // A non-zero date is never overwritten, which lets `Start` call this on every launch.
    if (!wallet || GetFirstRunDate() != 0) return;
    Log::Info("Записываем дату первого запуска");
    wallet->SetValue("FirstRunDate", TimeService::Now(), false);
}

void GameStateTools::PlayLevelMusicByChapterNum(int chapterNum) {
    // The track is found through its enumerator's name: chapter 3 looks for "chapter3_level". A
    // new chapter needs a `MusicClipName` entry spelled that way, otherwise the error below is
    // logged and nothing plays.
    const std::string clip = "chapter" + std::to_string(chapterNum) + "_level";
    MusicClipName name = MusicClipName::none;
    if (!enumFromName(clip, name)) {
        Log::Error("GameStateTools: chapter {0} has no music track \"{1}\"", chapterNum, clip);
        return;
    }
    IGameManager* holder = Holder();
    ::Proxy* proxy = holder ? holder->Proxy() : nullptr;
    if (!proxy) {
        Log::Error("GameStateTools: there is no sound facade; the music of chapter {0} does not play", chapterNum);
        return;
    }
    proxy->PlayMusic(name, 0, true, false);
}

void GameStateTools::ShowInterstitial(AnalyticsPlace place, std::function<void(bool)> after, int, int) {
    Log::Info("Интерстишиал: интерстишиал отключён.");
    // The answer arrives before this method returns, so the caller must be ready for its callback
    // at that point. An empty callback is allowed.
    if (after) after(place != AnalyticsPlace::galleryExit);
}

// Runs one of two paths. With the special ID an interstitial stands in for the video and the
// callback answers directly. Otherwise the request is reported to analytics first, then the video
// is shown, and its end state drives the counter, the timer, the no-ad message and the delayed
// answer. Without an ad service the caller gets false at once.
void GameStateTools::ShowRewarded(AnalyticsPlace place, int chapter, int level, std::function<void(bool)> afterReward,
                                  AnalyticsDataOpt data) {
    IGameManager* holder = Holder();
    IAdController* ads = holder ? holder->AdController() : nullptr;
    if (!ads) {
        Log::Error("GameStateTools: there is no ad service; the rewarded video at {0} counts as failed", enumName(place));
        if (afterReward) afterReward(false);
        return;
    }
    const std::string placement(enumName(place));
    engine::Ref<GameStateTools> self(this);

    // This path ends here: it neither touches "RewardedCounter" nor reports the video, and it
    // shows no message on failure. Every state except `failed` earns the reward, while the path
    // below demands `completed`.
    if (AdSettings::GetSettings().IsUsedSpecialID()) {
        // An ad that could not be shown earns nothing, whichever way it was served.
        ads->ShowInterstitial(placement, [afterReward](AdState state) {
            if (afterReward) afterReward(state != AdState::failed);
        });
        return;
    }

    IWallet* wallet = TheWallet();
    // The number this video will have if it is completed. With 4 stored, 5 is reported now but
    // saved only on completion, so after a failed or abandoned video the next request reports 5
    // again.
    const int counter = (wallet ? wallet->GetValue<int>("RewardedCounter") : 0) + 1;
    // Place and level are filled in only when the caller brought no data; a caller's own data
    // keeps its values and gains just the counter.
    if (!data) {
        data = AnalyticsData{};
        data->Set(AnalyticsDataName::place, placement);
        data->Set(AnalyticsDataName::level, std::to_string(GetProgressLevelNum(std::pair{chapter, level})));
    }
    data->Set(AnalyticsDataName::rewardedCounter, int64_t(counter));
    if (IAnalyticsController* analytics = Analytics()) analytics->ListenAndLogVideoAd(AnalyticsEventName::RewardedVideo, data);
    else Log::Error("GameStateTools: there is no analytics hub; the rewarded video is not reported");

    ads->ShowRewarded(placement, [self, counter, afterReward](AdState state) {
        GameStateTools* tools = self.get();
        // The ad may end after this component is gone. The callback then stops here, and
        // `afterReward` is not called.
        if (!tools) return;
        if (state == AdState::failed) tools->ShowNoAdMessage();
        if (state == AdState::completed) {
            // The count is stored before `AfterRewardedCompleted` runs, so the analytics update
            // there happens with the new value already in the wallet.
            if (IWallet* w = TheWallet()) w->SetValue("RewardedCounter", counter, false);
            tools->SetNewInterstitialAfterLevelTimer();
            tools->AfterRewardedCompleted();
        }
        // Any state other than `completed` answers false, but only `failed` also brings up the
        // no-ad message.
        const bool completed = state == AdState::completed;
        // One frame's worth of game time, counted on unscaled time, so that the caller's answer
        // comes after the ad's own end handling has run.
        engine::DelayedCall(tools, engine::Time::deltaTime(), [afterReward, completed] {
            if (afterReward) afterReward(completed);
        }, true);
    });
}

void GameStateTools::SetNewInterstitialAfterLevelTimer() {
    ITimerManager* timers = Timers();
    if (!timers) return;
    // The timer is identified by its name, and its length is read from the ad settings at this
    // moment. The result may be null, in which case the log line shows 0.
    auto timer = timers->CreateTimerOrReturnExists(INTERSTITIAL_AFTER_LEVEL_TIMER, AdSettings::GetSettings().delayBetweenInterstitial);
    Log::Info("Установлен таймер интерстишиала, осталось:{0}", timer ? timer->GetLeftTime() : 0.0);
}

void GameStateTools::ListenToAdEvents(std::function<void(AdEvent)> onAdEvent) {
    IGameManager* holder = Holder();
    IAdController* ads = holder ? holder->AdController() : nullptr;
    if (!ads) {
        Log::Error("GameStateTools: there is no ad service to listen to");
        return;
    }
    ads->SetOnAdEvent(std::move(onAdEvent));
}

void GameStateTools::ShowNoAdMessage() {
    const std::string term = "text_AdNotAvailable";
    IGameManager* holder = Holder();
    ::Proxy* proxy = holder ? holder->Proxy() : nullptr;
    // Without the sound and text facade the player sees the bare term instead of a translation, so
    // the window still opens with some text.
    ShowSimpleMessage(proxy ? proxy->Translate(term) : term);
}

// ---- skip level and find stars -------------------------------------------------------------

bool GameStateTools::CanPlayerSkipLevel(int, int) {
    // The chapter and level are ignored: one cool-down covers all levels, so a skip in one level
    // delays the next skip in any other. No timer means that the skip is allowed, also when the
    // timer service is missing.
    std::shared_ptr<Timer> timer = GetSkipLevelTimerOrNull();
    if (!timer || timer->IsTimeUp()) return true;
    Log::Info("Таймер пропуска уровня ещё не истёк, осталось: [{0}]", timer->GetLeftTime());
    return false;
}

void GameStateTools::TryToSkipLevel(int chapterNum, int levelNum, std::function<void(bool)> isSkipped) {
    // The decision must be taken before `UpdateWhenSkip`, which sets the very timer that the check
    // reads; asking afterwards could find the new cool-down running and refuse the skip just
    // granted.
    const bool allowed = CanPlayerSkipLevel(chapterNum, levelNum);
    if (allowed) UpdateWhenSkip();
    if (isSkipped) isSkipped(allowed);
}

void GameStateTools::UpdateWhenSkip() { SetNewSkipLevelTimer(); }

void GameStateTools::SetNewSkipLevelTimer() {
    if (ITimerManager* timers = Timers()) timers->CreateTimerOrReturnExists(SKIP_LEVEL_TIMER, GameHintsSettings::GetSettings().skipLevelTimeInterval);
}

std::shared_ptr<Timer> GameStateTools::GetSkipLevelTimerOrNull() {
    ITimerManager* timers = Timers();
    return timers ? timers->GetTimerOrNull(SKIP_LEVEL_TIMER) : nullptr;
}

void GameStateTools::TryToFindStars(int, int, std::function<void(bool)> allowToFindStars) {
    // The timer is set before the callback runs, so code in the callback that looks up
    // "FindStarsTimer" finds the cool-down already set.
    UpdateWhenFoundStars();
    if (allowToFindStars) allowToFindStars(true);
}

void GameStateTools::UpdateWhenFoundStars() { SetNewFindStarsTimer(); }

void GameStateTools::SetNewFindStarsTimer() {
    if (ITimerManager* timers = Timers()) timers->CreateTimerOrReturnExists(FIND_STARS_TIMER, GameHintsSettings::GetSettings().findStarsTimeInterval);
}

std::shared_ptr<Timer> GameStateTools::GetFindStarsTimerOrNull() {
    ITimerManager* timers = Timers();
    return timers ? timers->GetTimerOrNull(FIND_STARS_TIMER) : nullptr;
}

// ---- counters, windows, links, attribution -------------------------------------------------

void GameStateTools::IncSessionInterstitials() {
    if (::TempVariables* t = Temp()) ++t->sessionInterstitialCounter;
}

void GameStateTools::IncSessionPassedLevelCounter() {
    if (::TempVariables* t = Temp()) ++t->sessionPassedLevelsCounter;
}

void GameStateTools::LoadGallery() {
    engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(CanvasWins::galleryPanel);
    WindowsManager* windows = WindowsManager::instance();
    if (!panel || !windows) return;
    // Both the window source and the manager must exist, and creation itself may yield null; in
    // each case the gallery just does not open.
    if (WindowContainer* window = windows->CreateWindow(panel)) window->Show().SetUseCanvasAlpha(false);
}

void GameStateTools::ShowSimpleMessage(const std::string& message) {
    engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(CanvasWins::simpleMessage);
    WindowsManager* windows = WindowsManager::instance();
    if (!panel || !windows) return;
    WindowContainer* window = windows->CreateWindow(panel);
    if (!window) return;
    // Showing comes before the content lookup, because only then is it settled which panel the
    // container holds.
    window->Show();
    // A message already on screen keeps its container and panel, and the panel just made is
    // dropped: the text goes to the panel that the container holds.
    engine::RectTransform* content = window->GetContent();
    auto* win = content ? content->gameObject()->GetComponentInChildren<Win_SimpleMessage>(true) : nullptr;
    if (win) win->Setup(message);
    else Log::Error("GameStateTools: the simple message window has no Win_SimpleMessage");
}

void GameStateTools::OpenPrivacyUrl() { OpenPage(privacyUrl, "privacy-policy"); }

void GameStateTools::OpenTermsUrl() { OpenPage(termsUrl, "terms-of-use"); }

void GameStateTools::AfterRewardedCompleted() {
    IAnalyticsController* analytics = Analytics();
    if (!analytics) return;
    // The cast gives null for a missing provider as well as for one of another type, so either
    // step is skipped without affecting the other.
    if (auto* amplitude = dynamic_cast<PellixScripts::AmplitudeProviderController*>(analytics->GetProviderOrNull(ProviderName::amplitude)))
        amplitude->UpdateUserProperties();
    if (auto* tenjin = dynamic_cast<PellixScripts::TenjinProvider*>(GetTenjinProvider())) tenjin->SendAdViewCounter();
}

IAnalyticsProvider* GameStateTools::GetTenjinProvider() {
    IAnalyticsController* analytics = Analytics();
    return analytics ? analytics->GetProviderOrNull(ProviderName::tenjin) : nullptr;
}

void GameStateTools::SendTenjinUniqueEvent(const std::string& eventName) {
    // Without the provider the event is dropped silently and is not kept for later.
    if (IAnalyticsProvider* tenjin = GetTenjinProvider()) tenjin->SendUniqueEvent(eventName, std::nullopt);
}

// The names given here are plain strings, independent of the C++ identifiers: renaming a member
// leaves them unchanged, and data that refers to them depends on their spelling.
void GameStateTools::describe(engine::Schema& s) {
    s.field("privacyUrl", &GameStateTools::privacyUrl)
        .field("termsUrl", &GameStateTools::termsUrl)
        .method("LoadGallery", &GameStateTools::LoadGallery)
        .method("OpenPrivacyUrl", &GameStateTools::OpenPrivacyUrl)
        .method("OpenTermsUrl", &GameStateTools::OpenTermsUrl);
}
ENGINE_REGISTER(GameStateTools)
