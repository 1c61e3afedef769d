#include "game/level/ScreenBorders.h"

#include "engine/core/Engine.h"
#include "engine/core/Schema.h"
#include "game/core/IGameManager.h"
#include "game/core/ILoader.h"
#include "game/level/ILevelController.h"

namespace {

ILoader* FindLoader() {
    IGameManager* holder = IGameManager::Existing();
    return holder ? holder->Loader() : nullptr;
}

}  // namespace

void ScreenBorders::describe(engine::Schema& s) { s.field("borders", &ScreenBorders::borders); }
ENGINE_REGISTER(ScreenBorders)

void ScreenBorders::Awake() {
    if (auto* b = borders.get()) b->SetActive(true);
    // A level scene is one with a level controller.
    levelScene_ = engine::FindObjectOfType<ILevelController>() != nullptr;
    if (levelScene_)
        if (auto* b = borders.get()) b->SetActive(false);
}

void ScreenBorders::OnEnable() {
    if (!levelScene_) return;
    ILoader* loader = FindLoader();
    if (!loader) return;
    loader->OnStartNewLoadingProcess().removeAll(this);
    loader->OnStartNewLoadingProcess().add(this, &ScreenBorders::ShowBorders);
}

void ScreenBorders::OnDisable() {
    if (ILoader* loader = FindLoader()) loader->OnStartNewLoadingProcess().removeAll(this);
}

void ScreenBorders::ShowBorders(RoomType) {
    if (auto* b = borders.get()) b->SetActive(true);
}
