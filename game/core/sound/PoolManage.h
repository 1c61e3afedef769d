#pragma once
// One pool of copies of a template: idle copies wait inactive and are handed out again, last
// returned first; the pool grows by one copy whenever every copy is busy and never shrinks.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace pools {

class PoolManage {
public:
    using InitAction = std::function<void(engine::GameObject*)>;

    /// `initialCapacity` only reserves room (0: the default); nothing is created here.
    PoolManage(engine::GameObject* prefab, unsigned initialCapacity, InitAction initAction, bool setActiveRecursively);
    PoolManage(const PoolManage&) = delete;
    PoolManage& operator=(const PoolManage&) = delete;

    /// The template the copies are made from (null once it is gone).
    engine::GameObject* prefab() const { return prefab_.get(); }

    int numAll() const { return int(all.size()); }
    int numAvailable() const { return int(available.size()); }
    int numActive() const { return numAll() - numAvailable(); }

    /// The idle copy returned last, placed and activated; or a new copy (run through `initAction`,
    /// not activated explicitly: it is as active as the template). Null when there is no template.
    engine::GameObject* Spawn(engine::Vec3 position, engine::Quat rotation);
    /// Takes a copy back: deactivates it and keeps it for the next Spawn. False when it is idle already.
    bool Unspawn(engine::GameObject* obj);
    /// The same as Unspawn: the copy is kept, never destroyed.
    bool Destroy(engine::GameObject* obj) { return Unspawn(obj); }
    /// Activates or deactivates a copy (and, with `setActiveRecursively`, each of its children).
    void SetActive(engine::GameObject* obj, bool value) const;

    /// Spawns `num` copies at the origin, then returns them in the order they were made, so the
    /// first one made is the last to be handed out.
    void prePopulate(int num);
    /// The same, one spawn a frame and then one return a frame; run it on a behaviour that lives
    /// as long as this pool.
    engine::Routine PrePopulate(int num);

    /// Returns every copy that exists and is active; a failure is logged as "ClearPool error" and
    /// the rest are still returned.
    void DestroyAll();
    /// DestroyAll, then forgets every copy (the copies themselves stay where they are).
    void Clear();
    /// Runs `fn` on each copy that still exists, only on the active ones when `activeOnly`.
    void ForEach(const std::function<void(engine::GameObject*)>& fn, bool activeOnly) const;

    /// Idle copies; the last one is handed out next.
    std::vector<engine::Ref<engine::GameObject>> available;
    /// Every copy made, in the order of making.
    std::vector<engine::Ref<engine::GameObject>> all;
    InitAction initAction;
    bool setActiveRecursively = false;

private:
    bool isIdle(const engine::GameObject* obj) const;
    engine::Ref<engine::GameObject> prefab_;
};

}  // namespace pools
