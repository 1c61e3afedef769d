#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TouchFixtures.h"
#include "engine/core/Time.h"
#include "game/level/ClickedObject.h"

using namespace touchtest;
using ::testing::ElementsAre;

namespace {

class TouchClickedObjectTest : public TouchTest {
protected:
    ClickedObject* Button(float x = 0, float y = 0) {
        auto* c = Tappable("Button", x, y)->AddComponent<ClickedObject>();
        c->onPush.AddListener([this] { journal.push_back("push"); });
        c->onRelease.AddListener([this] { journal.push_back("release"); });
        return c;
    }
    /// Game seconds as whole frames.
    void Seconds(float s) { Frames(int(s / kFrame)); }
};

TEST_F(TouchClickedObjectTest, ASecondTapWithinTheCooldownOfGameTimeIsIgnored) {
    ClickedObject* c = Button();
    c->OnClick(0);
    Seconds(0.25f);
    c->OnClick(0);
    EXPECT_THAT(journal, ElementsAre("push"));
    Seconds(0.3125f);  // 0.5625 s after the first tap
    c->OnClick(0);
    EXPECT_THAT(journal, ElementsAre("push", "push"));
}

TEST_F(TouchClickedObjectTest, TheCooldownDoesNotRunOutWhileGameTimeIsStopped) {
    ClickedObject* c = Button();
    c->OnClick(0);
    engine::Time::setTimeScale(0);
    Seconds(2);
    c->OnClick(0);
    EXPECT_TRUE(c->cooldown);
    engine::Time::setTimeScale(1);
    Seconds(0.5625f);
    c->OnClick(0);
    EXPECT_THAT(journal, ElementsAre("push", "push"));
}

TEST_F(TouchClickedObjectTest, AReleaseRestartsTheWholeCooldown) {
    ClickedObject* c = Button();
    c->OnClick(0);
    Seconds(0.25f);
    c->OnRelease(0);
    Seconds(0.375f);  // the tap's cool-down is over, the release's is not
    c->OnClick(0);
    Seconds(0.1875f);
    c->OnClick(0);
    EXPECT_THAT(journal, ElementsAre("push", "release", "push"));
}

TEST_F(TouchClickedObjectTest, TurnedOffItIgnoresTapsButStillReleasesAFingerThatTappedIt) {
    ClickedObject* c = Button();
    Down(1, 0, 0);
    c->TurnOff();
    Up(1, 0, 0);
    Seconds(1);
    Tap(2, 0, 0);
    EXPECT_THAT(journal, ElementsAre("push", "release", "release"));
    c->TurnOn();
    Seconds(1);
    Tap(3, 0, 0);
    EXPECT_THAT(journal, ElementsAre("push", "release", "release", "push", "release"));
}

TEST_F(TouchClickedObjectTest, TheAfterFailRelayHasTheSameCooldown) {
    auto* c = Tappable("Lever", 0, 0)->AddComponent<ClickedObjectAfterFail>();
    c->onPush.AddListener([this] { journal.push_back("push"); });
    c->onRelease.AddListener([this] { journal.push_back("release"); });
    c->OnClick(0);
    c->OnRelease(0);
    c->OnClick(0);
    Seconds(0.5625f);
    c->OnClick(0);
    EXPECT_THAT(journal, ElementsAre("push", "release", "push"));
}

}  // namespace
