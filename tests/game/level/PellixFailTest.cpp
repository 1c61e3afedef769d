/*
 * Plays the hero's fail sequences and checks what they start, show and report. A test brings the
 * hero up with Ready(), invokes onPellixFailStart on the level's hub and then advances time with
 * seconds() or frames(). The end of a fail arrives in level.ends with its kind and time. The
 * table-driven test covers the ordinary course of the kinds, and the single tests cover handler
 * order, interrupted states and starts that must be ignored.
 */
#include <gmock/gmock.h>

#include "HeroFixtures.h"
#include "engine/core/Log.h"

using namespace herotest;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Zero can't serve here, because pellixEatenByAlien really does end after 0 seconds.
constexpr double kNever = -1;

// The strings must be empty rather than null, because the test reads their first character to
// decide whether to check them.
struct Sequence {
    PellixFailType kind;
    /// The first animation the skeleton starts ("" for none).
    const char* animation;
    /// Seconds from the fail start to its end; kNever when the hero stays in its fail.
    double endsAfter;
    /// A sound that plays, as "name@delay" ("" for none).
    const char* sound;
    /// A child of the hero shown by the sequence ("" for none).
    const char* shown;
};

struct FailSequence : HeroTest, ::testing::WithParamInterface<Sequence> {};

TEST_P(FailSequence, PlaysItsKindAndEndsTheFail) {
    const Sequence& s = GetParam();
    ASSERT_NE(Ready(), nullptr);
    // Recording begins after the hero is up and before the fail, so starts[0] belongs to the fail
    // and not to the rolling that came before it.
    auto& starts = RecordStarts();
    const double start = engine::Time::time();
    level.hub.onPellixFailStart().invoke(s.kind);

    if (*s.sound) { EXPECT_THAT(Sounds(), Contains(std::string(s.sound))); }
    // Longer than the latest end in the table, 3.5 s, so a kNever kind has had time to end wrongly
    // and a second end would be counted.
    seconds(5);
    if (*s.animation) {
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts[0], s.animation);
    } else {
        // An empty animation is itself a check that none starts, while an empty sound or shown
        // just skips its check.
        EXPECT_TRUE(starts.empty());
    }
    if (s.endsAfter == kNever) {
        EXPECT_TRUE(level.ends.empty());
    } else {
        ASSERT_EQ(level.ends.size(), 1u);
        EXPECT_EQ(level.ends[0].kind, s.kind);
        // The end falls on a frame, so it may come a step or two away from the nominal time.
        EXPECT_NEAR(level.ends[0].time - start, s.endsAfter, 2.5 * kStep);
    }
    if (*s.shown) {
        ASSERT_NE(child(s.shown), nullptr);
        EXPECT_TRUE(child(s.shown)->activeSelf());
    }
}

using F = PellixFailType;
// The last argument names each case after its kind. GoogleTest needs these names to be unique, so
// a kind can appear in the table just once.
INSTANTIATE_TEST_SUITE_P(
    Hero, FailSequence,
    ::testing::Values(
        // Ends at the completion of the fail animation (durations of the hero's skeleton).
        Sequence{F::pellixFalls, "PellixAnim_Falling", 1.0, "pellix_fall@0", ""},
        Sequence{F::pellixFlatten, "PellixAnim_Flatten", 0.3, "", "graphics/flattenHorizontalEyesAnimation2"},
        Sequence{F::pellixHorizontalFlatten, "PellixAnim_HorizontalFlatten", 0.6, "", ""},
        Sequence{F::pellixElectroshoked, "PellixAnim_ElectroShok", 1.2, "pellix_electroshock@0.1", ""},
        Sequence{F::pellixKapkan, "PellixAnim_Kapkan", 1.0, "", ""},
        Sequence{F::pellixShoot, "PellixDefeatedWithoutHisShell_anim", 1.0, "", ""},
        Sequence{F::pellixTurnedToStone, "PellixAnim_TurnedToStone", 1.2, "TurningToStoneEffect@0", ""},
        Sequence{F::pellixBecomeMonster, "PellixAnim_BecomeMonster", 1.2, "", ""},
        Sequence{F::pellixRocketCrash, "PellixAnim_Falling", 1.0, "pellix_fall@0", ""},
        // Timed ends.
        Sequence{F::pellixBurningRun, "Burning_anim", 0.5 + 3, "", "graphics/BurningRun"},
        Sequence{F::pellixEagle, "PellixEagle", 2, "", ""},
        Sequence{F::pellixBurn, "PellixAnim_Burning2", 2, "pellix_burning1@0.1", ""},
        Sequence{F::pellixLaserBurn, "PellixAnim_ShketFromLaser_01", 2, "", ""},
        Sequence{F::pellixSpider, "", 1, "", ""},
        Sequence{F::pellixCharred, "CharredPellix", 2, "", ""},
        Sequence{F::pellixEatenByAlien, "", 0, "", ""},
        // Ended elsewhere, or by the player.
        Sequence{F::pellixGotStuck, "PellixAnim_Angry", kNever, "pellix_getstuck@0.2", "graphics/gotSuckHandAnimation"},
        Sequence{F::pellixUFO, "", kNever, "", "graphics/pellix_nlo_eyes"}),
    [](const auto& i) { return std::string(enumName(i.param.kind)); });

