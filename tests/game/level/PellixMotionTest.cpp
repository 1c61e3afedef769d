/*
 * Checks how the hero moves, hides, turns and stops, and how a zone detects it. The hero is a body
 * joined to a wheel: spinning the wheel rolls it, and hiding, turning or failing switches that
 * motion off. Ready() gives a hero that is already rolling, while tests that must set fields first
 * use Drop() and, where setup has to read them, Configure() afterwards. Many checks come straight
 * after a call, because locking and stopping take effect before the next frame; the rest wait for
 * an animation or for physics.
 */
#include <gmock/gmock.h>

#include "HeroFixtures.h"
#include "engine/core/Log.h"
#include "game/level/PellixDetector.h"

using namespace herotest;
using ::testing::ElementsAre;

namespace {

TEST_F(HeroTest, TheTemplateHeroRollsForwardOnItsOwn) {
    // Opened before the hero is created, so errors logged during its setup count too.
    engine::LogCapture log;
    ASSERT_NE(Ready(), nullptr);
    EXPECT_EQ(level.hero, hero);
    EXPECT_TRUE(hero->lookAtTheRight);
    EXPECT_EQ(playing(), "PellixAnim_Moving");
    const float x0 = body()->position().x;
    seconds(2);
    // 100 degrees a second on a wheel of radius 0.34 rolls about 0.59 units a second.
    EXPECT_GT(body()->position().x - x0, 0.8f);
    // Two seconds at that rate give about 1.19 units. The bounds leave room for the start and for
    // slip.
    EXPECT_LT(body()->position().x - x0, 1.4f);
    EXPECT_NEAR(body()->position().y, PellixController::kRadiusOut, 0.02f);  // on the ground, upright
    EXPECT_NEAR(body()->rotation(), 0, 1e-3);
    EXPECT_EQ(log.errorCount(), 0) << ::testing::PrintToString(log.texts(engine::LogLevel::Error));
}

struct Drive {
    const char* name;
    bool right;
    bool inverse;
    int mult;
    float spin;  // degrees per second of the wheel
};

struct DriveLaw : HeroTest, ::testing::WithParamInterface<Drive> {};

// The spin is 100 degrees a second times speedMult, negative when facing right, and inverseSpeed
// flips the sign. Facing right with inverse gives 100, the same as plain left. A positive spin is
// counterclockwise and rolls the hero to the left.
TEST_P(DriveLaw, SpinsTheWheelByFacingDirectionAndMultiplier) {
    ASSERT_NE(Drop(), nullptr);
    hero->transform()->setPosition({0, 5, 0});  // in the air: nothing brakes the wheel
    hero->lookAtTheRight = GetParam().right;
    hero->inverseSpeed = GetParam().inverse;
    hero->speedMult = GetParam().mult;
    frames(3);  // new components start after the first frame's steps
    EXPECT_NEAR(wheel()->angularVelocity(), GetParam().spin, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Hero, DriveLaw,
                         ::testing::Values(Drive{"Left", false, false, 1, 100}, Drive{"LeftInverse", false, true, 1, -100},
                                           Drive{"LeftDouble", false, false, 2, 200}, Drive{"Right", true, false, 1, -100},
                                           Drive{"RightInverse", true, true, 1, 100}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(HeroTest, AFlipMirrorsTheGraphicsAndTheHeroRollsTheOtherWay) {
    ASSERT_NE(Ready(), nullptr);
    hero->Flip();
    EXPECT_FALSE(hero->lookAtTheRight);
    EXPECT_EQ(child("graphics")->transform()->localScale().x, -1);
    const float x0 = body()->position().x;
    seconds(1);
    // A full second of rolling would give about -0.59. The looser bound allows for the wheel,
    // which first has to reverse its spin.
    EXPECT_LT(body()->position().x - x0, -0.3f);
}

// Follows one full cycle: a tap locks and stops the hero at once, the end of the hide unlocks it,
// and a second tap undoes the hide. The flag passed to OnPellixClicked is what the tap asks for,
// true to hide and false to come out.
TEST_F(HeroTest, ATapHidesTheHeroWhichStopsAndASecondTapBringsItOut) {
    ASSERT_NE(Ready(), nullptr);
    std::vector<bool> clicked;
    hero->OnPellixClicked().add([&](bool hide) { clicked.push_back(hide); });
    int toHide = 0, toUnhide = 0;
    hero->onPellixClickedToHide.AddListener([&] { ++toHide; });
    hero->onPellixClickedToUnhide.AddListener([&] { ++toUnhide; });

    hero->OnClick(0);
    EXPECT_TRUE(hero->locked);
    EXPECT_FALSE(hero->motionOn());
    EXPECT_EQ(playing(), "PellixAnim_Hide");
    // Outlasts the 0.4 s hide animation. IsHide() turns true and the lock is released at its end,
    // not at the tap.
    seconds(0.6f);
    EXPECT_TRUE(hero->IsHide());
    EXPECT_FALSE(hero->locked);
    // With its rotation frozen the wheel can't roll, so the hidden hero stays put.
    EXPECT_TRUE(wheel()->freezeRotation());
    EXPECT_FLOAT_EQ(wheelRadius(), PellixController::kRadiusHidden);
    const float x = body()->position().x;
    seconds(1);
    EXPECT_NEAR(body()->position().x, x, 0.05f);

    hero->OnClick(0);
    EXPECT_THAT(Sounds(), ::testing::Contains("pellix_outshell@0"));
    seconds(0.6f);
    EXPECT_FALSE(hero->IsHide());
    EXPECT_TRUE(hero->motionOn());
    // Coming out must undo the freeze and the smaller radius as well as switch motion on, or the
    // wheel could not drive the hero again.
    EXPECT_FALSE(wheel()->freezeRotation());
    EXPECT_FLOAT_EQ(wheelRadius(), PellixController::kRadiusOut);
    EXPECT_EQ(playing(), "PellixAnim_Moving");
    seconds(1);
    EXPECT_GT(body()->position().x - x, 0.3f);

    EXPECT_THAT(clicked, ElementsAre(true, false));
    EXPECT_EQ(toHide, 1);
    EXPECT_EQ(toUnhide, 1);
}

TEST_F(HeroTest, ATapDuringAHideIsReportedButChangesNothing) {
    ASSERT_NE(Ready(), nullptr);
    std::vector<bool> clicked;
    hero->OnPellixClicked().add([&](bool hide) { clicked.push_back(hide); });
    int toHide = 0;
    hero->onPellixClickedToHide.AddListener([&] { ++toHide; });
    hero->OnClick(0);
    frames(3);
    hero->OnClick(0);  // still hiding: the hero is not yet hidden, so this asks to hide again
    // Taps are reported even while the hero is locked, so a listener must not take a report as
    // proof that the hero changed state.
    EXPECT_THAT(clicked, ElementsAre(true, true));
    EXPECT_EQ(toHide, 2);
    seconds(0.6f);
    EXPECT_TRUE(hero->IsHide());
    EXPECT_FALSE(hero->locked);
}

TEST_F(HeroTest, WithTouchDisabledTapsAreIgnoredAndTheTouchAreaIsOff) {
    ASSERT_NE(Ready(), nullptr);
    int clicks = 0;
    hero->OnPellixClicked().add([&](bool) { ++clicks; });
    hero->DisableTouch(true);
    EXPECT_FALSE(child("touch")->activeSelf());
    // Calls the handler directly, past the switched-off touch area, to show that OnClick refuses
    // by itself.
    hero->OnClick(0);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(hero->locked);
    hero->DisableTouch(false);
    EXPECT_TRUE(child("touch")->activeSelf());
}

struct Turn {
    const char* name;
    bool hidden;
    bool right;
    const char* first;
    const char* second;
};

struct TurnAround : HeroTest, ::testing::WithParamInterface<Turn> {};

// The hero starts facing right, and in each case it ends facing left. The argument picks the pair
// of animations, not the final side: asking for the side it already faces plays the back variants
// and still mirrors it.
TEST_P(TurnAround, PlaysTheVariantAndAlwaysMirrorsTheHero) {
    ASSERT_NE(Ready(), nullptr);
    if (GetParam().hidden) {
        hero->QuickHidePellix(true);
        seconds(0.2f);
        ASSERT_TRUE(hero->IsHide());
    }
    // Recorded after any quick hide, so the first two entries are the two halves of the turn.
    auto& starts = RecordStarts();
    int completed = 0;
    hero->TurnAround(GetParam().right, [&] { ++completed; });
    EXPECT_TRUE(hero->locked);
    EXPECT_FALSE(hero->motionOn());
    seconds(0.3f);
    EXPECT_FALSE(hero->lookAtTheRight);  // mirrored half way, between the two animations
    EXPECT_EQ(child("graphics")->transform()->localScale().x, -1);
    seconds(0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(hero->locked);
    // At least two, because the rolling animation may start again after the turn.
    ASSERT_GE(starts.size(), 2u);
    EXPECT_EQ(starts[0], GetParam().first);
    EXPECT_EQ(starts[1], GetParam().second);
    EXPECT_EQ(hero->IsHide(), GetParam().hidden);
    // A hidden hero stays hidden and at rest after its turn, while one that is out rolls on.
    EXPECT_EQ(hero->motionOn(), !GetParam().hidden);
    if (!GetParam().hidden) { EXPECT_EQ(playing(), "PellixAnim_Moving"); }
}

INSTANTIATE_TEST_SUITE_P(
    Hero, TurnAround,
    ::testing::Values(Turn{"ToTheOtherSide", false, false, "PellixAnim_TurnAround_Front", "PellixAnim_TurnAroundEnd_Front"},
                      Turn{"ToTheSideItFaces", false, true, "PellixAnim_TurnAroundEnd_Back", "PellixAnim_TurnAround_Back"},
                      Turn{"Hidden", true, false, "PellixAnim_HideTurnAround", "PellixAnim_HideTurnAroundEnd"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(HeroTest, ALockedHeroRefusesATurnAndOnlyCallsBack) {
    ASSERT_NE(Ready(), nullptr);
    // Starts a hide, which holds the lock while the turn is requested.
    hero->HidePellix(true, nullptr, true);
    int completed = 0;
    hero->TurnAround(false, [&] { ++completed; });
    // The callback runs at once, so a caller that waits for it isn't left hanging. It does not
    // tell whether a turn took place.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(hero->lookAtTheRight);
    EXPECT_EQ(playing(), "PellixAnim_Hide");
}

TEST_F(HeroTest, StoppingKeepsAFallingHerosVerticalSpeed) {
    ASSERT_NE(Drop(), nullptr);
    hero->transform()->setPosition({0, 8, 0});
    frames(20);
    const float vy = wheel()->velocity().y;
    ASSERT_LT(vy, -3);
    // Stopping clears the sideways speed and the spin but must leave the fall alone, or a hero
    // stopped in the air would lose its speed.
    hero->TurnMotion(false);
    EXPECT_FLOAT_EQ(wheel()->velocity().y, vy);
    EXPECT_EQ(wheel()->velocity().x, 0);
    EXPECT_EQ(wheel()->angularVelocity(), 0);
    frames(1);
    EXPECT_LT(wheel()->velocity().y, vy);  // still falling
    EXPECT_EQ(wheel()->angularVelocity(), 0);
}

TEST_F(HeroTest, AHeroPlacedHiddenHidesTenTimesFasterWithoutSound) {
    ASSERT_NE(Drop(), nullptr);
    // Must be set between Drop() and Configure(), which reads it to start the quick hide.
    hero->isHidden = true;
    Configure();
    EXPECT_FLOAT_EQ(rig()->timeScale, 10);
    frames(4);  // 0.4 s of hiding at ten times the speed
    EXPECT_TRUE(hero->IsHide());
    EXPECT_FALSE(hero->locked);
    // The rig must return to normal speed once hidden, or later animations would also run ten
    // times too fast.
    EXPECT_FLOAT_EQ(rig()->timeScale, 1);
    EXPECT_EQ(hero->transform()->localScale().x, 1);
    EXPECT_THAT(Sounds(), ::testing::Not(::testing::Contains(::testing::StartsWith("pellix_hideshell"))));
}

TEST_F(HeroTest, RunningTweensTheSpeedOverOneSecond) {
    ASSERT_NE(Ready(), nullptr);
    hero->SetRun(true);
    seconds(0.5f);
    // Half way from 100 to 200.
    EXPECT_NEAR(hero->speed, 150, 5);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(hero->speed, 200);
    EXPECT_NEAR(wheel()->angularVelocity(), -200, 40);  // rolling: the ground takes its share
}

TEST_F(HeroTest, DevicesPushOnlyTheWheel) {
    ASSERT_NE(Ready(), nullptr);
    hero->SetVelocity({0, 6}, 500);
    EXPECT_FLOAT_EQ(wheel()->velocity().y, 6);
    // Code that pushes the hero through GetRigidbody2D() gets the wheel, not the body.
    EXPECT_EQ(hero->GetRigidbody2D(), wheel());
    seconds(0.3f);
    EXPECT_GT(body()->position().y, 0.5f);  // the joint carries the body along
}

TEST_F(HeroTest, TheHeroStoppedByAFailIsKinematicWithoutCollisions) {
    ASSERT_NE(Ready(), nullptr);
    engine::LogCapture log;
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixSpider);
    EXPECT_TRUE(log.contains("OnPellixFailStart:pellixSpider"));
    EXPECT_FALSE(hero->motionOn());
    // Both bodies must be switched, because they are joined and either one left to physics could
    // pull at the other.
    EXPECT_TRUE(body()->isKinematic());
    EXPECT_TRUE(wheel()->isKinematic());
    EXPECT_FALSE(hero->gameObject()->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(wheel()->gameObject()->GetComponent<engine::Collider2D>()->enabled());
    // A show that was under way does not start the failed hero again.
    hero->HidePellix(false, nullptr, true);
    // A show normally switches motion on when it ends, within 0.6 s, so 1.5 s gives it ample time
    // to do so wrongly.
    seconds(1.5f);
    EXPECT_FALSE(hero->motionOn());
}

TEST_F(HeroTest, ATurnUnderWayWhenAFailStartsDoesNotRestartTheHero) {
    ASSERT_NE(Ready(), nullptr);
    hero->TurnAround(false, nullptr);
    // Puts the fail inside the first half of the turn, with the mirroring and the completion still
    // to come. Neither may switch motion on or replace the fail's animation.
    frames(2);
    level.hub.onPellixFailStart().invoke(PellixFailType::pellixCharred);
    seconds(1);
    EXPECT_FALSE(hero->motionOn());
    EXPECT_EQ(playing(), "CharredPellix");
}

// ---- the hero detector ----------------------------------------------------------------------------

struct DetectorTest : HeroTest {
    // Builds a trigger the hero can roll through, 0.6 wide and reaching from -0.5 to 1.5 in
    // height. Reports go to events, true for an entry and false for an exit. The game object holds
    // the returned detector.
    PellixDetector* MakeZone(float x) {
        engine::GameObject* g = engine::GameObject::Create("zone");
        g->transform()->setPosition({x, 0.5f, 0});
        g->AddComponent<engine::BoxCollider2D>()->setSize({0.6f, 2});
        g->GetComponent<engine::BoxCollider2D>()->setIsTrigger(true);
        auto* d = g->AddComponent<PellixDetector>();
        d->OnPellixEvent().add([this](bool in) { events.push_back(in); });
        return d;
    }
    std::vector<bool> events;
};

TEST_F(DetectorTest, ReportsTheHeroOnceWhenItEntersAndOnceWhenItLeaves) {
    ASSERT_NE(Ready(), nullptr);
    PellixDetector* zone = MakeZone(0.8f);
    int enters = 0, exits = 0;
    zone->onPellixEnter.AddListener([&] { ++enters; });
    zone->onPellixExit.AddListener([&] { ++exits; });
    // The zone spans 0.5 to 1.1, and in 4 s the hero rolls about 2.4 units, so it passes right
    // through.
    seconds(4);  // the wheel and touch area pass too; only the hero's own collider counts
    EXPECT_THAT(events, ElementsAre(true, false));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(DetectorTest, SwitchedOnWithTheHeroInsideItReportsOneEntryAtTheNextStep) {
    ASSERT_NE(Drop(), nullptr);
    hero->isHidden = true;  // stays where it is
    Configure();
    PellixDetector* zone = MakeZone(0);
    zone->TurnOff();
    frames(5);
    EXPECT_TRUE(events.empty());
    // The hero was inside before the switch, so no fresh entry will come. The detector has to find
    // the overlap itself, and it does so at the next step rather than inside TurnOn().
    zone->TurnOn();
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_THAT(events, ElementsAre(true));
    frames(10);
    EXPECT_THAT(events, ElementsAre(true));
}

TEST_F(DetectorTest, AnEntryAfterSwitchingOnIsReportedOnce) {
    ASSERT_NE(Ready(), nullptr);
    PellixDetector* zone = MakeZone(1.2f);
    zone->TurnOff();
    zone->TurnOn();  // armed while the hero is still outside
    // The hero covers about 0.9 units, enough to reach the zone's near edge at 0.9 but not to
    // leave it, so no exit is expected. Being armed must not add a second report to the ordinary
    // entry.
    seconds(1.5f);
    EXPECT_THAT(events, ElementsAre(true));
}

}  // namespace
