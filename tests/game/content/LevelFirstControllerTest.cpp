// The first level's script: the intro flag, the star lesson and the gear platform's speed rule.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/LevelFirstController.h"
#include "game/core/TempVariables.h"
#include "game/level/HeroFixtures.h"
#include "game/level/devices/Path.h"

using namespace herotest;
using PellixScripts::LevelFirstController;

namespace {

struct FirstLevelTest : HeroTest {
    LevelFirstController* script = nullptr;
    PellixScripts::SimplePlatform* gear = nullptr;
    // Shared with the game manager, so the test can set the intro flag beforehand and see the
    // script clear it.
    std::shared_ptr<TempVariables> temp = std::make_shared<TempVariables>();
    int intros = 0, skips = 0;

    // The manager is used without a null check, so the base fixture must have created it before
    // this body runs.
    FirstLevelTest() { GameManager::Existing()->SetTempVariables(temp); }

    /// The gear runs between x 0 and x 10 at a crawl, heading for x 10.
    void Build(bool introFlag) {
        // The flag has to be set before Configurate at the end of Build, which takes the script's
        // choice of intro or skip from it.
        temp->showIntro = introFlag;
        engine::GameObject* path = engine::GameObject::Create("gearPath");
        auto* p = path->AddComponent<PellixScripts::Path>();
        engine::GameObject* points = engine::GameObject::Create("points", path->transform());
        p->pathContainer.reset(points);
        engine::GameObject::Create("p0", points->transform())->transform()->setPosition({0, 5, 0});
        engine::GameObject::Create("p1", points->transform())->transform()->setPosition({10, 5, 0});
        engine::GameObject* g = engine::GameObject::Create("gear");
        g->transform()->setPosition({0, 5, 0});
        gear = g->AddComponent<PellixScripts::SimplePlatform>();
        gear->path.reset(p);
        gear->movedTransform.reset(g);
        gear->moveWithTransform = true;
        // Differs from the speeds the star rule gives (0, 0.1, 0.4, 0.6), so a gear the script
        // left alone can be told from one it set.
        gear->speed = 0.05f;
        gear->movingType = PellixScripts::SimplePlatform::MovingType::pingPong;
        script = engine::GameObject::Create("script")->AddComponent<LevelFirstController>();
        script->gearPlatform.reset(gear);
        script->onIntro.AddListener([this] { ++intros; });
        script->onSkipIntro.AddListener([this] { ++skips; });
        // The gear is set going and runs for 30 frames before the script is configured, so later
        // speed changes meet a platform already on its way to x 10.
        frames(2);
        gear->MoveLoop();
        frames(30);
        script->Configurate(&level);
    }
    float GearX() const { return gear->transform()->position().x; }
    /// The gear is still heading for x 10.
    void ExpectHeadingOn() {
        // A restart that turned the gear back toward x 0 would make x fall, which the speed checks
        // alone would not notice.
        const float x = GearX();
        frames(30);
        EXPECT_GT(GearX(), x) << "restarted toward the end it was heading for";
    }
};

}  // namespace

TEST_F(FirstLevelTest, TheIntroPlaysOnceAfterTheComicAndTheReloadSkipsIt) {
    Build(true);
    script->passIntro = true;
    level.hub.onLevelStart().invoke();
    // The second start adds neither an intro nor a skip, although the flag has been cleared by
    // then.
    level.hub.onLevelStart().invoke();
    EXPECT_EQ(intros, 1);
    EXPECT_EQ(skips, 0);
    EXPECT_FALSE(temp->showIntro) << "a reload after a fail takes the skip path";
}

TEST_F(FirstLevelTest, WithoutTheFlagTheLevelTakesTheSkipPathUnlessDebugKeepsTheScenesChoice) {
    Build(false);
    level.hub.onLevelStart().invoke();
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(intros, 0);

    auto* kept = engine::GameObject::Create("debugScript")->AddComponent<LevelFirstController>();
    // The shared flag is false here, so showIntro can stay true just because debug keeps
    // Configurate from overwriting it.
    kept->debug = true;
    kept->showIntro = true;
    kept->passIntro = true;
    kept->Configurate(&level);
    EXPECT_TRUE(kept->showIntro);
}

