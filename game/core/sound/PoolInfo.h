#pragma once
// The pool link on each pooled object: which pool made it and which template of that pool it is
// a copy of, so that the object can send itself back.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"

namespace SoundSystem {
class BasicPool;
}

class PoolInfo : public engine::Behaviour {
    ENGINE_COMPONENT(PoolInfo)
public:
    /// Set by the pool when it makes the object.
    engine::Ref<SoundSystem::BasicPool> basicPool;
    /// Index of the object's template in its pool (resource data).
    int mainPoolID = 0;

    /// Sends the object back to its pool; an object no pool made is logged and left as it is.
    void Unspawn();
};

class Element : public PoolInfo {
    ENGINE_COMPONENT(Element)
public:
    /// Seconds of game time after which an enabled object goes back to its pool by itself; 0 never.
    float unspawnByTime = 0;

    void OnEnable() override;
    void OnDisable() override;
    /// Sends the object back after `time` seconds of game time (a routine of this component).
    void UnspawnByTime(float time);

private:
    uint64_t pendingUnspawn_ = 0;
};
