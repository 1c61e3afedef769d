/*
 * Holds a list of PoolManage pools and routes requests to them by index. Setup takes the
 * description and fills the list through CreateElements; each new copy passes through InitAction,
 * which gives its Element the link that PoolInfo::Unspawn later follows back to GoToPool. Setup
 * has to come before any GetPoolObj or GoToPool, since until then no ID is valid.
 */
#include "game/core/sound/BasicPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/sound/PoolInfo.h"

namespace SoundSystem {

void PoolElements::describe(engine::Schema& s) {
    s.field("poolName", &PoolElements::poolName).field("poolElements", &PoolElements::poolElements);
}
ENGINE_REGISTER(PoolElements)

void BasicPool::describe(engine::Schema& s) {
    s.field("poolName", &BasicPool::poolName).field("poolElements", &BasicPool::poolElements).method("ClearPool", &BasicPool::ClearPool);
}
ENGINE_REGISTER(BasicPool)

void BasicPool::Setup(std::function<void()> onComplete) { Setup(poolElements.get(), std::move(onComplete)); }

void BasicPool::Setup(PoolElements* asset, std::function<void()> onComplete) {
    if (!asset) {
        engine::Log::Error("Pool \"{0}\" has no pool elements asset", gameObject()->name());
    } else {
        poolName = asset->poolName;
        asset_.reset(asset);
        CreateElements();
    }
    if (onComplete) onComplete();
}

void BasicPool::CreateElements() {
    PoolElements* asset = asset_.get();
    if (!asset) return;
    for (const PoolElement& e : asset->poolElements) {
        engine::GameObject* prefab = e.prefab.get();
        if (!prefab) engine::Log::Error("Pool \"{0}\": no template \"{1}\"", poolName, e.prefab.path);
        // A pool is made even without its template, so that later IDs keep their places.
        auto p = std::make_unique<pools::PoolManage>(prefab, e.preloadCount, [this](engine::GameObject* obj) { InitAction(obj); }, false);
        // The constructor only reserved room for preloadCount copies; this call makes them.
        // Without a template the first Spawn fails and the loop inside stops, which leaves an
        // empty pool.
        p->prePopulate(int(e.preloadCount));
        elementsPool.push_back(std::move(p));
    }
}

void BasicPool::InitAction(engine::GameObject* obj) {
    // Only the pool link is set here. The copy's mainPoolID comes from the template's own data and
    // must equal the template's index in the asset, or GoToPool would pick another pool.
    if (Element* element = obj->GetComponent<Element>()) element->basicPool.reset(this);
    else engine::Log::Error("Pool \"{0}\": \"{1}\" has no Element", poolName, obj->name());
    obj->transform()->SetParent(transform());
}

pools::PoolManage* BasicPool::pool(int ID, const char* what) {
    // The negative test comes first because the cast would turn -1 into a huge index. With 3
    // pools, IDs 0 to 2 pass.
    if (ID < 0 || size_t(ID) >= elementsPool.size()) {
        engine::Log::Error("Pool \"{0}\": {1} with pool ID {2}, which it does not have ({3} pools)", poolName, what, ID,
                           int(elementsPool.size()));
        return nullptr;
    }
    return elementsPool[size_t(ID)].get();
}

engine::GameObject* BasicPool::GetPoolObj(int ID, engine::Vec3 position, engine::Quat rotation) {
    pools::PoolManage* p = pool(ID, "asked for an object");
    return p ? p->Spawn(position, rotation) : nullptr;
}

void BasicPool::GoToPool(int ID, engine::GameObject* obj) {
    if (pools::PoolManage* p = pool(ID, "given back an object")) p->Unspawn(obj);
}

// Empties the pools but keeps them in the list, so IDs stay valid and the next request makes a new
// copy.
void BasicPool::ClearPool() {
    for (auto& p : elementsPool) p->Clear();
}

}  // namespace SoundSystem
