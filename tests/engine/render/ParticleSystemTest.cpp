// Particle emission, lifetime, gravity and play/stop on the stepped clock.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

ParticleSystem* emitter(float rate, float lifetime) {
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
    e.run(35, 0.02f);  // 1 s: only the last 0.5 s of emission lives
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    e.run(30, 0.02f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(ParticleSystem, BurstsFireOncePerCycleAndANonLoopingSystemStops) {
    Engine e;
    ParticleSystem* ps = emitter(0, 10);
    ps->bursts = {{0, 3}, {0.5f, 2}};
    ps->duration = 1;
    ps->looping = false;
    e.run(1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 3);
    e.run(5, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    e.run(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    e.run(1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST(ParticleSystem, ParticlesLeaveAlongTheObjectsZAxisAndFallWithGravity) {
    Engine e;
    ParticleSystem* ps = emitter(0, 10);
    ps->coneAngle = 0;
    ps->startSpeed = 2;
    ps->transform()->setPosition({1, 1, 0});
    ps->transform()->setEulerAngles({-90, 0, 0});  // z axis turned to point up the screen
    ps->Emit(1);
    e.run(10, 0.05f);  // 0.5 s
    ASSERT_EQ(ps->particleCount(), 1);
    Vec3 p = ps->particles()[0].position;
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-3f);
    ps->gravityModifier = 1;
    e.run(10, 0.05f);
    EXPECT_LT(ps->particles()[0].velocity.y, 2 - 9.81f * 0.5f + 0.01f);
}

TEST(ParticleSystem, ScaledSystemsStopAtTimeScaleZeroAndASeedRepeatsARun) {
    auto run = [](bool unscaled) {
        Engine e;
        Random::Seed(7);
        ParticleSystem* ps = emitter(50, 10);
        ps->coneAngle = 40;
        ps->useUnscaledTime = unscaled;
        Time::setTimeScale(0);
        e.run(10, 0.02f);
        std::vector<float> xs;
        for (auto& p : ps->particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_TRUE(run(false).empty());
    auto a = run(true), b = run(true);
    EXPECT_EQ(a.size(), 10u);
    EXPECT_EQ(a, b);
}

TEST(ParticleSystem, DeactivationClearsAndReactivationPlaysAgain) {
    Engine e;
    ParticleSystem* ps = emitter(100, 5);
    e.run(5, 0.02f);
    EXPECT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

}  // namespace
