#include "game/core/GameManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {
engine::Ref<GameManager> g_instance;
}

IGameManager* GameManager::Instance() {
    if (GameManager* existing = g_instance.get()) return existing;
    engine::GameObject* go = engine::GameObject::Create("GameManager");
    engine::DontDestroyOnLoad(go);
    auto* gm = go->AddComponent<GameManager>();
    g_instance.reset(gm);
    return gm;
}

GameManager* GameManager::Existing() { return g_instance.get(); }

void GameManager::Awake() {
    engine::Application::setTargetFrameRate(60);
    engine::Application::setKeepScreenAwake(true);
}

void GameManager::OnDestroy() {
    if (g_instance.get() == this) g_instance.reset();
    // Services owned here go with the holder; observed components go with their objects.
    owned_.clear();
}

engine::Transform* GameManager::GetTransform() { return transform(); }

void GameManager::Initiliaze() { engine::Log::Error("GameManager.Initiliaze: the start-up build is not in place yet"); }

void GameManager::GetNotificationPermissionRequest(std::function<void(int)> onComplete) {
    engine::Log::Error("GameManager.GetNotificationPermissionRequest: not in place yet");
    if (onComplete) onComplete(0);
}

void GameManager::describe(engine::Schema&) {}
ENGINE_REGISTER(GameManager)
