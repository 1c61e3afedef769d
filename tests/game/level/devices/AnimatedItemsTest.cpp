// The pumped balloon, the tap-driven skeletal character, the animator relay and the eye follower.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "game/level/AnimEventController.h"
#include "game/level/AnimationController.h"
#include "game/level/ILevelController.h"
#include "game/level/IPellixController.h"
#include "game/level/LevelFakes.h"
#include "game/level/RigFixtures.h"
#include "game/level/devices/EyeFollower.h"
#include "game/level/devices/ItemAnimatedCharacters.h"
#include "game/level/devices/ItemBalloon.h"
#include "game/level/devices/ItemPlayAnimation.h"
#include "game/level/devices/TriggerByObjects.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;
using ::testing::ElementsAre;

namespace animtest {

/// The hero as far as the eye follower reaches it.
class EyeHero : public leveltest::FakeHero {
    ENGINE_COMPONENT(EyeHero)
};

void EyeHero::describe(engine::Schema&) {}
ENGINE_REGISTER(EyeHero)

}  // namespace animtest

namespace {

constexpr float kStep = 0.02f;
int framesFor(float s) { return int(s / kStep + 0.5f); }

// ---- ItemBalloon -----------------------------------------------------------------------------

struct AnimatedBalloon : DevicesTest {
    ItemBalloon* balloon = nullptr;
    Animator* animator = nullptr;
    Rigidbody2D* body = nullptr;
    TriggerByObjects* trigger = nullptr;

    void make(int steps, bool withTrigger) {
        GameObject* g = GameObject::Create("balloon");
        g->SetActive(false);
        animator = g->AddComponent<Animator>();
        animator->controller = AnimatorController::FromJson(Json::parse(R"({
          "parameters": [{"name": "Burst", "type": "trigger"}],
          "clips": {"Inflate": {"duration": 1},
                    "Burst": {"duration": 0.2, "events": [{"time": 0.1, "function": "SendEvent", "string": "End"}]}},
          "states": [{"name": "Inflate", "clip": "Inflate",
                      "transitions": [{"to": "Burst", "conditions": [{"parameter": "Burst"}]}]},
                     {"name": "Burst", "clip": "Burst"}]})"),
                                                            "balloon");
        auto* relay = g->AddComponent<AnimEventController>();
        auto* controller = g->AddComponent<AnimationController>();
        controller->animator.reset(animator);
        controller->animEventController.reset(relay);
        body = g->AddComponent<Rigidbody2D>();
        body->setBodyType(RigidbodyType2D::Kinematic);
        body->setGravityScale(0);
        balloon = g->AddComponent<ItemBalloon>();
        balloon->animationController.reset(controller);
        balloon->rb.reset(body);
        balloon->inflateSteps = steps;
        if (withTrigger) {
            trigger = GameObject::Create("starZone")->AddComponent<TriggerByObjects>();
            trigger->turnedOff = true;
            balloon->pumpStarTrigger.reset(trigger);
        }
        hook(balloon->onBalloonReady, "ready");
        hook(balloon->onBalloonBurst, "burst");
        g->SetActive(true);
    }
};

TEST_F(AnimatedBalloon, PumpsCloseTogetherAreIgnoredAndTheLastOneReleasesTheBody) {
    make(3, true);
    EXPECT_FLOAT_EQ(animator->speed, 0);
    balloon->AddInflateStep();
    EXPECT_FLOAT_EQ(animator->speed, 1);
    step(2);
    balloon->AddInflateStep();  // within 0.1 s of the first
    EXPECT_EQ(balloon->currentStep, 1);
    step(framesFor(0.1f));
    EXPECT_FLOAT_EQ(animator->speed, 0);
    EXPECT_FALSE(balloon->locked);

    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(body->isKinematic());
        balloon->AddInflateStep();
        step(framesFor(0.15f));
    }
    EXPECT_EQ(balloon->currentStep, 3);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(animator->speed, 1);
    EXPECT_TRUE(balloon->locked);
    EXPECT_FALSE(trigger->turnedOff);
    EXPECT_THAT(journal, ElementsAre("ready"));

    balloon->AddInflateStep();  // ready for good
    step(framesFor(0.15f));
    EXPECT_EQ(balloon->currentStep, 3);
}

TEST_F(AnimatedBalloon, WithoutAStarTriggerItBecomesReadySilently) {
    make(1, false);
    balloon->AddInflateStep();
    step(framesFor(0.15f));
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(journal.empty());
}

TEST_F(AnimatedBalloon, ABurstStopsTheBodyAtOnceAndLetsItFallWhenTheAnimationEnds) {
    make(1, false);
    balloon->AddInflateStep();
    step(framesFor(0.15f));
    body->setVelocity({0, 3});
    balloon->Burst();
    EXPECT_EQ(body->velocity(), Vec2(0, 0));
    EXPECT_THAT(journal, ElementsAre("burst"));
    EXPECT_FLOAT_EQ(body->gravityScale(), 0);
    step(framesFor(0.3f));
    EXPECT_FLOAT_EQ(body->gravityScale(), 1);
}

// ---- ItemAnimatedCharacters ------------------------------------------------------------------

struct AnimatedCharacter : rigtest::RigTest {
    ItemAnimatedCharacters* character = nullptr;

