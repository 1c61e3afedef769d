/*
 * Removes objects that a sensor reports. Awake finds the sensor and subscribes, OnExternalEnter
 * filters the report and picks the object to remove, and DestroyOrDestruct removes it and raises
 * onDestroy. taken_ remembers objects already handled that still exist.
 */
#include "game/level/devices/ObjectDestroyer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/level/devices/IDestructable.h"
#include "game/level/devices/ItemRoot.h"

namespace PellixScripts {

void ObjectDestroyer::Awake() {
    IExternalControlledDetector* detector = gameObject()->GetComponentInChildren<IExternalControlledDetector>();
    externalControlledDetector.reset(detector);
    if (!detector) {
        engine::Log::Error("ObjectDestroyer \"{0}\": no sensor on the object or its children", gameObject()->path());
        return;
    }
    detector->OnDetect().add(this, &ObjectDestroyer::OnExternalEnter);
}

void ObjectDestroyer::OnExternalEnter(IExternalControlled* obj, bool entered) {
    if (!entered || !obj) return;
    // This exclusion applies to sensor reports only; a direct call of DestroyOrDestruct does not
    // pass through it.
    if (excludePellix && obj->isPellix()) return;
    engine::Transform* t = obj->GetTransform();
    if (!t) return;
    engine::GameObject* own = t->gameObject();
    ItemRoot* root = own->GetComponentInParent<ItemRoot>();
    // The sensor may report just a part of an item; removing only that part would leave the rest
    // of the item behind.
    DestroyOrDestruct(root ? root->gameObject() : own);
}

void ObjectDestroyer::DestroyOrDestruct(engine::GameObject* obj) {
    if (!obj || !obj->alive() || obj->destroying()) return;
    // Drops references to objects that are gone, so the list does not grow for as long as the zone
    // exists.
    std::erase_if(taken_, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    for (const engine::Ref<engine::GameObject>& r : taken_)
        if (r.get() == obj) return;
    // Recorded before the removal, so a repeated call for the same object, even from inside
    // Destruct, returns early and onDestroy is not raised twice.
    taken_.emplace_back(obj);
    if (IDestructable* d = obj->GetComponent<IDestructable>()) d->Destruct();
    else engine::Destroy(obj);
    onDestroy.Invoke();
}

void ObjectDestroyer::describe(engine::Schema& s) {
    s.field("excludePellix", &ObjectDestroyer::excludePellix)
        .field("onDestroy", &ObjectDestroyer::onDestroy)
        .method("DestroyOrDestruct", &ObjectDestroyer::DestroyOrDestruct);
}
ENGINE_REGISTER(ObjectDestroyer)

}  // namespace PellixScripts
