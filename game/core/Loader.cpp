/*
 * Carries out covered scene changes and curtain sequences one at a time, and plain scene changes
 * directly. A covered request is checked, then either queued while busy_ is set or taken through
 * BeginCovered, OnCovered, Loading and OnUncovered, with one shared Change passed between their
 * callbacks. EndBusy closes each turn and replays the next queued request. ShowCurtains shares the
 * queue but loads no scene, while LoadScene uses neither queue nor cover.
 */
#include "game/core/Loader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Schema.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Win_BlackScreen.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"

using WindowsSystem::CanvasWins;
using WindowsSystem::WindowContainer;
using WindowsSystem::WindowsManager;

/// One covered scene change, shared by the callbacks of its steps.
struct Loader::Change {
    std::string sceneName;
    RoomType room = RoomType::none;
    bool curtains = false;
    // Stays empty for a curtains change; only the black-screen call fills it.
    std::function<void()> onMaxBlack;
    // Null when no cover could be opened, and tested again at each step because the window may be
    // gone by then.
    engine::Ref<WindowContainer> cover;
    // Kept here because two callbacks may have to remove the subscription: the scene's arrival and
    // the failed load.
    engine::EventToken sceneToken = 0;
    // Tells the completion callback that the change has already succeeded and is not to be undone.
    bool sceneArrived = false;
};

void Loader::describe(engine::Schema&) {}
ENGINE_REGISTER(Loader)

bool Loader::CheckScene(const std::string& sceneName) {
    if (engine::Scenes().SceneExists(sceneName)) return true;
    engine::Log::Error("Loader: there is no scene \"{0}\"", sceneName);
    return false;
}

// True means the request was queued and the caller must return; false means the loader is free and
// the caller goes on, setting busy_ itself. The request repeats the whole public call, so when
// replayed it is checked again, and queued again if the loader has become busy meanwhile.
bool Loader::Wait(std::function<void()> request, const std::string& what) {
    if (!busy_) return false;
    engine::Log::Warning("Loader: {0} waits for the scene change under way", what);
    waiting_.push_back(std::move(request));
    return true;
}

void Loader::EndBusy() {
    // Cleared before the replay is scheduled; otherwise Wait would put the replayed request
    // straight back into the queue.
    busy_ = false;
    if (waiting_.empty()) return;
    auto next = std::move(waiting_.front());
    waiting_.pop_front();
    // Next frame: the cover that just went is still finishing its own completion.
    engine::DelayedCall(this, 0, std::move(next), true);
}

// Null when the panel or the window manager is missing. Callers treat that as a change without a
// cover, not as a refusal.
WindowContainer* Loader::OpenCover(CanvasWins kind) {
    engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(kind);
    if (!panel) return nullptr;
    WindowsManager* manager = WindowsManager::instance();
    return manager ? manager->CreateWindow(panel) : nullptr;
}

bool Loader::LoadSceneWithBlackScreen(const std::string& sceneName, RoomType newRoom, float fadeInTime,
                                      float fadeOutTime, std::function<void()> onMaxBlack) {
    // Checked before waiting, so that the caller learns of a refusal now.
    if (!CheckScene(sceneName)) return false;
    engine::Ref<Loader> self(this);
    if (Wait(
            [self, sceneName, newRoom, fadeInTime, fadeOutTime, onMaxBlack] {
                // The answer of the replayed call is dropped: its caller was already told true
                // when the request was queued.
                if (Loader* l = self.get()) l->LoadSceneWithBlackScreen(sceneName, newRoom, fadeInTime, fadeOutTime, onMaxBlack);
            },
            "the black-screen change to \"" + sceneName + "\""))
        return true;
    engine::Log::Info("Запускаем темный экран...");
    auto change = std::make_shared<Change>();
    change->sceneName = sceneName;
    change->room = newRoom;
    change->onMaxBlack = std::move(onMaxBlack);
    // Set before the start event, so that a listener asking for another change is queued instead
    // of starting a second one inside this one.
    busy_ = true;
    loadedRoom = newRoom;
    onStartNewLoadingProcess_.invoke(newRoom);
    WindowContainer* cover = OpenCover(CanvasWins::blackScreen);
    if (cover) {
        // Set up the panel the container holds, which is the one that will show.
        engine::RectTransform* content = cover->GetContent();
        if (auto* black = content ? content->gameObject()->GetComponent<Win_BlackScreen>() : nullptr)
            black->Setup(fadeInTime, fadeOutTime, 1);
    }
    change->cover.reset(cover);
    BeginCovered(change);
    return true;
}