TEST_F(HeroTest, AFallWithoutAnAnimationKindEndsAtOnceWithNone) {
    ASSERT_NE(Ready(), nullptr);
    level.hub.onPellixFailStart().invoke(PellixFailType::none);
    // No time has passed yet, so the end must be raised inside the invoke itself. The three
    // seconds that follow show that no second end comes later.
    ASSERT_EQ(level.ends.size(), 1u);
    EXPECT_EQ(level.ends[0].kind, PellixFailType::none);
    seconds(3);
    EXPECT_EQ(level.ends.size(), 1u);
}

TEST_F(HeroTest, EatenByAnAlienEndsTheFailBeforeTheLaterFailHandlersRun) {
    ASSERT_NE(Ready(), nullptr);
    // 99 is neither 0 nor 1, so a handler that never ran can't be mistaken for one that ran too
    // early.
    size_t endsSeenByLaterHandler = 99;
    // Added after the hero's own handler, so it runs later in the same invoke and must already
    // find the end recorded.
    level.hub.onPellixFailStart().add([&](PellixFailType) { endsSeenByLaterHandler = level.ends.size(); });
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixEatenByAlien);
    EXPECT_EQ(endsSeenByLaterHandler, 1u);
}

TEST_F(HeroTest, AHiddenHeroThatGetsStuckComesOutFirstThenGetsAngry) {
    ASSERT_NE(Ready(), nullptr);
    hero->QuickHidePellix(true);
    seconds(0.2f);
    ASSERT_TRUE(hero->IsHide());
    // Recorded after the quick hide, so the exact list below holds just the show and the anger.
    auto& starts = RecordStarts();
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixGotStuck);
    // The hand must wait until the hero is out of its shell, so it is still off right after the
    // fail starts.
    EXPECT_FALSE(child("graphics/gotSuckHandAnimation")->activeSelf());
    seconds(3);
    EXPECT_THAT(starts, ElementsAre("PellixAnim_Show", "PellixAnim_Angry"));
    EXPECT_TRUE(child("graphics/gotSuckHandAnimation")->activeSelf());
    EXPECT_TRUE(level.ends.empty());
}

TEST_F(HeroTest, TheBurningRunnerLeavesAtTheBurningEvent) {
    ASSERT_NE(Ready(), nullptr);
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixBurningRun);
    // The two checks bracket the event at about 0.5 s, the first part of the 0.5 + 3 in the table.
    seconds(0.4f);
    EXPECT_FALSE(child("graphics/BurningRun")->activeSelf());
    frames(6);
    ASSERT_TRUE(child("graphics/BurningRun")->activeSelf());
    auto* runner = child("graphics/BurningRun/motor")->GetComponent<engine::Rigidbody2D>();
    EXPECT_GT(runner->velocity().x, 3);
}

TEST_F(HeroTest, TheBurnSendsTheHeroUpThroughTheWorld) {
    ASSERT_NE(Ready(), nullptr);
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixBurn);
    // Unlike pellixSpider, which makes the body kinematic, this kind leaves it to physics, so the
    // upward speed given to the wheel can carry the hero and gravity can bring it down.
    EXPECT_FALSE(body()->isKinematic());
    EXPECT_GT(wheel()->velocity().y, 1);
    seconds(1.2f);
    EXPECT_EQ(playing(), "PellixAnim_Burning2Loop");
    EXPECT_LT(body()->position().y, -0.5f);  // its colliders stay off: it falls through the ground
}

TEST_F(HeroTest, ALoopingAnimationPlayedWithEventsFiresThemAtTheEndOfItsFirstCycle) {
    ASSERT_NE(Ready(), nullptr);
    std::vector<std::string> fired;
    animator->PlayAnimation("PellixAnim_Burning2Loop",
                            {PellixScripts::AnimationEvent("any", [&] { fired.push_back("a"); }),
                             PellixScripts::AnimationEvent("other", [&] { fired.push_back("b"); })},
                            true);
    // The loop's first cycle ends between 0.3 and 0.5 s. Both events fire then, in list order and
    // whatever their names, and the extra second at the end shows that later cycles don't fire
    // them again.
    seconds(0.3f);
    EXPECT_TRUE(fired.empty());
    seconds(0.2f);
    EXPECT_THAT(fired, ElementsAre("a", "b"));
    seconds(1);
    EXPECT_THAT(fired, ElementsAre("a", "b"));
}

TEST_F(HeroTest, ASecondFailStartOrOneAfterTheWinIsIgnored) {
    ASSERT_NE(Ready(), nullptr);
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixFalls);
    // Created after the first start, so the "ignored" message can come just from the second. Both
    // kinds end after 1 s, so if the second were accepted, the count or the kind below would be
    // wrong.
    engine::LogCapture log;
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixSpider);
    seconds(3);
    ASSERT_EQ(level.ends.size(), 1u);
    EXPECT_EQ(level.ends[0].kind, PellixFailType::pellixFalls);
    EXPECT_TRUE(log.contains("ignored"));
}

TEST_F(HeroTest, AFailStartAfterTheWinIsIgnored) {
    ASSERT_NE(Ready(), nullptr);
    level.complete = true;
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixSpider);
    // Twice the 1 s that pellixSpider takes to end, so an accepted fail would have been reported
    // by now.
    seconds(2);
    EXPECT_TRUE(level.ends.empty());
    EXPECT_TRUE(hero->motionOn());
}

}  // namespace
