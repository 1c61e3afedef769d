/*
 * Gives the player three ways on: a rewarded video, a reload of the active scene, and the
 * chapter's level grid. A completed video adds a heart and then takes the same path as
 * RestartLevel. Leaving the level can be refused, and both RestartLevel and CloseButton keep the
 * window open when a scene change they asked for does not start.
 */
#include "game/level/windows/Win_LivesOver.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Schema.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/core/Wallet.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelActionsController.h"
#include "game/level/windows/LevelWindowTools.h"
#include "game/services/ads/AdState.h"
#include "game/services/ads/IAdController.h"

using engine::Log;

void Win_LivesOver::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .method("WatchAdButton", &Win_LivesOver::WatchAdButton)
        .method("RestartLevel", &Win_LivesOver::RestartLevel)
        .method("CloseButton", &Win_LivesOver::CloseButton);
}
ENGINE_REGISTER(Win_LivesOver)

void Win_LivesOver::WatchAdButton() {
    Log::Info("Watching ad...");
    IAdController* ads = GameManager::Instance()->AdController();
    if (!ads) {
        Log::Error("Win_LivesOver: there is no ad service; no video is shown");
        return;
    }
    // The ad reports back later, when the window may already be destroyed, so the callback checks
    // this reference before it touches the window.
    engine::Ref<Win_LivesOver> self(this);
    ads->ShowRewarded(kPlacement, [self](AdState state) {
        Log::Info("Реклама кончилась с результатом:{0}", enumName(state));
        if (state != AdState::completed) return;
        // The video was watched: the heart is earned even if the window has gone meanwhile.
        if (IWallet* wallet = GameManager::Instance()->Wallet()) wallet->AddHeart(1);
        if (Win_LivesOver* win = self.get()) win->RestartLevel();
    });
}

void Win_LivesOver::RestartLevel() {
    Log::Info("Рестарт уровня...");
    ILevelActionsController* hub = LevelWindowTools::FindHub();
    auto* hubComponent = dynamic_cast<engine::Component*>(hub);
    Log::Info("levelController:{0}", hubComponent ? hubComponent->gameObject()->name() : std::string("null"));
    if (hub) {
        auto* session = dynamic_cast<LevelActionsController*>(hub);
        // A hub that is not a LevelActionsController has no leave check, and the reload goes
        // ahead. If the session answers no, the reload is skipped and the window still closes
        // below.
        if (!session || session->TryToLeave("RestartLevel")) {
            ILoader* loader = GameManager::Instance()->Loader();
            if (!loader) Log::Error("Win_LivesOver: there is no loader; the level is not reloaded");
            // A missing loader and a refused load end alike: a session that had agreed to leave is
            // told through LeaveRefused that the change did not happen.
            if (!loader || !loader->LoadSceneWithBlackScreen(engine::Scenes().activeSceneName(), RoomType::level, 0.5f,
                                                             1.0f, nullptr)) {
                // The window stays, so that the player can take another way out.
                if (session) session->LeaveRefused("RestartLevel");
                return;
            }
        }
    }
    Close();
}

void Win_LivesOver::CloseButton() {
    if (ILevelController* controller = LevelWindowTools::FindLevelController()) {
        auto* session = dynamic_cast<LevelActionsController*>(controller->levelActionsController());
        // Read before LoadLevelSelect is called, so it tells of a leave begun earlier and not of
        // one begun by this press. In that case a refusal does not hold the window open.
        const bool wasLeaving = session && session->IsLeaving();
        // A refused change keeps the window: the level is not being left.
        if (!LevelWindowTools::LoadLevelSelect(*controller, true, "CloseButton") && !wasLeaving) return;
    }
    Win_Basic::CloseButton();
}
