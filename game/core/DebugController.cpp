#include "game/core/DebugController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

DebugController* DebugController::instance() {
    if (!_instance) {
        // It must outlive scene changes to see the scenes that follow.
        engine::GameObject* go = engine::GameObject::Create("Debug");
        engine::DontDestroyOnLoad(go);
        _instance.reset(go->AddComponent<DebugController>());
    }
    return _instance.get();
}

void DebugController::OnEnable() {
    _instance.reset(this);
    if (!sceneLoaded_)
        sceneLoaded_ = engine::Scenes().sceneLoaded.add(this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void DebugController::OnDisable() {
    if (sceneLoaded_) engine::Scenes().sceneLoaded.remove(sceneLoaded_);
    sceneLoaded_ = 0;
}

void DebugController::OnSceneLoaded(engine::Scene&) {
    for (engine::GameObject* root : engine::Scenes().GetActiveScene().GetRootGameObjects())
        if (root->name() == "UILevel") {
            root->SetActive(true);
            return;
        }
}

void DebugController::describe(engine::Schema&) {}
ENGINE_REGISTER(DebugController)
