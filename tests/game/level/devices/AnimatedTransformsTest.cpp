// The two-pose, stepping and continuous animators of level objects.
#include <vector>

#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/devices/RotateByAnimation.h"
#include "game/level/devices/RotateByAnimationPhys.h"
#include "game/level/devices/RotateByStep.h"
#include "game/level/devices/RotateFixedAngle.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;
using ::testing::ElementsAre;
using ::testing::FloatNear;

namespace {

/// Frames of 0.02 s (one physics step each) covering `s` seconds.
int framesFor(float s) { return int(s / 0.02f + 0.5f); }

/// The local z angle in (-180, 180].
float localZ(const GameObject* g) {
    float z = g->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// ---- RotateByAnimationPhys -------------------------------------------------------------------

struct AnimatedPhysRotator : DevicesTest {
    RotateByAnimationPhys* rotator = nullptr;
    Rigidbody2D* body = nullptr;
    std::vector<float> anglesAtComplete;

    void make(float from, float to, float time, Ease ease = Ease::Linear) {
        GameObject* lever = GameObject::Create("lever");
        body = lever->AddComponent<Rigidbody2D>();
        body->setBodyType(RigidbodyType2D::Kinematic);
        body->setRotation(from);
        rotator = lever->AddComponent<RotateByAnimationPhys>();
        rotator->rotator.reset(body);
        rotator->from = from;
        rotator->to = to;
        rotator->time = time;
        rotator->ease = ease;
        rotator->atStart = true;
        rotator->onComplete.AddListener([this] { anglesAtComplete.push_back(body->rotation()); });
    }
};

TEST_F(AnimatedPhysRotator, AReturnedCallTurnsThereAndBackWithTwoCompletions) {
    make(0, 90, 0.1f);
    rotator->returned = true;
    rotator->Animate(false);
    EXPECT_TRUE(rotator->locked);
    step(framesFor(0.06f));
    EXPECT_GT(body->rotation(), 0);
    EXPECT_LT(body->rotation(), 90);
    // Calls during the turn are ignored.
    rotator->Animate(false);
    step(framesFor(0.5f));
    EXPECT_THAT(anglesAtComplete, ElementsAre(FloatNear(90, 1e-3f), FloatNear(0, 1e-3f)));
    EXPECT_TRUE(rotator->atStart);
    EXPECT_FALSE(rotator->locked);
    EXPECT_FALSE(rotator->returnedPhase);
}

TEST_F(AnimatedPhysRotator, EveryTurnEndsExactlyAtItsEndAngleWhateverTheCurve) {
    for (Ease ease : {Ease::Linear, Ease::OutBack, Ease::InElastic, Ease::OutBounce, Ease::InOutQuad}) {
        SCOPED_TRACE(int(ease));
        anglesAtComplete.clear();
        make(-10, 37.5f, 0.07f, ease);
        rotator->Animate(false);
        step(framesFor(0.3f));
        EXPECT_THAT(anglesAtComplete, ElementsAre(FloatNear(37.5f, 1e-3f)));
        EXPECT_FALSE(rotator->atStart);
        // The next call goes back.
        rotator->Animate(false);
        step(framesFor(0.3f));
        EXPECT_THAT(anglesAtComplete, ElementsAre(FloatNear(37.5f, 1e-3f), FloatNear(-10, 1e-3f)));
        EXPECT_TRUE(rotator->atStart);
    }
}

TEST_F(AnimatedPhysRotator, AForcedCallReplacesTheRunningTurn) {
    make(0, 90, 0.2f);
    rotator->Animate(false);
    step(3);
    rotator->Animate(true);
    step(framesFor(0.6f));
    // One routine drove the body: one completion, at the end angle.
    EXPECT_THAT(anglesAtComplete, ElementsAre(FloatNear(90, 1e-3f)));
    EXPECT_FALSE(rotator->locked);
}

TEST_F(AnimatedPhysRotator, WithoutABodyACallIsLoggedAndLocksNothing) {
    make(0, 90, 0.1f);
    rotator->rotator.reset();
    LogCapture log;
    rotator->Animate(false);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_FALSE(rotator->locked);
}

// ---- tweened two-pose animators ------------------------------------------------------------------

TEST_F(DevicesTest, AutoReturnHoldsTheToPoseLockedThenTurnsBack) {
    GameObject* lever = GameObject::Create("lever");
    auto* anim = GameObject::Create("anim")->AddComponent<RotateByAnimation>();
    anim->rotator.reset(lever);
    anim->localTo = {0, 0, 90};
    anim->time = 0.5f;
    anim->atStart = true;
    anim->autoReturnTime = 2;
    hook(anim->onComplete, "complete");

    anim->Animate(false);
    step(framesFor(0.6f));
    EXPECT_NEAR(localZ(lever), 90, 0.01f);
    EXPECT_EQ(count("complete"), 1);
    EXPECT_FALSE(anim->atStart);
    EXPECT_TRUE(anim->locked);

    // Held for 2 s: a call changes nothing.
    anim->Animate(false);
    step(framesFor(1.8f));
    EXPECT_NEAR(localZ(lever), 90, 0.01f);
    EXPECT_EQ(count("complete"), 1);

    step(framesFor(1.0f));
    EXPECT_NEAR(localZ(lever), 0, 0.01f);
    EXPECT_EQ(count("complete"), 2);
    EXPECT_TRUE(anim->atStart);
    EXPECT_FALSE(anim->locked);
}

TEST_F(DevicesTest, AnAnimatorDestroyedDuringItsHoldNeverTurnsBack) {
    GameObject* lever = GameObject::Create("lever");
    GameObject* owner = GameObject::Create("anim");
    auto* anim = owner->AddComponent<RotateByAnimation>();
    anim->rotator.reset(lever);
    anim->localTo = {0, 0, 45};
    anim->time = 0.2f;
    anim->atStart = true;
    anim->autoReturnTime = 0.5f;
    anim->Animate(false);
    step(framesFor(0.3f));
    Destroy(owner);
    step(framesFor(1.5f));
    EXPECT_NEAR(localZ(lever), 45, 0.01f);
}

TEST_F(DevicesTest, ThePhysicsRotatorLogsEachAcceptedCall) {
    GameObject* flap = GameObject::Create("flap");
    auto* body = flap->AddComponent<Rigidbody2D>();
    body->setBodyType(RigidbodyType2D::Kinematic);
    auto* anim = flap->AddComponent<RotatePhys>();
    anim->rotator.reset(body);
    anim->localTo = {0, 0, -60};
    anim->time = 0.2f;
    anim->atStart = true;
    LogCapture log;
    anim->Animate(false);
    anim->Animate(false);  // ignored: the turn runs
    step(framesFor(0.4f));
    EXPECT_THAT(log.texts(LogLevel::Info), ElementsAre("AnimateRotator: flap"));
    EXPECT_NEAR(localZ(flap), -60, 0.01f);
    EXPECT_FALSE(anim->locked);
}

TEST_F(DevicesTest, AScaleOnRealTimeRunsAndReturnsWhileTheGameIsPaused) {
    struct Case {
        bool unscaled;
        float scaleAfter;
        int completions;
    };
    for (Case c : {Case{true, 1, 2}, Case{false, 1, 0}}) {
        SCOPED_TRACE(c.unscaled);
        journal.clear();
        GameObject* balloon = GameObject::Create("balloon");
        auto* anim = balloon->AddComponent<ScaleByAnimation>();
        anim->scaled.reset(balloon);
        anim->to = {2, 2, 1};
        anim->time = 0.2f;
        anim->atStart = true;
        anim->autoReturnTime = 0.2f;
        anim->unscaledTime = c.unscaled;
        hook(anim->onComplete, "complete");
        Time::setTimeScale(0);
        anim->Animate(false);
        step(framesFor(0.3f));
        if (c.unscaled) {
            EXPECT_NEAR(balloon->transform()->localScale().x, 2, 0.01f);
        }
        step(framesFor(0.5f));
        EXPECT_NEAR(balloon->transform()->localScale().x, c.scaleAfter, 0.01f);
        EXPECT_EQ(count("complete"), c.completions);
        Time::setTimeScale(1);
    }
}

// ---- stepping animators ----------------------------------------------------------------------

TEST_F(DevicesTest, AStepTurnsFromTheWorldAngle) {
    GameObject* parent = GameObject::Create("wheelRoot");
    parent->transform()->setEulerAngles({0, 0, 30});
    GameObject* wheel = GameObject::Create("wheel", parent->transform());
    auto* anim = wheel->AddComponent<RotateByStep>();
    anim->rotator.reset(wheel);
    anim->step = 45;
    anim->time = 0.2f;
    hook(anim->onComplete, "complete");
    anim->Animate(false);
    anim->Animate(false);  // ignored
    step(framesFor(0.4f));
    EXPECT_NEAR(localZ(wheel), 75, 0.01f);
    EXPECT_EQ(count("complete"), 1);
    EXPECT_FALSE(anim->locked);
}

TEST_F(DevicesTest, TheLastScaleStepRaisesMaxStepsThenCompleteAndLocksForGood) {
    GameObject* plant = GameObject::Create("plant");
    auto* anim = plant->AddComponent<ScaleByStep>();
    anim->scaledObject.reset(plant);
    anim->step = {0.5f, 0.5f, 0};
    anim->time = 0.1f;
    anim->maxSteps = 3;
    hook(anim->onComplete, "complete");
    hook(anim->onMaxSteps, "max");
    for (int i = 0; i < 4; ++i) {
        anim->Animate(false);
        step(framesFor(0.2f));
    }
    EXPECT_THAT(journal, ElementsAre("complete", "complete", "max", "complete"));
    EXPECT_NEAR(plant->transform()->localScale().x, 2.5f, 1e-4f);
    EXPECT_EQ(anim->currentStep, 3);
    EXPECT_TRUE(anim->locked);

    anim->Animate(true);
    step(framesFor(0.2f));
    EXPECT_THAT(journal, ElementsAre("complete", "complete", "max", "complete", "complete"));
    EXPECT_NEAR(plant->transform()->localScale().x, 3.0f, 1e-4f);
}

// ---- continuous rotators ----------------------------------------------------------------------

TEST_F(DevicesTest, AFixedAngleRotatorOnRealTimeTicksWhileTheGameIsPaused) {
    struct Case {
        bool ignoreTimeScale;
        float angle;
    };
    for (Case c : {Case{true, 60}, Case{false, 10}}) {
        SCOPED_TRACE(c.ignoreTimeScale);
        GameObject* gear = GameObject::Create("gear");
        gear->SetActive(false);
        auto* rot = gear->AddComponent<RotateFixedAngle>();
        rot->angle = 10;
        rot->pause = 0.095f;  // a tick every 5 frames
        rot->ignoreTimeScale = c.ignoreTimeScale;
        rot->autoStart = true;
        Time::setTimeScale(0);
        gear->SetActive(true);  // the first tick comes at once
        step(framesFor(0.51f));
        EXPECT_NEAR(localZ(gear), c.angle, 0.01f);
        Time::setTimeScale(1);
    }
}

TEST_F(DevicesTest, EachRotateAddsARoutineAndStopEndsThemAll) {
    GameObject* gear = GameObject::Create("gear");
    auto* rot = gear->AddComponent<RotateFixedAngle>();
    rot->angle = 5;
    rot->pause = 0.1f;
    rot->Rotate();
    rot->Rotate();
    EXPECT_NEAR(localZ(gear), 10, 0.01f);
    step(framesFor(0.11f));
    EXPECT_NEAR(localZ(gear), 20, 0.01f);
    rot->Stop();
    step(framesFor(0.5f));
    EXPECT_NEAR(localZ(gear), 20, 0.01f);
}

TEST_F(DevicesTest, APeriodRotatorSwingsAboutZ) {
    GameObject* pendulum = GameObject::Create("pendulum");
    auto* swing = pendulum->AddComponent<RotateByPeriod>();
    swing->rotator.reset(pendulum);
    swing->amplitude = 30;
    swing->freq = 3.14159265f / 2;  // a swing of 4 s
    step(framesFor(1.0f));
    EXPECT_NEAR(localZ(pendulum), 30, 0.5f);
    step(framesFor(2.0f));
    EXPECT_NEAR(localZ(pendulum), -30, 0.5f);
}

TEST_F(DevicesTest, ALockerKeepsItsWorldRotationWhileItsParentTurns) {
    GameObject* wheel = GameObject::Create("wheel");
    GameObject* seat = GameObject::Create("seat", wheel->transform());
    seat->transform()->setLocalEulerAngles({0, 0, 20});
    seat->AddComponent<RotationLocker>();
    step();
    for (float z : {45.0f, 170.0f, 300.0f}) {
        wheel->transform()->setEulerAngles({0, 0, z});
        step();
        EXPECT_NEAR(seat->transform()->eulerAngles().z, 20, 0.01f);
    }
}

}  // namespace