    void make(bool withSkeleton = true) {
        character = GameObject::Create("character")->AddComponent<ItemAnimatedCharacters>();
        if (withSkeleton) character->_animation.reset(skeleton);
        character->resetOnEnd = true;
        character->events.resize(2);
        character->events[0].animationName = "long";  // 1 s, waited for
        character->events[0].delayBeforeEvent = 0.5f;
        character->events[1].animationName = "short";
        character->events[1].waitForEnd = false;
        for (int i = 0; i < 2; ++i) {
            character->events[size_t(i)].onEvent.AddListener([this, i] { journal.push_back("event " + std::to_string(i)); });
            character->events[size_t(i)].onAnimationEnd.AddListener([this, i] { journal.push_back("end " + std::to_string(i)); });
        }
    }
    void Seconds(float s) { Frames(int(s / rigtest::kFrame + 0.5f)); }
};

TEST_F(AnimatedCharacter, ATapDuringAWaitedEntryIsIgnoredAndTapsThenCycle) {
    make();
    character->OnTouch();
    Seconds(0.25f);
    character->OnTouch();  // "long" is still playing
    EXPECT_EQ(character->currentClick, 1);
    EXPECT_EQ(Track0(), "long");
    Seconds(1.0f);
    for (int i = 0; i < 3; ++i) {
        character->OnTouch();
        Seconds(i % 2 == 0 ? 0.5f : 1.25f);
    }
    EXPECT_THAT(started, ElementsAre("long", "short", "long", "short"));
    EXPECT_THAT(journal, ElementsAre("event 0", "end 0", "event 1", "end 1", "event 0", "end 0", "event 1", "end 1"));
}

TEST_F(AnimatedCharacter, AForcedAnimationFreesTheTapsAndHandsOverToTheStaticLoop) {
    make();
    character->OnTouch();
    character->SetNextStaticAnimation("idle");
    character->SetAnimationForced("short");
    Seconds(0.5f);
    EXPECT_EQ(Track0(), "idle");
    EXPECT_TRUE(character->nextStaticAnimation.empty());
    EXPECT_FALSE(character->waitingForEnd);
    Seconds(1.0f);
    // The cut entry never reports its end; the next tap plays the next entry.
    EXPECT_THAT(journal, ElementsAre("event 0"));
    character->OnTouch();
    Seconds(0.1f);
    EXPECT_EQ(Track0(), "short");
}

TEST_F(AnimatedCharacter, WithoutASkeletonNothingPlays) {
    make(false);
    character->OnTouch();
    EXPECT_EQ(character->currentClick, 0);
    EXPECT_EQ(character->GetAnimationState(), nullptr);
    EXPECT_FALSE(character->CheckAnimation("long"));
}

TEST_F(AnimatedCharacter, TheSkeletonAnswersForTheCharacter) {
    make();
    EXPECT_EQ(character->GetAnimationState(), &skeleton->state());
    EXPECT_TRUE(character->CheckAnimation("long"));
    EXPECT_FALSE(character->CheckAnimation("jump"));
    character->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 0.5f);
    LogCapture log;
    character->ExecuteEvent(-1);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_TRUE(started.empty());
    character->ExecuteEvent(1);
    EXPECT_THAT(started, ElementsAre("short"));
}

// ---- ItemPlayAnimation -----------------------------------------------------------------------

TEST_F(DevicesTest, TheRelayPlaysItsStateFromTheStart) {
    GameObject* g = GameObject::Create("lamp");
    auto* animator = g->AddComponent<Animator>();
    animator->controller = AnimatorController::FromJson(Json::parse(R"({
      "clips": {"Idle": {"duration": 1, "loop": true}, "Flash": {"duration": 1}},
      "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Flash", "clip": "Flash"}]})"),
                                                        "lamp");
    auto* relay = g->AddComponent<ItemPlayAnimation>();
    relay->animator.reset(animator);
    relay->animationName = "Flash";
    relay->PlayAnimation();
    step(25);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Flash"));
    relay->PlayAnimation();
    step(1);
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f);
}

// ---- EyeFollower -----------------------------------------------------------------------------

/// A level that hands out its hero and has no hub.
struct HeroLevel : leveltest::FakeLevel {
    ILevelActionsController* levelActionsController() override { return nullptr; }
};

TEST_F(DevicesTest, TheEyeWaitsForTheLevelThenPointsItsUpAxisAtTheHero) {
    GameObject* hero = GameObject::Create("hero");
    hero->transform()->setPosition({3, 3, 0});
    HeroLevel level;
    level.hero = hero->AddComponent<animtest::EyeHero>();

    GameObject* head = GameObject::Create("head");
    head->transform()->setEulerAngles({0, 0, 20});
    GameObject* eye = GameObject::Create("eye", head->transform());
    auto* follower = head->AddComponent<EyeFollower>();
    follower->eye.reset(eye);
    step(3);
    EXPECT_NEAR(eye->transform()->eulerAngles().z, 20, 1e-3f);

    follower->Configurate(&level);
    step(1);
    const Vec3 up = eye->transform()->up();
    EXPECT_NEAR(up.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(up.y, 0.7071f, 1e-3f);
}

}  // namespace