TEST_F(FirstLevelTest, GoldThenBlueThenGroundSpeedsTheGearAfterTheLesson) {
    Build(false);
    script->FindStarGold();
    EXPECT_FLOAT_EQ(gear->speed, 0.05f) << "the gold star leaves the gear alone";
    EXPECT_EQ(script->starsFound, 1);
    // The rule already gives 0.1 for one star, but that speed is not passed to the gear, which
    // keeps its 0.05.
    EXPECT_FLOAT_EQ(script->GetCurrentPlatformSpeed(), 0.1f);
    script->FindStarBlue();
    EXPECT_FLOAT_EQ(gear->speed, 0.4f);
    ExpectHeadingOn();
    script->FindStarGround();
    EXPECT_FLOAT_EQ(gear->speed, 0.6f);
    ExpectHeadingOn();
}

TEST_F(FirstLevelTest, AStarFoundBeforeTheGoldOneChangesNothingUntilAfterIt) {
    Build(false);
    script->FindStarBlue();
    EXPECT_FLOAT_EQ(gear->speed, 0.05f);
    // Blue is counted although it came too early. Gold does not apply the speed for two stars
    // either, so the gear goes straight from 0.05 to 0.6 with the ground star.
    script->FindStarGold();
    EXPECT_FLOAT_EQ(gear->speed, 0.05f);
    script->FindStarGround();
    EXPECT_FLOAT_EQ(gear->speed, 0.6f) << "0.2 for each of the three stars";
}

TEST_F(FirstLevelTest, TheSpeedRuleAndTheGoldPointerAfterItsStar) {
    struct Case {
        int stars;
        // The first star is the exception: it gives 0.1, while two and three stars give 0.2
        // apiece.
        float speed;
    } cases[] = {{0, 0}, {1, 0.1f}, {2, 0.4f}, {3, 0.6f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LevelFirstController::PlatformSpeedFor(c.stars), c.speed) << c.stars;

    Build(false);
    engine::GameObject* finger = engine::GameObject::Create("finger");
    auto* group = finger->AddComponent<SpriteRendererAlphaGroup>();
    script->starFingerHint.reset(group);
    script->FindStarGold();
    // The star is found before the hint is asked for, so this covers a late request and not the
    // hiding of a visible pointer.
    seconds(1);
    script->ShowStarGoldHint();
    seconds(1.2f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "no pointer for a star already found";
}

TEST_F(FirstLevelTest, StoppingTheLeverHintDuringItsPauseEndsTheCycle) {
    Build(false);
    // The common parent is not handed to the script, yet it has to go inactive at the end, so the
    // three hint groups must be its children.
    engine::GameObject* hints = engine::GameObject::Create("leverHints");
    auto make = [&](const char* name) {
        engine::GameObject* g = engine::GameObject::Create(name, hints->transform());
        return g->AddComponent<SpriteRendererAlphaGroup>();
    };
    SpriteRendererAlphaGroup* lever = make("lever");
    script->leverHint.reset(lever);
    script->leverFingerHint.reset(make("finger"));
    script->leverArrowHint.reset(make("arrow"));
    script->firstLeverHint = false;
    script->ShowLeverHint();
    // 1 s finger and arrow, 0.5 s lever fade, 0.8 s turn: the pause after the turn.
    seconds(2.5f);
    ASSERT_FLOAT_EQ(lever->Alpha(), 1);
    script->StopLeverHint();
    // Longer than the 2.3 s the steps above take, so a cycle that had gone on would have shown the
    // lever again.
    seconds(3);
    EXPECT_FALSE(hints->activeSelf()) << "the hint group fades out and goes";
    EXPECT_FLOAT_EQ(lever->Alpha(), 0);
}
