/*
 * Lets a pooled object return itself, on request or after a time. Element starts its countdown on
 * enable and cancels it on disable; as pools activate a copy when handing it out and deactivate it
 * on return, each use gets its own countdown.
 */
#include "game/core/sound/PoolInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/core/sound/BasicPool.h"

void PoolInfo::describe(engine::Schema& s) {
    s.field("mainPoolID", &PoolInfo::mainPoolID).method("Unspawn", &PoolInfo::Unspawn);
}
ENGINE_REGISTER(PoolInfo)

void PoolInfo::Unspawn() {
    SoundSystem::BasicPool* pool = basicPool.get();
    if (!pool) {
        engine::Log::Error("\"{0}\" has no pool to go back to", gameObject()->name());
        return;
    }
    pool->GoToPool(mainPoolID, gameObject());
}

void Element::describe(engine::Schema& s) {
    s.base<PoolInfo>().field("unspawnByTime", &Element::unspawnByTime).method("UnspawnByTime", &Element::UnspawnByTime);
}
ENGINE_REGISTER(Element)

void Element::OnEnable() {
    if (unspawnByTime > 0) pendingUnspawn_ = engine::DelayedCall(this, unspawnByTime, [this] { Unspawn(); });
}

void Element::OnDisable() {
    // A copy handed back early must not be taken away again during its next use.
    if (pendingUnspawn_) engine::KillDelayedCall(pendingUnspawn_);
    // 0 means that no call is pending.
    pendingUnspawn_ = 0;
}

namespace {
engine::Routine UnspawnAfter(Element* self, float time) {
    co_await engine::Seconds(time);
    self->Unspawn();
}
}  // namespace

// Independent of unspawnByTime: with 5 there and 2 here, the object goes back after 2 seconds.
void Element::UnspawnByTime(float time) { StartCoroutine(UnspawnAfter(this, time)); }
