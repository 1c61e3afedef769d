#pragma once
// Pushable items, a fake hero, an animation whose "End" the test sends, and device objects built
// over a child sensor zone, on top of the stepped device fixture.
#include <string>
#include <vector>

#include "DevicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/AnimEventController.h"
#include "game/level/AnimationController.h"
#include "game/level/IExternalSetVelocity.h"
#include "game/level/IExternalTurnedAround.h"
#include "game/level/devices/ExternalControlledDetector.h"
#include "game/level/devices/ItemPhysicsObject.h"

namespace sensortest {

/// Stands in for the hero: pushed through its own body, turned with a record of the sides asked.
class FakeHero : public engine::Behaviour, public IExternalSetVelocity, public IExternalTurnedAround {
    ENGINE_COMPONENT(SensorFakeHero)
public:
    std::vector<bool> turns;
    bool isPellix() override { return true; }
    engine::Transform* GetTransform() override { return transform(); }
    engine::Rigidbody2D* GetRigidbody2D() override { return gameObject()->GetComponent<engine::Rigidbody2D>(); }
    void SetVelocity(engine::Vec2 v, float) override { GetRigidbody2D()->setVelocity(v); }
    void TurnAround(bool right, std::function<void()> onComplete) override {
        turns.push_back(right);
        if (onComplete) onComplete();
    }
};

struct SensorTest : devicestest::DevicesTest {
    engine::LogCapture logs;

    /// A device object at `pos` whose child "sensor" is a 2 x 2 zone with a detector.
    engine::GameObject* deviceObject(const std::string& name, engine::Vec2 pos = {0, 0}) {
        engine::GameObject* d = engine::GameObject::Create(name);
        d->transform()->setPosition({pos.x, pos.y, 0});
        engine::GameObject* zone = zoneObject(name + "/sensor");
        zone->transform()->SetParent(d->transform(), false);
        zone->transform()->setLocalPosition({0, 0, 0});
        zone->AddComponent<PellixScripts::ExternalControlledDetector>();
        return d;
    }
    static PellixScripts::ExternalControlledDetector* sensorOf(engine::GameObject* device) {
        return device->GetComponentInChildren<PellixScripts::ExternalControlledDetector>();
    }
    /// A pushable item without gravity.
    engine::GameObject* item(const std::string& name, engine::Vec2 pos) {
        engine::GameObject* g = body(name, pos, false);
        g->AddComponent<PellixScripts::ItemPhysicsObject>()->rb.reset(g->GetComponent<engine::Rigidbody2D>());
        return g;
    }
    engine::GameObject* hero(engine::Vec2 pos) {
        engine::GameObject* g = body("hero", pos, false);
        g->AddComponent<FakeHero>();
        return g;
    }
    static engine::Rigidbody2D* rbOf(engine::GameObject* g) { return g->GetComponent<engine::Rigidbody2D>(); }

    /// An animation controller whose clips the test plays by sending their events.
    AnimationController* animation(engine::GameObject* on) {
        auto* relay = on->AddComponent<AnimEventController>();
        auto* anim = on->AddComponent<AnimationController>();
        anim->animEventController.reset(relay);
        return anim;
    }
    static void sendEnd(AnimationController* anim) { anim->animEventController->SendEvent("End"); }
};

}  // namespace sensortest
