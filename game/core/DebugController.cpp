/*
 * Enabling registers the controller with the holder, if there is one, and subscribes it to scene
 * loads until it is disabled; each load then activates the root object "UILevel".
 */
#include "game/core/DebugController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/IGameManager.h"

DebugController* DebugController::Create() {
    // It must outlive scene changes to see the scenes that follow.
    engine::GameObject* go = engine::GameObject::Create("Debug");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<DebugController>();
}

void DebugController::OnEnable() {
    // The enabled controller is the one the holder hands out.
    if (IGameManager* holder = IGameManager::Existing()) holder->SetDebugController(this);
    // The token is 0 while unsubscribed, so enabling twice never leaves two handlers.
    if (!sceneLoaded_)
        sceneLoaded_ = engine::Scenes().sceneLoaded.add(this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void DebugController::OnDisable() {
    if (sceneLoaded_) engine::Scenes().sceneLoaded.remove(sceneLoaded_);
    sceneLoaded_ = 0;
}

void DebugController::OnSceneLoaded(engine::Scene&) {
    // The active scene's roots are searched, not those of the scene passed in; the first match
    // ends the search.
    for (engine::GameObject* root : engine::Scenes().GetActiveScene().GetRootGameObjects())
        if (root->name() == "UILevel") {
            root->SetActive(true);
            return;
        }
}

void DebugController::describe(engine::Schema&) {}
ENGINE_REGISTER(DebugController)
