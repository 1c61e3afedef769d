/*
 * Plays two set pieces against the hero of the shared fixture: a mascot whose ray sets off a shot,
 * and a glove that looks for a hidden hero and handles his wheel. Both Build helpers first ready
 * the hero and then pass the level to Configurate, so they must run before anything else in a
 * test. Listeners count shots, hits and fails while the tests advance frame by frame, which lets
 * them check the order of events as well as the outcome.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/content/LevelBoxingGloveBehaviour.h"
#include "game/content/LevelCarouselWuggle.h"
#include "game/level/HeroFixtures.h"

using namespace herotest;

namespace {

struct MascotTest : HeroTest {
    LevelCarouselWuggle* mascot = nullptr;
    engine::GameObject* rayObject = nullptr;
    engine::GameObject* bullet = nullptr;
    std::vector<PellixFailType> fails;
    int shots = 0;
    int hits = 0;

    /// The hero standing at x 3, the mascot at x -3 aiming along +x at his height.
    void Build(float mascotY = 0.5f) {
        // The fatal assertion returns from the function it stands in, so gtest accepts it just in
        // functions returning void.
        ASSERT_NE(Ready(3), nullptr);
        hero->TurnMotion(false);
        level.hub.onPellixFailStart().add([this](PellixFailType t) { fails.push_back(t); });
        engine::GameObject* m = engine::GameObject::Create("mascot");
        m->transform()->setPosition({-3, mascotY, 0});
        // The ray is not assigned to the mascot. It is made a child before the component is added,
        // and the mascot has to find it there.
        rayObject = engine::GameObject::Create("ray", m->transform());
        bullet = engine::GameObject::Create("bullet");
        bullet->transform()->setPosition({-3, mascotY, 0});
        mascot = m->AddComponent<LevelCarouselWuggle>();
        mascot->bullet.reset(bullet);
        // The mask holds one bit per layer number, so the layer has to be shifted into place and
        // not passed as it is.
        mascot->layerMask = engine::LayerMask(1u << LevelCarouselWuggle::kPellixLayer);
        mascot->Configurate(&level);
        mascot->onShot.AddListener([this] { ++shots; });
        mascot->onHitPellix.AddListener([this] { ++hits; });
    }
};

TEST_F(MascotTest, RayMeetingTheHeroShootsOnceAndTheShotFailsHimAfterItsFlight) {
    Build();
    frames(1);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(rayObject->activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(rayObject)) << "the sweep stops with the shot";
    const float heroX = hero->transform()->position().x;
    // The shot lands on the 25th or 26th frame after it was fired: still flying after 24, arrived
    // after 26.
    frames(24);
    EXPECT_EQ(hits, 0);
    frames(2);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(bullet->transform()->position().x, heroX, 1e-3f);
    EXPECT_FALSE(bullet->activeSelf());
    // Hit and fail are separate events: the hit is reported on arrival, the fail follows within
    // the next 0.22 s.
    EXPECT_TRUE(fails.empty());
    seconds(0.22f);
    EXPECT_EQ(fails, (std::vector<PellixFailType>{PellixFailType::pellixShoot}));
    frames(100);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(fails.size(), 1u);
}

TEST_F(MascotTest, RayStretchesToWhatItMeetsAndIgnoresOtherLayers) {
    Build(3);  // well above the hero
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->setLayer(8);
    wall->transform()->setPosition({1, 3, 0});
    wall->AddComponent<engine::BoxCollider2D>()->setSize({0.5f, 4});
    frames(2);
    // The wall's near face is at 1 - 0.25 = 0.75, and from the mascot at -3 that is 3.75 units,
    // taken directly as the x scale.
    EXPECT_NEAR(rayObject->transform()->localScale().x, 3.75f, 0.01f);
    EXPECT_EQ(shots, 0) << "a wall on the hero's layer is not the hero";
    EXPECT_TRUE(rayObject->activeSelf());
}

struct GloveLevelTest : HeroTest {
    PellixScripts::LevelBoxingGloveBehaviour* glove = nullptr;
    void Build() {
        ASSERT_NE(Ready(0), nullptr);
        glove = engine::GameObject::Create("glove")->AddComponent<PellixScripts::LevelBoxingGloveBehaviour>();
        glove->Configurate(&level);
    }
    /// Hides the hero, then counts frames of `dt` until his wheel's rotation is frozen again.
    int framesToFreeze(float dt) {
        hero->HidePellix(true, nullptr, true);
        // Gives the hiding time to finish, since the glove is to find the hero already hidden.
        engine_->run(40, kStep);
        EXPECT_TRUE(wheel()->freezeRotation()) << "hidden, the wheel is held";
        glove->SetCheckPellixState(true);
        engine_->run(1, dt);
        EXPECT_FALSE(wheel()->freezeRotation()) << "found hidden: the wheel is let go";
        // The request is used up by the frame that serves it, so a new check needs another
        // SetCheckPellixState(true).
        EXPECT_FALSE(glove->CheckPellixState());
        // The frame that let the wheel go is not counted. If no freeze comes within 399 further
        // frames the result is -1, which fails the comparison in the tests.
        for (int n = 1; n < 400; ++n) {
            engine_->run(1, dt);
            if (wheel()->freezeRotation()) return n;
        }
        return -1;
    }
};

TEST_F(GloveLevelTest, HiddenShellIsFreedThenSteadiedAfterAFixedCountOfFrames) {
    Build();
    EXPECT_EQ(framesToFreeze(1.0f / 60), 249);
}

TEST_F(GloveLevelTest, TheFreezeCountIsInFramesWhateverTheirLength) {
    Build();
    // The same 249 frames take 4.15 s at 60 frames a second and 8.3 s at 30, so a timer kept in
    // seconds would fail here.
    EXPECT_EQ(framesToFreeze(1.0f / 30), 249);
}

TEST_F(GloveLevelTest, NoFreezeOnceTheHeroCameOutAndMotionOnlyForAnOpenHero) {
    Build();
    hero->HidePellix(true, nullptr, true);
    frames(40);
    glove->SetCheckPellixState(true);
    frames(1);
    hero->TurnMotion(false);
    glove->EnablePellixMotion();
    EXPECT_FALSE(hero->motionOn()) << "hidden: motion stays off";
    hero->HidePellix(false, nullptr, true);
    // Longer than the 249 frames a freeze takes, so a count still running would have ended by now.
    // The timer reads -1 afterwards.
    frames(300);
    EXPECT_FALSE(hero->IsHide());
    glove->EnablePellixMotion();
    EXPECT_TRUE(hero->motionOn());
    EXPECT_EQ(glove->timer, -1);
}

}  // namespace
