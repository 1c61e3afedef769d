/*
 * Subscribes to the level's start once and, on request, places two pointer objects relative to the
 * hero. Configurate supplies both the level and the hero, so UpdateFingersPos does nothing before
 * it has run. The subscription lives in startToken_, where 0 means not subscribed; it is dropped
 * at the first start or on destruction, whichever comes first.
 */
#include "game/content/LevelSecondController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/ILevelActionsController.h"

namespace PellixScripts {

void LevelSecondController::Configurate(ILevelController* controller) {
    levelController.reset(controller);
    pellixController.reset(controller ? controller->GetPellixController() : nullptr);
    ILevelActionsController* hub = HubOf(controller);
    // The token test keeps a second configure pass from subscribing twice.
    if (hub && !startToken_) startToken_ = hub->onLevelStart().add([this] { OnLevelStart(); });
}

void LevelSecondController::OnLevelStart() {
    ILevelController* controller = levelController.get();
    if (ILevelActionsController* hub = HubOf(controller); hub && startToken_) {
        // Unsubscribing from inside the handler makes it run once; clearing the token leaves
        // OnDestroy nothing to remove.
        hub->onLevelStart().remove(startToken_);
        startToken_ = 0;
    }
    engine::Log::Info("OnLevelStart");
}

void LevelSecondController::UpdateFingersPos() {
    IPellixController* hero = pellixController.get();
    engine::Transform* t = hero ? hero->GetTransform() : nullptr;
    if (!t) return;
    const float x = t->position().x;
    auto place = [](engine::GameObject* finger, float fx) {
        if (!finger) return;
        finger->transform()->setPosition({fx, finger->transform()->position().y, 0});
    };
    // With the hero at x = 10 the first finger goes to 9, or to 8 while he hides, and the second
    // to 8. Each keeps its own y, and z is set to 0.
    place(finger1.get(), hero->IsHide() ? x - 2 : x - 1);
    place(finger2.get(), x - 2);
}

void LevelSecondController::OnDestroy() {
    ILevelController* controller = levelController.get();
    // The handler holds a bare this, so it must not outlive the component.
    if (ILevelActionsController* hub = HubOf(controller); hub && startToken_)
        hub->onLevelStart().remove(startToken_);
    startToken_ = 0;
}

void LevelSecondController::describe(engine::Schema& s) {
    s.field("finger1", &LevelSecondController::finger1)
        .field("finger2", &LevelSecondController::finger2)
        .method("OnLevelStart", &LevelSecondController::OnLevelStart)
        .method("UpdateFingersPos", &LevelSecondController::UpdateFingersPos);
}
ENGINE_REGISTER(LevelSecondController)

}  // namespace PellixScripts
