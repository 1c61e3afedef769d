/*
 * Checks small props one at a time by calling their methods directly and reading the result from
 * what they drive: a body's spin, the rollers, a spring's punch or a collider. The conveyor and
 * the glove gather their rollers, spring and punch box themselves, so their tests run one step
 * after building the objects and before using them. The tumbler's body and the glove's arrow are
 * assigned by the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/content/AnimationBehaviour.h"
#include "game/content/BoxingGloveBehaviour.h"
#include "game/content/ConveyorWheelsController.h"
#include "game/content/RolyPoly.h"
#include "game/level/devices/ItemSpring.h"
#include "game/level/devices/RotateByValue.h"

using PellixScripts::ItemSpring;
using PellixScripts::RotateByValue;

namespace {
struct PropsTest : ::testing::Test {
    engine::Engine engine;
    void step(int n = 1) { engine.run(n, 0.02f); }
    static engine::GameObject* child(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent->transform());
    }
};
}  // namespace

TEST_F(PropsTest, OneShotAnimationHidesItselfOnlyOnEnd) {
    engine::GameObject* dust = engine::GameObject::Create("dust");
    auto* a = dust->AddComponent<AnimationBehaviour>();
    // Near misses on purpose: the event name must match exactly, including capitals and trailing
    // spaces.
    for (const char* other : {"", "end", "Start", "End "}) {
        a->HandleAnimationEvent(other);
        EXPECT_TRUE(dust->activeSelf()) << '"' << other << '"';
    }
    a->HandleAnimationEvent("End");
    EXPECT_FALSE(dust->activeSelf());
}

TEST_F(PropsTest, TumblerKnockUsesItsForceAndAnArgumentOverridesIt) {
    engine::GameObject* toy = engine::GameObject::Create("toy");
    auto* rb = toy->AddComponent<engine::Rigidbody2D>();
    rb->setGravityScale(0);
    toy->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
    auto* r = toy->AddComponent<RolyPoly>();
    r->rb.reset(rb);
    r->force = 2;
    r->AddTorque();
    step();
    const float knocked = rb->angularVelocity();
    EXPECT_GT(knocked, 0);
    // Clears the first spin so that the second knock is measured alone. An argument of -4 against
    // the force of 2 must give minus twice the spin.
    rb->setAngularVelocity(0);
    r->AddTorque(-4);
    step();
    EXPECT_NEAR(rb->angularVelocity(), -2 * knocked, std::abs(knocked) * 0.01f);

    r->rb.reset(nullptr);
    r->AddTorque();  // logged, no crash
}

TEST_F(PropsTest, ConveyorSwitchesEveryRollerUnderItInactiveOnesToo) {
    engine::GameObject* belt = engine::GameObject::Create("belt");
    auto* ctl = belt->AddComponent<ConveyorWheelsController>();
    auto* own = belt->AddComponent<RotateByValue>();
    engine::GameObject* hidden = child(belt, "hidden");
    auto* deep = child(hidden, "deep")->AddComponent<RotateByValue>();
    // Switched off before the first step, so the conveyor has to look through inactive children as
    // well. The two wheels are one on the belt itself and one two levels down.
    hidden->SetActive(false);
    // Unequal values with opposite signs show that SwitchDirection negates what a roller has and
    // does not give them all one direction.
    own->valueScale = 2;
    deep->valueScale = -3;
    own->StartMoving();
    deep->StartMoving();
    step();
    ASSERT_EQ(ctl->wheels.size(), 2u);

    ctl->Turn(false);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(deep->enabled());
    ctl->Turn(true);
    EXPECT_TRUE(own->enabled() && deep->enabled());
    ctl->SwitchDirection();
    EXPECT_EQ(own->valueScale, -2);
    EXPECT_EQ(deep->valueScale, 3);
    // Stopping is checked through the rollers' infinity flag, whereas Turn works on whether they
    // are enabled.
    ctl->Stop();
    EXPECT_FALSE(own->infinity);
    EXPECT_FALSE(deep->infinity);
}

TEST_F(PropsTest, GloveAimsAlternateStartingUpAndSwingGloveAndArrow) {
    engine::GameObject* glove = engine::GameObject::Create("glove");
    auto* spring = glove->AddComponent<ItemSpring>();
    auto* g = glove->AddComponent<BoxingGloveBehaviour>();
    engine::GameObject* arrow = engine::GameObject::Create("arrow");
    g->arrow.reset(arrow);
    step();

    struct Aim {
        engine::Vec2 punch;
        float angle;
    };
    // The third aim repeats the first, which shows that the two keep alternating after one round.
    const Aim aims[] = {{{5, 3}, 25}, {{5, 0}, -25}, {{5, 3}, 25}};
    for (const Aim& aim : aims) {
        g->Rotate();
        // The punch is changed by the call itself, before any frame runs; the turn of glove and
        // arrow takes the frames that follow.
        EXPECT_EQ(spring->setVelocity.x, aim.punch.x);
        EXPECT_EQ(spring->setVelocity.y, aim.punch.y);
        engine.run(40);
        // World angles are read from 0 to 360, so an aim of -25 shows up as 335.
        const float want = aim.angle < 0 ? 360 + aim.angle : aim.angle;
        EXPECT_NEAR(glove->transform()->eulerAngles().z, want, 0.01f);
        EXPECT_NEAR(arrow->transform()->eulerAngles().z, want, 0.01f);
    }
}

TEST_F(PropsTest, GloveFinishSwitchesOffItsPunchBox) {
    engine::GameObject* glove = engine::GameObject::Create("glove");
    glove->AddComponent<ItemSpring>();
    auto* g = glove->AddComponent<BoxingGloveBehaviour>();
    // Added after the glove component, so the glove cannot have picked it up when it was itself
    // added. The step below gives it the chance.
    auto* box = child(glove, "physics")->AddComponent<engine::BoxCollider2D>();
    step();
    ASSERT_EQ(g->physics.get(), box);
    g->FinishAnimation();
    EXPECT_FALSE(box->enabled());
}
