// The second level's fingers, the turning sign, the jiggling lever lock.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/LevelSecondController.h"
#include "game/content/SiteProps.h"
#include "game/level/ClickedObject.h"
#include "game/level/HeroFixtures.h"

using namespace herotest;

namespace {

// Sets a hero, two fingers and the level script in one scene. Each test calls Build first, since
// the pointers stay null until then.
struct FingersTest : HeroTest {
    PellixScripts::LevelSecondController* script = nullptr;
    engine::GameObject* finger1 = nullptr;
    engine::GameObject* finger2 = nullptr;

    // Configurate comes last, when the level already knows its hero and the script already holds
    // both fingers.
    void Build() {
        ASSERT_NE(Ready(1.5f), nullptr);
        hero->TurnMotion(false);
        level.SetPellixController(hero);
        finger1 = engine::GameObject::Create("finger1");
        // Depth 3 differs from the 0 expected later, so the z check proves that the update writes
        // the depth, while height 2 has to come through untouched.
        finger1->transform()->setPosition({0, 2, 3});
        finger2 = engine::GameObject::Create("finger2");
        finger2->transform()->setPosition({0, 3, 0});
        script = engine::GameObject::Create("script")->AddComponent<PellixScripts::LevelSecondController>();
        script->finger1.reset(finger1);
        script->finger2.reset(finger2);
        script->Configurate(&level);
    }
};

}  // namespace

TEST_F(FingersTest, TheFingersStandBehindTheHeroAndTheFirstStepsBackWhileHeHides) {
    Build();
    const float x = hero->transform()->position().x;
    script->UpdateFingersPos();
    EXPECT_NEAR(finger1->transform()->position().x, x - 1, 1e-4);
    EXPECT_NEAR(finger2->transform()->position().x, x - 2, 1e-4);
    EXPECT_FLOAT_EQ(finger1->transform()->position().y, 2) << "the height stays";
    EXPECT_FLOAT_EQ(finger1->transform()->position().z, 0);
    hero->HidePellix(true, nullptr, true);
    // Hiding takes time, so the test waits 0.6 s and asserts the state before it measures the
    // finger again.
    seconds(0.6f);
    ASSERT_TRUE(hero->IsHide());
    script->UpdateFingersPos();
    // The gap grows from 1 to 2 units. The hero's x is read afresh, because the saved x belongs to
    // the moment before hiding.
    EXPECT_NEAR(finger1->transform()->position().x, hero->transform()->position().x - 2, 1e-4);
}

TEST_F(FingersTest, TheLevelStartRunsOncePerLoad) {
    Build();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    level.hub.onLevelStart().invoke();
    level.hub.onLevelStart().invoke();
    const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    size_t count = 0;
    // Each search restarts one character past the last hit, so a second start would raise the
    // count to 2. The two streams are joined so that the check does not depend on which one the
    // log uses.
    for (size_t at = out.find("OnLevelStart"); at != std::string::npos; at = out.find("OnLevelStart", at + 1)) ++count;
    EXPECT_EQ(count, 1u);
}

TEST(SiteProps, TheSignTurnsOverOnceAndUncoversItsStar) {
    engine::Engine engine;
    engine::GameObject* sign = engine::GameObject::Create("sign");
    auto* clicked = sign->AddComponent<ClickedObject>();
    auto* behaviour = sign->AddComponent<SignBehaviour>();
    engine::GameObject* front = engine::GameObject::Create("front", sign->transform());
    engine::GameObject* back = engine::GameObject::Create("back", sign->transform());
    // The back starts edge-on at x scale 0 and reaches 1 once the front has shrunk to 0. At the
    // first check the front is done and the back is still short of 1.
    back->transform()->setLocalScale({0, 1, 1});
    engine::GameObject* star = engine::GameObject::Create("star");
    engine::GameObject* touch = engine::GameObject::Create("touch", star->transform());
    touch->SetActive(false);
    behaviour->signFront.reset(front);
    behaviour->signBack.reset(back);
    behaviour->star.reset(star);
    engine.run(1);
    behaviour->RotateSign();
    EXPECT_FALSE(clicked->enabled()) << "it takes no more taps";
    engine.run(20);
    EXPECT_NEAR(front->transform()->localScale().x, 0, 1e-4);
    EXPECT_LT(back->transform()->localScale().x, 1) << "the back turns only after the front";
    EXPECT_FALSE(touch->activeSelf());
    engine.run(25);
    EXPECT_FLOAT_EQ(back->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1) << "the star turns away and back";
    EXPECT_TRUE(touch->activeSelf());
}

TEST(SiteProps, TheLeverLockJigglesBackToRestAndIgnoresTriesDuringTheJiggle) {
    engine::Engine engine;
    engine::GameObject* lock = engine::GameObject::Create("lock");
    engine::GameObject* root = engine::GameObject::Create("root", lock->transform());
    // A rest angle other than 0 tells a return to rest from a plain reset to 0.
    root->transform()->setLocalEulerAngles({0, 0, 30});
    auto* jiggle = lock->AddComponent<LeverLockAnimation>();
    jiggle->root.reset(root);
    engine.run(1);
    jiggle->Animate();
    engine.run(4);
    const float mid = root->transform()->localEulerAngles().z;
    EXPECT_NE(mid, 30);
    jiggle->Animate();  // ignored
    // After these 20 frames the root is back at 30 degrees but the process flag is still set, so
    // the motion ends before the lock does. Ten more frames pass the half second and clear it.
    engine.run(20);
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 30, 1e-3);
    EXPECT_TRUE(jiggle->animationProcess) << "still locked until half a second after the start";
    engine.run(10);
    EXPECT_FALSE(jiggle->animationProcess);
}
