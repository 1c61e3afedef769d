/*
 * Recycles copies of one template through two lists: `all` records the copies made, and
 * `available` is a stack of the idle ones. Spawn pops from the stack or instantiates when it is
 * empty, and Unspawn pushes back. The lists hold references that turn null when an object is
 * destroyed elsewhere, so entries are checked before use.
 */
#include "game/core/sound/PoolManage.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace pools {

namespace {
constexpr unsigned kDefaultCapacity = 8;
}

PoolManage::PoolManage(engine::GameObject* prefab, unsigned initialCapacity, InitAction action, bool recursively)
    : initAction(std::move(action)), setActiveRecursively(recursively), prefab_(prefab) {
    const unsigned capacity = initialCapacity == 0 ? kDefaultCapacity : initialCapacity;
    available.reserve(capacity);
    all.reserve(capacity);
}

bool PoolManage::isIdle(const engine::GameObject* obj) const {
    return std::any_of(available.begin(), available.end(), [obj](const auto& r) { return r.get() == obj; });
}

engine::GameObject* PoolManage::Spawn(engine::Vec3 position, engine::Quat rotation) {
    // Copies destroyed from outside (their scene went away) are dropped, never handed out.
    while (!available.empty() && !available.back()) available.pop_back();
    if (!available.empty()) {
        engine::GameObject* obj = available.back().get();
        available.pop_back();
        obj->transform()->setPosition(position);
        obj->transform()->setRotation(rotation);
        SetActive(obj, true);
        return obj;
    }
    engine::GameObject* prefab = prefab_.get();
    if (!prefab) {
        engine::Log::Error("Pool has no template to make a copy from");
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(prefab, position, rotation);
    if (!obj) return nullptr;
    if (initAction) initAction(obj);
    // Prunes references to destroyed copies just before the list grows, so they do not pile up.
    std::erase_if(all, [](const auto& r) { return !r; });
    all.emplace_back(obj);
    return obj;
}

bool PoolManage::Unspawn(engine::GameObject* obj) {
    // The idle check keeps a copy from entering the stack twice, which would hand one object to
    // two callers.
    if (!engine::isAlive(obj) || isIdle(obj)) return false;
    // Pushed before it is deactivated, so that an Unspawn made from the object's own disable
    // handling finds it idle and stops.
    available.emplace_back(obj);
    SetActive(obj, false);
    return true;
}

void PoolManage::SetActive(engine::GameObject* obj, bool value) const {
    if (!engine::isAlive(obj)) return;
    if (setActiveRecursively) {
        engine::Transform* t = obj->transform();
        for (int i = 0; i < t->childCount(); ++i) SetActive(t->GetChild(i)->gameObject(), value);
    }
    obj->SetActive(value);
}

void PoolManage::prePopulate(int num) {
    // All copies are held until the last is spawned; returned at once, the same one would be
    // handed out each time. Idle copies count too: with 2 idle, a call for 3 makes only 1 new.
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int i = 0; i < num; ++i) {
        engine::GameObject* obj = Spawn(engine::Vec3{}, engine::Quat::identity());
        if (!obj) break;
        SetActive(obj, true);
        made.emplace_back(obj);
    }
    for (auto& r : made) Unspawn(r.get());
}

engine::Routine PoolManage::PrePopulate(int num) {
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int i = 0; i < num; ++i) {
        engine::GameObject* obj = Spawn(engine::Vec3{}, engine::Quat::identity());
        if (!obj) break;
        SetActive(obj, true);
        made.emplace_back(obj);
        co_await engine::NextFrame();
    }
    // A copy may be destroyed during the waits; its reference is then null and Unspawn refuses it.
    for (auto& r : made) {
        Unspawn(r.get());
        co_await engine::NextFrame();
    }
}

void PoolManage::DestroyAll() {
    // Loops over a snapshot, because deactivating an object can run code that spawns from this
    // pool and changes `all`.
    const auto copies = all;
    for (const auto& r : copies) {
        engine::GameObject* obj = r.get();
        if (!obj || !obj->activeSelf()) continue;
        try {
            Unspawn(obj);
        } catch (const std::exception& e) {
            engine::Log::Error("ClearPool error: {0}", e.what());
        }
    }
}

void PoolManage::Clear() {
    // Must come first, since it finds the copies through `all`.
    DestroyAll();
    available.clear();
    all.clear();
}

void PoolManage::ForEach(const std::function<void(engine::GameObject*)>& fn, bool activeOnly) const {
    // A snapshot again, so `fn` may spawn or return copies; those it makes are not visited.
    const auto copies = all;
    for (const auto& r : copies) {
        engine::GameObject* obj = r.get();
        if (!obj || (activeOnly && !obj->activeSelf())) continue;
        fn(obj);
    }
}

}  // namespace pools
