/*
 * Turns the objects in a sensor and plays the matching animation. TurnRight, TurnLeft and Switch
 * all end in Animate, which locks the device, turns the objects at once, triggers the animation
 * and asks for a sound. The "End" event then unlocks the device and records the new side, so
 * `atTheRight` holds the old side while the animation runs.
 */
#include "game/level/devices/ItemTurningAroundDevice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/IGameManager.h"
#include "game/core/Proxy.h"
#include "game/level/IExternalTurnedAround.h"

namespace PellixScripts {

void ItemTurningAroundDevice::Awake() {
    externalControlledDetector.reset(gameObject()->GetComponentInChildren<IExternalControlledDetector>());
}

void ItemTurningAroundDevice::Animate(bool right) {
    IExternalControlledDetector* detector = externalControlledDetector.get();
    AnimationController* anim = animationController.get();
    if (!detector || !anim) {
        // Without its animation nothing would ever unlock it, so it does not turn at all.
        engine::Log::Error("ItemTurningAroundDevice \"{0}\": needs a sensor and an animation controller; turn ignored",
                           gameObject()->path());
        return;
    }
    // Requests made during a turn are dropped, not queued.
    if (locked) return;
    locked = true;
    for (const engine::Ref<IExternalControlled>& ref : detector->GetControlledObjects()) {
        IExternalControlled* obj = ref.get();
        engine::Transform* t = obj ? obj->GetTransform() : nullptr;
        // Objects without a transform or without the turning interface are skipped; the device
        // still animates when nothing was turned.
        auto* turned = t ? t->gameObject()->GetComponent<IExternalTurnedAround>() : nullptr;
        if (turned) turned->TurnAround(right, nullptr);
    }
    engine::Ref<ItemTurningAroundDevice> self(this);
    // The side is stored only at "End". From `atTheRight` false, Switch triggers "ToRight"; after
    // "End" the flag is true and the next Switch triggers "ToLeft". The reference is checked
    // because the device may be gone by then.
    anim->SetTrigger(right ? "ToRight" : "ToLeft", {AnimationEvent("End", [self, right] {
                         if (ItemTurningAroundDevice* d = self.get()) {
                             d->locked = false;
                             d->atTheRight = right;
                         }
                     })});
    // The sound is optional: without a game manager or its proxy the turn goes on silently.
    if (IGameManager* gm = IGameManager::Existing(); gm && gm->Proxy())
        gm->Proxy()->PlaySound("TurningAroundDevice", 0, 1, 1, false, -1);
}

void ItemTurningAroundDevice::describe(engine::Schema& s) {
    s.field("animationController", &ItemTurningAroundDevice::animationController)
        .field("atTheRight", &ItemTurningAroundDevice::atTheRight)
        .field("locked", &ItemTurningAroundDevice::locked)
        .method("TurnRight", &ItemTurningAroundDevice::TurnRight)
        .method("TurnLeft", &ItemTurningAroundDevice::TurnLeft)
        .method("Switch", &ItemTurningAroundDevice::Switch);
}
ENGINE_REGISTER(ItemTurningAroundDevice)

}  // namespace PellixScripts
