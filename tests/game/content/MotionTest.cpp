// Props moved by clocks, tweens and followers.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/motion/Followers.h"
#include "game/content/motion/PeriodicMotion.h"
#include "game/content/motion/PropTweens.h"
#include "game/content/motion/SpriteSwitches.h"

using namespace engine;

namespace {

// Matches the default frame of the engine here: 600 frames make 10 s.
constexpr float kFrame = 1.0f / 60.0f;

/// The signed z angle of an object's local rotation, degrees in (-180, 180].
float zAngle(GameObject* g) {
    // Euler angles come back from 0 to 360, so 330 is turned into -30 to compare with signed
    // angles.
    float z = g->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

struct Motion : ::testing::Test {
    Engine engine;
    // The object is placed before a component is added, so one that remembers its starting place
    // gets the right one.
    GameObject* object(const char* name, Vec3 at = {}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->setPosition(at);
        return g;
    }
};

}  // namespace

TEST_F(Motion, ASineSwingTakesOverANewFrequencyWithoutAJump) {
    GameObject* g = object("pendulum");
    auto* sine = g->AddComponent<SinePhase>();
    sine->trans = g;
    sine->amplitude = 10;
    engine.run(600);  // timer 10 s
    const float timer = sine->timer;
    ASSERT_NEAR(timer, 10, 1e-3);
    // What the old wave gives one frame on, and what the new one must give from then on.
    const float oldNext = std::sin((timer + kFrame) * 0.5f) * 10;
    // Merely a request: the component goes on with _frequency and takes the new value over in its
    // next frame.
    sine->frequency = 2;
    engine.run(1);
    EXPECT_NEAR(zAngle(g), oldNext, 1e-2) << "the angle in the frame of the change follows the old wave";
    // Read after the frame of the change, in which the phase is set. Without a phase sin(5) would
    // give way to sin(20) near timer 10, a jump from about -9.6 to 9.1 degrees. A phase of (0.5 -
    // 2) x 10 = -15 rad joins the two waves.
    const float phase = sine->phase;
    engine.run(30);
    EXPECT_FLOAT_EQ(sine->_frequency, 2);
    EXPECT_NEAR(zAngle(g), std::sin(sine->timer * 2 + phase) * 10, 1e-2);
}

TEST_F(Motion, ATouchBoostsTheSwingOnceAndLeavesItLivelier) {
    GameObject* g = object("sign");
    auto* sine = g->AddComponent<SinePhase>();
    sine->trans = g;
    engine.run(1);
    sine->OnTouch();
    engine.run(20);
    EXPECT_TRUE(sine->noTouch);
    EXPECT_GT(sine->amplitude, 3);
    const float amp = sine->amplitude;
    sine->OnTouch();  // ignored: the boost is under way
    engine.run(1);
    // The allowance of 0.5 covers the normal rise within one frame.
    EXPECT_LE(sine->amplitude, amp + 0.5f) << "a second touch does not restart the rise";
    engine.run(120);
    EXPECT_FALSE(sine->noTouch);
    EXPECT_FLOAT_EQ(sine->amplitude, 3);
    // The swing settles at 2 and does not return to the 0.5 it started with.
    EXPECT_FLOAT_EQ(sine->frequency, 2);
}

TEST_F(Motion, AWobbleRestsMovesAndRestsInACycleAndStopsWithGameTime) {
    GameObject* g = object("crate", {1, 2, 0});
    auto* wobble = g->AddComponent<SimpleAnimations>();
    wobble->animationStyle = SimpleAnimations::Style::Shaking;
    wobble->amplitude = 0.5f;
    auto x = [&] { return g->transform()->localPosition().x; };
    engine.run(1);
    engine.run(24);  // 0.42 s: still resting
    EXPECT_FLOAT_EQ(x(), 1);
    // That makes 34 frames. The motion fills 0.5 s to 1 s with two waves of 0.25 s, so the first
    // crest lies at 0.5625 s.
    engine.run(9);  // 0.57 s: a quarter of the first of two waves, at its crest
    EXPECT_GT(x(), 1.45f);
    engine.run(30);  // 1.07 s: the motion has ended
    EXPECT_NEAR(x(), 1, 1e-4);
    // By now 194 frames or 3.23 s have passed. With a cycle of 3 s the clock reads about 0.23,
    // inside the 0.5 s rest.
    engine.run(130);  // past 3 s the cycle has restarted and rests again
    EXPECT_LT(wobble->animationTime, 0.5f);
    EXPECT_NEAR(x(), 1, 1e-4);

    Time::setTimeScale(0);
    engine.run(40);
    const float frozen = wobble->animationTime;
    engine.run(10);
    EXPECT_FLOAT_EQ(wobble->animationTime, frozen) << "game time stopped";
    wobble->unscaledTime = true;
    engine.run(10);
    EXPECT_GT(wobble->animationTime, frozen) << "an unscaled wobble keeps going";
    // The scale is static and not part of the component, so it is put back for whatever runs next.
    Time::setTimeScale(1);
}

TEST_F(Motion, ASqueezeKeepsTheVolumeAndTheSideSqueezeOnlyWidens) {
    GameObject* g = object("jelly");
    auto* wobble = g->AddComponent<SimpleAnimations>();
    wobble->animationStyle = SimpleAnimations::Style::Squeezing;
    wobble->amplitude = 1.3f;
    // Without the pause six frames are already in the motion; with it the scale would still be 1
    // and the check would fail.
    wobble->pauseBefore = 0;
    engine.run(6);
    Vec3 s = g->transform()->localScale();
    EXPECT_NE(s.x, 1);
    // Height is the inverse of width, so a width of 1.25 goes with a height of 0.8.
    EXPECT_NEAR(s.x * s.y, 1, 1e-4);
    // Switched in mid-motion: the next frame must also put the height left by the other style back
    // to 1.
    wobble->animationStyle = SimpleAnimations::Style::SqueezingX;
    engine.run(1);
    EXPECT_FLOAT_EQ(g->transform()->localScale().y, 1);
}

TEST_F(Motion, TheSwapperWrapsToTheFirstPictureAndRefusesAMissingOne) {
    GameObject* g = object("diagram");
    auto* r = g->AddComponent<SpriteRenderer>();
    auto* swapper = g->AddComponent<PellixScripts::SpriteSwapper>();
    swapper->spriteRenderer = r;
    for (const char* name : {"a", "b", "c"})
        swapper->sprites.push_back(Sprite::FromDefinition(Json::parse(R"({"shape": "rectangle", "size": [4, 4]})"), name));
    swapper->SetSpriteByID(2);
    // Set by hand to the last of three pictures, so that Swap has to step from 2 to 0 and not to
    // 3.
    swapper->currentID = 2;
    swapper->Swap();
    EXPECT_EQ(swapper->currentID, 0);
    EXPECT_EQ(r->sprite, swapper->sprites[0]);
    swapper->SetSpriteByID(3);
    EXPECT_EQ(r->sprite, swapper->sprites[0]) << "an index past the list changes nothing";
}

TEST_F(Motion, TwoQuickColourSwitchesRunForwardTwice) {
    GameObject* g = object("lamp");
    auto* r = g->AddComponent<SpriteRenderer>();
    auto* lamp = g->AddComponent<PellixScripts::AnimateSpriteColor>();
    lamp->spriteRenderer = r;
    lamp->startColor = Color::white();
    lamp->finishColor = {1, 0, 0, 1};
    lamp->time = 0.5f;
    int forward = 0, backward = 0;
    lamp->onCompleteForward.AddListener([&] { ++forward; });
    lamp->onCompleteBackward.AddListener([&] { ++backward; });
    lamp->SwitchAnimation();
    // Three frames are 0.05 s of a 0.5 s change, so the second switch meets the first one still
    // running.
    engine.run(3);
    lamp->SwitchAnimation();  // the flag changes only at completion: forward again
    engine.run(40);
    // Both switches report a forward completion, since the direction is taken from atStart when a
    // switch begins and that flag had not changed yet.
    EXPECT_EQ(forward, 2);
    EXPECT_EQ(backward, 0);
    EXPECT_FALSE(lamp->atStart);
    // Green tells the two ends apart: 1 in the white start colour, 0 in the red finish colour.
    EXPECT_FLOAT_EQ(r->color.g, 0);
    lamp->SwitchAnimation();
    engine.run(40);
    EXPECT_EQ(backward, 1);
    EXPECT_TRUE(lamp->atStart);
    EXPECT_FLOAT_EQ(r->color.g, 1);
}

TEST_F(Motion, TheSpringRotatorAlternatesItsTwoAngles) {
    GameObject* g = object("post");
    auto* rot = g->AddComponent<SpringRotator>();
    rot->from = -30;
    rot->to = 45;
    engine.run(1);
    // The angles are absolute and not added up. The first turn goes to `to`, the next back to
    // `from`, and 40 frames let the spring settle in between.
    for (float want : {45.0f, -30.0f, 45.0f}) {
        rot->Rotate();
        engine.run(40);
        EXPECT_NEAR(zAngle(g), want, 0.1f);
    }
}

TEST_F(Motion, AFollowerClosesAShareOfTheGapAndSnapsOnALongFrame) {
    GameObject* target = object("target", {10, 0, 0});
    GameObject* g = object("follower");
    auto* f = g->AddComponent<Follower>();
    f->target = target;
    engine.run(1);
    EXPECT_NEAR(g->transform()->position().x, 10 * kFrame, 1e-3) << "about 1.7 % a frame at speed 1";
    f->SetTarget(nullptr);
    EXPECT_EQ(f->target.get(), target) << "a missing target is ignored";
    f->SetSpeed(4);
    // The share is speed x time, here 4 x 0.3 = 1.2. It has to be capped at 1, or the follower
    // would shoot past the target to about 11.97.
    engine.run(1, 0.3f);  // longer than 1 / speed
    EXPECT_FLOAT_EQ(g->transform()->position().x, 10);
}

TEST_F(Motion, ConstrainedObjectsKeepTheirOffsetAfterEveryFrame) {
    GameObject* hero = object("hero", {1, 1, 0});
    GameObject* sensor = object("sensor", {1, 1.5f, 0});
    auto* c = sensor->AddComponent<PellixScripts::TransformConstrainer>();
    c->target = hero;
    // The offset is measured in Awake: here (0, 0.5), so a hero at y -2 puts the sensor at -1.5.
    c->Awake();  // the target was set after the object was made
    hero->transform()->setPosition({4, -2, 0});
    engine.run(1);
    EXPECT_FLOAT_EQ(sensor->transform()->position().x, 4);
    EXPECT_FLOAT_EQ(sensor->transform()->position().y, -1.5f);
}

TEST_F(Motion, LookAtPointsTheForwardAxisAtTheTarget) {
    // The last direction is parallel to the up vector, where up gives no sideways axis and the
    // rotation needs another way to choose one.
    for (Vec3 dir : {Vec3{1, 0, 0}, Vec3{0, -1, 0}, Vec3{-1, 1, 0}, Vec3{0, 0, 1}}) {
        const Quat q = PellixScripts::LookAt::LookRotation(dir, {0, 0, 1});
        const Vec3 f = q * Vec3{0, 0, 1};
        // The directions need not have length 1, as with (-1, 1, 0), while a rotated unit axis
        // does, so they are scaled before comparing.
        const Vec3 n = dir * (1 / dir.length());
        EXPECT_NEAR(f.x, n.x, 1e-4);
        EXPECT_NEAR(f.y, n.y, 1e-4);
        EXPECT_NEAR(f.z, n.z, 1e-4);
    }
}

TEST_F(Motion, AScrollingTextureWrapsItsOffset) {
    GameObject* g = object("metal");
    auto* r = g->AddComponent<SpriteRenderer>();
    auto* scroll = g->AddComponent<PellixScripts::TextureOffsetAnimator>();
    scroll->renderer = r;
    scroll->speedX = 0.6f;
    scroll->speedY = -0.3f;
    engine.run(120);
    // In 2 s the offsets would reach 1.2 and -0.6. Wrapped into 0 to 1 they become 0.2 and 0.4, so
    // a negative one comes in again from the top.
    EXPECT_NEAR(r->textureOffset.x, 0.2f, 1e-3);
    EXPECT_NEAR(r->textureOffset.y, 0.4f, 1e-3);
}

TEST_F(Motion, AFlipElementMirrorsItsObjectWhenMade) {
    GameObject* g = object("scaffold");
    auto* flip = g->AddComponent<FlipElement>();
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 1);
    flip->IsFlipped = true;
    // The flag was set after the component was made, so the mirroring has to be applied by hand.
    flip->UpdateFlip();
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, -1);
}
