#pragma once
// Stand-ins for the magnet, teleport and gravity tests: a body sensor that the test drives, a
// pushable body, a level hub with only the gravity event, and an alpha group that records fades.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/IExternalSetVelocity.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelFakes.h"
#include "game/level/devices/IExternalControlledDetector.h"

namespace magnettest {

/// A sensor whose reports the test sends.
class ScriptedDetector : public engine::Behaviour, public IExternalControlledDetector {
    ENGINE_COMPONENT(ScriptedDetector)
public:
    engine::Event<IExternalControlled*, bool>& OnDetect() override { return onDetect_; }
    std::vector<engine::Ref<IExternalControlled>> GetControlledObjects() override { return {}; }
    void Report(IExternalControlled* obj, bool entered) { onDetect_(obj, entered); }

private:
    engine::Event<IExternalControlled*, bool> onDetect_;
};

/// A body devices can push; counts the velocity calls.
class Pushable : public engine::Behaviour, public IExternalSetVelocity {
    ENGINE_COMPONENT(Pushable)
public:
    int setVelocityCalls = 0;
    bool isPellix() override { return false; }
    engine::Transform* GetTransform() override { return transform(); }
    engine::Rigidbody2D* GetRigidbody2D() override { return gameObject()->GetComponent<engine::Rigidbody2D>(); }
    void SetVelocity(engine::Vec2 v, float w) override {
        ++setVelocityCalls;
        if (auto* rb = GetRigidbody2D()) {
            rb->setVelocity(v);
            if (w != 0) rb->setAngularVelocity(w);
        }
    }
};

/// Something a sensor can report that has no settable velocity.
class Bystander : public engine::Behaviour, public IExternalControlled {
    ENGINE_COMPONENT(Bystander)
public:
    bool isPellix() override { return false; }
    engine::Transform* GetTransform() override { return transform(); }
};

/// Records the fades asked of it, as "Show 0" / "Hide 0.3".
class AlphaProbe : public engine::Behaviour {
    ENGINE_COMPONENT(AlphaProbe)
public:
    std::vector<std::string> calls;
    void Show(float t);
    void Hide(float t);
};

/// A level controller whose hub's gravity event the tests raise.
struct GravityHub : leveltest::FakeLevel {
    engine::Event<bool>& gravity = hub.onChangeGravity();
};

struct MagnetTestBase : ::testing::Test {
    engine::Engine engine;
    std::vector<std::string> journal;

    /// Frames of one physics step each.
    void step(int n = 1) { engine.run(n, 0.02f); }
    /// Seconds of game time in frames of one physics step.
    void seconds(float s) { step(int(s / 0.02f + 0.5f)); }

    template <class E>
    void hook(E& ev, std::string name) {
        ev.AddListener([this, name] { journal.push_back(name); });
    }
    int count(const std::string& name) const {
        int n = 0;
        for (auto& j : journal) n += j == name;
        return n;
    }

    static engine::GameObject* point(const std::string& name, engine::Vec2 pos) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->setPosition({pos.x, pos.y, 0});
        return g;
    }
    /// A dynamic body of mass 1 at `pos`, with a circle of radius 0.2, without gravity unless asked.
    static engine::GameObject* body(const std::string& name, engine::Vec2 pos, float gravityScale = 0) {
        engine::GameObject* g = point(name, pos);
        auto* rb = g->AddComponent<engine::Rigidbody2D>();
        rb->setGravityScale(gravityScale);
        g->AddComponent<engine::CircleCollider2D>()->setRadius(0.2f);
        return g;
    }
    static engine::Vec2 pos2(engine::GameObject* g) {
        engine::Vec3 p = g->transform()->position();
        return {p.x, p.y};
    }
    static engine::Rigidbody2D* rbOf(engine::GameObject* g) { return g->GetComponent<engine::Rigidbody2D>(); }
};

}  // namespace magnettest
