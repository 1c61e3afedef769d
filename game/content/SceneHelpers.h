#pragma once
// Small helpers that scenes wire together: removing objects, a leaking value with threshold
// events, and a marker that names a puzzle for the editor.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/render/Animator.h"
#include "game/level/devices/IDestructable.h"

/// Destroys an object on request.
class DestoyObject : public engine::Behaviour {
    ENGINE_COMPONENT(DestoyObject)
public:
    engine::Ref<engine::GameObject> obj;

    void Destroy();
};

/// Plays its destruct animation, then removes its object.
class DestructWithAnimation : public engine::Behaviour, public IDestructable {
    ENGINE_COMPONENT(DestructWithAnimation)
public:
    engine::Ref<engine::Animator> animator;
    std::string destructAnimationName;
    /// Seconds from the start of the animation to the removal.
    float destructTime = 0;

    void Destruct() override;
};

/// A value that leaks away with game time and tells when it reaches either bound.
class ValueAccumulator : public engine::Behaviour {
    ENGINE_COMPONENT(ValueAccumulator)
public:
    float currentValue = 0;
    float minValue = 0;
    float maxValue = 1;
    /// Units lost per second of game time.
    float decSpeed = 1;
    engine::SceneEvent<> onMax;
    engine::SceneEvent<> onMin;

    void Update() override;
    void AddValue(float add);

private:
    void Arrive(float v);
};

/// A marker with no behaviour: names the puzzle of a level, or anything else, for the editor.
class ItemDescription : public engine::Behaviour {
    ENGINE_COMPONENT(ItemDescription)
};
