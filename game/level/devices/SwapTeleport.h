#pragma once
// One of a set of teleports that swap the objects standing in them: when an object arrives in a
// teleport while a partner holds one, both objects are drawn to their spawn points and swapped.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/tween/Tween.h"
#include "game/level/devices/ITeleported.h"

namespace engine {
class Collider2D;
}

namespace PellixScripts {

class SwapTeleport : public engine::Behaviour {
    ENGINE_COMPONENT(SwapTeleport)
public:
    /// Partners; left empty in the data, every other active teleport of the scene at start.
    std::vector<engine::Ref<SwapTeleport>> pairTeleports;
    /// The swap effect, grown from a flat line.
    engine::Ref<engine::GameObject> effectRoot;
    /// The object whose sprite alpha group fades the effect (its `Show` and `Hide` take seconds).
    engine::Ref<engine::GameObject> effectAlpha;
    /// The teleport's trigger zone.
    engine::Ref<engine::Collider2D> trigger;
    /// Where an object is held before the swap.
    engine::Ref<engine::GameObject> spawnPoint;
    /// The object standing in the teleport.
    engine::Ref<ITeleported> mainObject;
    /// The object being swapped.
    engine::Ref<ITeleported> workingObject;
    /// `mainObject`'s object.
    engine::Ref<engine::GameObject> obj;
    /// A swap is running: objects leaving are not forgotten.
    bool busy = false;
    /// The working object has reached `spawnPoint`.
    bool objOnPosition = false;
    /// Raised by the teleport that starts a swap.
    engine::SceneEvent<> OnTeleporting;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// Swaps with the first partner that holds an object and is not swapping already.
    void TryToSwap();
    /// The swap with a partner, run by the teleport that starts it. It ends early, freeing both
    /// teleports, when a working object or the partner is destroyed on the way.
    engine::Routine SwapObject(engine::Ref<SwapTeleport> pairTeleport);
    void ShowEffect();
    /// Draws the working object to `spawnPoint` over `lockTime` seconds; `objOnPosition` once there.
    void LockMainObject(float lockTime);
    /// Switches the trigger off and, after one physics step, on again, so that what stands in it
    /// is reported leaving and then entering anew.
    void ResetCollider();
    void SetBusy(bool value) { busy = value; }
    /// An object stands in the teleport.
    bool IsReadyForTeleporting() const { return bool(mainObject); }

private:
    /// Both working objects are in place, or the swap can no longer go on.
    bool SwapStepDone(const engine::Ref<SwapTeleport>& pair) const;
    bool SwapBroken(const engine::Ref<SwapTeleport>& pair) const;
    /// Frees both teleports at once.
    void AbandonSwap(const engine::Ref<SwapTeleport>& pair);
    engine::Routine EnableAfterStep(engine::Ref<engine::Collider2D> collider);
    void ShowAlpha(float seconds);
    void HideAlpha(float seconds);

    /// The partner of the swap this teleport runs.
    engine::Ref<SwapTeleport> swapPartner_;
    engine::Tween lockTween_;
};

}  // namespace PellixScripts
