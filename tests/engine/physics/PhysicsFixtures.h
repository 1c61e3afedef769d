#pragma once
// Registered components and builders shared by the physics tests.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace physicstest {

/// "receiver:Event:other" lines from every Reporter.
std::vector<std::string>& journal();

/// Writes each report it receives to the journal; `onReport` lets a test act inside one.
class Reporter : public engine::Behaviour {
    ENGINE_COMPONENT(Reporter)
public:
    engine::LayerMask mask;
    std::function<void(const std::string& event, engine::Collider2D* other)> onReport;
    engine::Vec2 lastNormal;
    engine::Vec2 lastRelativeVelocity;

    void OnTriggerEnter2D(engine::Collider2D* o) override { note("TriggerEnter", o); }
    void OnTriggerStay2D(engine::Collider2D* o) override { note("TriggerStay", o); }
    void OnTriggerExit2D(engine::Collider2D* o) override { note("TriggerExit", o); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { collision("CollisionEnter", c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { collision("CollisionStay", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { collision("CollisionExit", c); }

private:
    void collision(const char* e, const engine::Collision2D& c) {
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
        lastRelativeVelocity = c.relativeVelocity;
        note(e, c.collider.get());
    }
    void note(const char* e, engine::Collider2D* o) {
        journal().push_back(name() + ":" + e + ":" + (o ? o->name() : "?"));
        if (onReport) onReport(e, o);
    }
};

/// An object with a body (unless `type` is null) at `pos`.
engine::GameObject* makeObject(const std::string& name, engine::Vec2 pos, const engine::RigidbodyType2D* type,
                               engine::Transform* parent = nullptr);
engine::BoxCollider2D* addBox(engine::GameObject* g, engine::Vec2 size, bool trigger = false);
engine::CircleCollider2D* addCircle(engine::GameObject* g, float radius, bool trigger = false);

inline const engine::RigidbodyType2D kDynamic = engine::RigidbodyType2D::Dynamic;
inline const engine::RigidbodyType2D kKinematic = engine::RigidbodyType2D::Kinematic;
inline const engine::RigidbodyType2D kStatic = engine::RigidbodyType2D::Static;

/// Lines of the journal that contain `fragment`.
int count(const std::string& fragment);

/// A fresh engine with a cleared journal; steps are one fixed step per frame.
struct PhysicsTest : ::testing::Test {
    void SetUp() override { journal().clear(); }
    void step(int frames = 1) { engine.run(frames, 0.02f); }
    engine::Engine engine;
};

}  // namespace physicstest
