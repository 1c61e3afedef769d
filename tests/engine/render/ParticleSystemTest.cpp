// Particle emission, lifetime, gravity and play/stop on the stepped clock.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

/// Counts the particle hits its object receives and who sent them.
class ParticleHits : public Behaviour {
    ENGINE_COMPONENT(ParticleHits)
public:
    int hits = 0;
    GameObject* source = nullptr;
    // Only the latest sender is kept, which is enough with one emitter in the scene.
    void OnParticleCollision(GameObject* from) {
        ++hits;
        source = from;
    }
};
// The particle system's message finds the method by this name, so the string and the method belong
// together.
void ParticleHits::describe(Schema& s) { s.method("OnParticleCollision", &ParticleHits::OnParticleCollision); }
ENGINE_REGISTER(ParticleHits)

ParticleSystem* emitter(float rate, float lifetime) {
    // Needs a live Engine in the calling test. The object stays with the engine, and the returned
    // pointer is good only as long as that engine.
    GameObject* g = GameObject::Create("ps");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->rateOverTime = rate;
    ps->startLifetime = lifetime;
    return ps;
}

TEST(ParticleSystem, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    Engine e;
    ParticleSystem* ps = emitter(20, 0.5f);
    EXPECT_TRUE(ps->isPlaying());
    e.run(15, 0.02f);  // 0.3 s: 6 particles
    EXPECT_EQ(ps->particleCount(), 6);
    // 20 per second over the last 0.5 s leaves 10; the earlier ones have reached their lifetime.
    e.run(35, 0.02f);  // 1 s: only the last 0.5 s of emission lives
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // Stop ends the emission but leaves living particles alone; 0.6 s is enough for the youngest
    // to pass its 0.5 s.
    e.run(30, 0.02f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, BurstsFireOncePerCycleAndANonLoopingSystemStops) {
    Engine e;
    ParticleSystem* ps = emitter(0, 10);
    // Each entry is a time in the cycle and a count. With a rate of 0 and a lifetime of 10 s, the
    // particle count is simply the sum of the bursts so far: 3, then 5.
    ps->bursts = {{0, 3}, {0.5f, 2}};
    ps->duration = 1;
    ps->looping = false;
    e.run(1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 3);
    e.run(5, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    // Runs to 1.6 s, past the 1 s duration. A looping system would have fired the burst at 0 again
    // and shown 8.
    e.run(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isPlaying());
    // Play starts a new cycle, so the burst at 0 adds 3 to the 5 particles still alive.
    ps->Play();
    e.run(1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST(ParticleSystem, ParticlesLeaveAlongTheObjectsZAxisAndFallWithGravity) {
    Engine e;
    ParticleSystem* ps = emitter(0, 10);
    // Without a spread the direction is exactly the z axis, and the end point can be computed.
    ps->coneAngle = 0;
    ps->startSpeed = 2;
    ps->transform()->setPosition({1, 1, 0});
    ps->transform()->setEulerAngles({-90, 0, 0});  // z axis turned to point up the screen
    // The rate is 0, so this is the only particle. At 2 units/s for 0.5 s it rises from y 1 to y
    // 2.
    ps->Emit(1);
    e.run(10, 0.05f);  // 0.5 s
    ASSERT_EQ(ps->particleCount(), 1);
    Vec3 p = ps->particles()[0].position;
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-3f);
    // Changed while the particle is in flight: another 0.5 s takes 9.81 * 0.5 off its speed of 2,
    // to about -2.9, and the 0.01 is slack for rounding.
    ps->gravityModifier = 1;
    e.run(10, 0.05f);
    EXPECT_LT(ps->particles()[0].velocity.y, 2 - 9.81f * 0.5f + 0.01f);
}

TEST(ParticleSystem, ScaledSystemsStopAtTimeScaleZeroAndASeedRepeatsARun) {
    auto run = [](bool unscaled) {
        Engine e;
        // Seeded in every run before anything is emitted, so that both runs draw the same numbers.
        Random::Seed(7);
        ParticleSystem* ps = emitter(50, 10);
        ps->coneAngle = 40;
        ps->useUnscaledTime = unscaled;
        Time::setTimeScale(0);
        e.run(10, 0.02f);
        // The positions are copied out because the engine and its particles end with the lambda.
        std::vector<float> xs;
        for (auto& p : ps->particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_TRUE(run(false).empty());
    auto a = run(true), b = run(true);
    EXPECT_EQ(a.size(), 10u);
    // An exact comparison of floats: the same seed and steps must give the very same positions,
    // and the 40 degree cone makes them depend on the random numbers.
    EXPECT_EQ(a, b);
}

TEST(ParticleSystem, DeactivationClearsAndReactivationPlaysAgain) {
    Engine e;
    ParticleSystem* ps = emitter(100, 5);
    e.run(5, 0.02f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    // Read without running a frame, so the clearing must happen in SetActive itself.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

// One particle flies along +x at 5 units/s towards a 1x2 box whose near face is at x = 1.5.
TEST(ParticleSystem, ParticlesCollideWithColliders) {
    struct Case {
        const char* name;
        bool collision, messages, trigger, otherLayer;
        float lifetimeLoss;
        int hits;
        bool passes;  // the particle ends beyond the box
        bool alive;
    } cases[] = {
        {"solid wall with messages", true, true, false, false, 0, 1, false, true},
        {"trigger with messages", true, true, true, false, 0, 1, true, true},
        {"collisions off", false, true, false, false, 0, 0, true, true},
        {"no messages", true, false, false, false, 0, 0, false, true},
        {"a layer it does not hit", true, true, false, true, 0, 0, true, true},
        {"dies at the hit", true, true, false, false, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        GameObject* wall = GameObject::Create("wall");
        wall->transform()->setPosition({2, 0, 0});
        if (c.otherLayer) wall->setLayer(5);
        auto* box = wall->AddComponent<BoxCollider2D>();
        box->setSize({1, 2});
        box->setIsTrigger(c.trigger);
        auto* hits = wall->AddComponent<ParticleHits>();
        GameObject* g = GameObject::Create("sparks");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        // A new system plays from the moment it is added, so clearing playOnAwake afterwards is
        // not enough. Left running, it would add particles to the single one being followed.
        ps->Stop();
        ps->coneAngle = 0;
        ps->startSpeed = 5;
        ps->startLifetime = 2;
        ps->bounce = 0.5f;
        ps->collision = c.collision;
        ps->sendCollisionMessages = c.messages;
        ps->lifetimeLoss = c.lifetimeLoss;
        // All layers but 5, the one the wall is put on in the otherLayer case.
        ps->collidesWith = ~(1u << 5);
        g->transform()->setRotation(Quat::euler(0, 90, 0));  // local +z along world +x
        ps->Emit(1);
        // The box spans x 1.5 to 2.5. A particle that passes ends at 3; one that bounces meets the
        // face after 0.3 s and flies back at 2.5 units/s, to about 0.75.
        e.run(30, 0.02f);  // 0.6 s: 3 units without the box
        EXPECT_EQ(hits->hits, c.hits);
        if (c.hits) { EXPECT_EQ(hits->source, g); }
        ASSERT_EQ(ps->particleCount(), c.alive ? 1 : 0);
        // A dead particle leaves the list empty, so there is nothing to index below.
        if (!c.alive) continue;
        const ParticleSystem::Particle& p = ps->particles()[0];
        if (c.passes) {
            EXPECT_GT(p.position.x, 2.5f);
        } else {
            EXPECT_LT(p.position.x, 1.5f);
            EXPECT_NEAR(p.velocity.x, -2.5f, 1e-3f) << "bounced back with half its speed";
        }
    }
}

}  // namespace