bool Loader::LoadSceneWithCurtains(const std::string& sceneName, RoomType newRoom) {
    if (!CheckScene(sceneName)) return false;
    engine::Ref<Loader> self(this);
    if (Wait(
            [self, sceneName, newRoom] {
                if (Loader* l = self.get()) l->LoadSceneWithCurtains(sceneName, newRoom);
            },
            "the curtains change to \"" + sceneName + "\""))
        return true;
    auto change = std::make_shared<Change>();
    change->sceneName = sceneName;
    change->room = newRoom;
    change->curtains = true;
    busy_ = true;
    loadedRoom = newRoom;
    // Only curtains set this; during a black-screen change IsCurtainsActive goes by any earlier
    // value, as that path leaves the flag alone.
    curtainsIsActive = true;
    onStartNewLoadingProcess_.invoke(newRoom);
    change->cover.reset(OpenCover(CanvasWins::loadingPanel));
    BeginCovered(change);
    return true;
}

void Loader::BeginCovered(std::shared_ptr<Change> change) {
    engine::Ref<Loader> self(this);
    WindowContainer* cover = change->cover.get();
    if (!cover) {
        // Without its cover the change still happens, uncovered, with the same events.
        engine::Log::Error("Loader: no cover for the change to \"{0}\"; changing without it", change->sceneName);
        // Put off by a frame, so the caller has its answer before onMaxBlack and the events run.
        engine::DelayedCall(this, 0, [self, change] { if (Loader* l = self.get()) l->OnCovered(change); }, true);
        return;
    }
    loadingWin.reset(cover);
    // The show callback starts the load and the hide callback frees the loader, so a covered
    // change ends only once its cover has been closed.
    cover->Show()
        .SetUseCanvasAlpha(false)
        .SetOnShowWindow([self, change] {
            if (Loader* l = self.get()) l->OnCovered(change);
        })
        .SetOnHideWindow([self, change] {
            if (Loader* l = self.get()) l->OnUncovered(change);
        });
}

void Loader::OnCovered(const std::shared_ptr<Change>& change) {
    // Runs before the windows are cleaned and the load begins, so the caller still finds the old
    // scene active.
    if (change->onMaxBlack) change->onMaxBlack();
    if (WindowsManager* manager = WindowsManager::instance()) manager->Clean();
    onCurtainsClosed_.invoke();
    StartCoroutine(Loading(change));
}

