#pragma once
// The pool of sound objects: one PoolManage per template of its PoolElements asset, the copies
// kept under the pool's own object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "game/core/sound/PoolManage.h"
#include "game/core/sound/ResourceLink.h"

namespace SoundSystem {

struct PoolElement {
    /// Kept for the asset's readers; the pool does not use it.
    std::string path;
    /// The template ("template" in data: a resource path).
    ResourceLink<engine::GameObject> prefab;
    /// Copies made at set-up.
    unsigned preloadCount = 0;

    static void describeRecord(engine::RecordSchema<PoolElement>& s) {
        s.field("path", &PoolElement::path).field("template", &PoolElement::prefab).field("preloadCount", &PoolElement::preloadCount);
    }
};

/// The pool's description, on the root of its own resource.
class PoolElements : public engine::Behaviour {
    ENGINE_COMPONENT(PoolElements)
public:
    std::string poolName;
    std::vector<PoolElement> poolElements;
};

class BasicPool : public engine::Behaviour {
    ENGINE_COMPONENT(BasicPool)
public:
    std::string poolName;
    /// The asset used by Setup(onComplete) (a resource path in data).
    ResourceLink<PoolElements> poolElements;
    /// One pool per template, in the asset's order: the template's index is its pool ID.
    std::vector<std::unique_ptr<pools::PoolManage>> elementsPool;

    void Setup(std::function<void()> onComplete);
    /// Takes the asset's name, creates the pools with their preloaded copies, then calls `onComplete`.
    /// A missing asset is logged and leaves the pool empty; `onComplete` still runs.
    void Setup(PoolElements* asset, std::function<void()> onComplete);
    void CreateElements();
    /// Links a new copy to this pool and puts it under the pool's object.
    void InitAction(engine::GameObject* obj);

    /// A copy from pool `ID`; null (logged) for an ID the pool does not have.
    virtual engine::GameObject* GetPoolObj(int ID, engine::Vec3 position, engine::Quat rotation);
    virtual void GoToPool(int ID, engine::GameObject* obj);
    void ClearPool();

private:
    pools::PoolManage* pool(int ID, const char* what);
    engine::Ref<PoolElements> asset_;
};

}  // namespace SoundSystem
