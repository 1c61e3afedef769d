#pragma once
// A stepped engine, bodies and zones for the device tests, and a journal of raised events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/IExternalControlled.h"

namespace devicestest {

/// A body that devices can act on.
class Controlled : public engine::Behaviour, public IExternalControlled {
    ENGINE_COMPONENT(Controlled)
public:
    bool isPellix() override { return false; }
    engine::Transform* GetTransform() override { return transform(); }
};

struct DevicesTest : ::testing::Test {
    engine::Engine engine;
    std::vector<std::string> journal;

    /// One frame of one physics step.
    void step(int n = 1) { engine.run(n, 0.02f); }

    /// Writes `name` to the journal each time `ev` is raised.
    void hook(engine::SceneEvent<>& ev, std::string name) {
        ev.AddListener([this, name] { journal.push_back(name); });
    }
    int count(const std::string& name) const {
        int n = 0;
        for (auto& j : journal) n += j == name;
        return n;
    }

    /// A body-less trigger box of 2 x 2 at the origin.
    engine::GameObject* zoneObject(const std::string& name = "zone") {
        engine::GameObject* z = engine::GameObject::Create(name);
        auto* box = z->AddComponent<engine::BoxCollider2D>();
        box->setSize({2, 2});
        box->setIsTrigger(true);
        return z;
    }
    /// A dynamic body without gravity at `pos` with a circle collider of radius 0.2.
    engine::GameObject* body(const std::string& name, engine::Vec2 pos, bool controlled = true, bool trigger = false) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->setPosition({pos.x, pos.y, 0});
        auto* rb = g->AddComponent<engine::Rigidbody2D>();
        rb->setGravityScale(0);
        auto* c = g->AddComponent<engine::CircleCollider2D>();
        c->setRadius(0.2f);
        c->setIsTrigger(trigger);
        if (controlled) g->AddComponent<Controlled>();
        return g;
    }
    /// Teleports a body; the reports come with the next step.
    static void place(engine::GameObject* g, engine::Vec2 pos) { g->GetComponent<engine::Rigidbody2D>()->setPosition(pos); }

    static constexpr engine::Vec2 kInside{0, 0};
    static constexpr engine::Vec2 kOutside{5, 0};
};

}  // namespace devicestest