engine::Routine Loader::Loading(std::shared_ptr<Change> change) {
    engine::Log::Info("Запускаем загрузку сцены:" + change->sceneName);
    engine::SceneManager& scenes = engine::Scenes();
    std::shared_ptr<engine::AsyncOperation> op = scenes.LoadSceneAsync(change->sceneName);
    op->allowSceneActivation = false;
    engine::Ref<Loader> self(this);
    auto uncover = [self, change] {
        WindowContainer* cover = change->cover.get();
        if (cover) cover->Close(nullptr);
        else if (Loader* l = self.get()) l->OnUncovered(change);
    };
    // Added while activation is still held back, so the switch cannot be missed. It removes itself
    // on its first call, or later scene changes would end this one again. Closing the cover leads
    // to OnUncovered through the hide callback; without a cover it is called directly, after
    // onSceneChanged_, which keeps the events in order.
    change->sceneToken = scenes.activeSceneChanged.add(this, [self, change](const std::string&, engine::Scene&) {
        Loader* l = self.get();
        if (!l) return;
        engine::Scenes().activeSceneChanged.remove(change->sceneToken);
        change->sceneArrived = true;
        WindowContainer* cover = change->cover.get();
        if (cover) cover->Close(nullptr);
        l->onSceneChanged_.invoke(change->room);
        if (!cover) l->OnUncovered(change);
    });
    // The operation holds the callback below, so a strong pointer captured there would make the
    // operation keep itself alive.
    std::weak_ptr<engine::AsyncOperation> weakOp = op;
    op->completed.add(this, [self, change, weakOp, uncover] {
        auto done = weakOp.lock();
        if (!done || !done->failed() || change->sceneArrived) return;
        // The scene could not be built: the old scene stays, and so must the game.
        engine::Log::Error("Loader: the scene \"{0}\" could not be loaded; the cover goes", change->sceneName);
        engine::Scenes().activeSceneChanged.remove(change->sceneToken);
        uncover();
    });
    while (op->progress() < 0.9f) co_await engine::NextFrame();
    op->allowSceneActivation = true;
}

void Loader::OnUncovered(const std::shared_ptr<Change>& change) {
    // Raised while busy_ is still set: a change requested by a listener is queued, and EndBusy
    // then starts it on the next frame.
    onCurtainsOpened_.invoke();
    if (change->curtains) curtainsIsActive = false;
    EndBusy();
}

void Loader::ShowCurtains(std::function<void()> onCurtainsClosed, std::function<void()> onEnd) {
    engine::Ref<Loader> self(this);
    if (Wait(
            [self, onCurtainsClosed, onEnd] {
                if (Loader* l = self.get()) l->ShowCurtains(onCurtainsClosed, onEnd);
            },
            "the curtains"))
        return;
    busy_ = true;
    curtainsIsActive = true;
    WindowContainer* cover = OpenCover(CanvasWins::loadingPanel);
    engine::Ref<WindowContainer> coverRef(cover);
    // onEnd runs before EndBusy, so a scene change requested from it waits its turn behind earlier
    // requests.
    auto finish = [self, onEnd] {
        if (onEnd) onEnd();
        if (Loader* l = self.get()) l->EndBusy();
    };
    auto closed = [self, coverRef, onCurtainsClosed, finish] {
        if (onCurtainsClosed) onCurtainsClosed();
        // The cover is looked up again because onCurtainsClosed may have removed it; finish then
        // runs directly, so onEnd is still called and the queue moves on.
        if (WindowContainer* c = coverRef.get()) c->Close(finish);
        else finish();
        if (Loader* l = self.get()) l->curtainsIsActive = false;
    };
    if (!cover) {
        engine::Log::Error("Loader: no curtains to show; going on without them");
        engine::DelayedCall(this, 0, closed, true);
        return;
    }
    loadingWin.reset(cover);
    cover->Show().SetUseCanvasAlpha(false).SetOnShowWindow(closed);
}

bool Loader::LoadScene(const std::string& sceneName, RoomType room) {
    if (!CheckScene(sceneName)) return false;
    loadedRoom = room;
    engine::Ref<Loader> self(this);
    // The handler needs its own token to unsubscribe, but add returns it only after the handler
    // has been built; the shared value is filled in afterwards. The subscription comes before
    // LoadScene so that the switch is caught.
    auto token = std::make_shared<engine::EventToken>(0);
    *token = engine::Scenes().activeSceneChanged.add(this, [self, token, room](const std::string&, engine::Scene&) {
        engine::Scenes().activeSceneChanged.remove(*token);
        if (Loader* l = self.get()) l->onSceneChanged_.invoke(room);
    });
    engine::Scenes().LoadScene(sceneName);
    return true;
}
