#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TouchFixtures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ClickedObject.h"

using namespace touchtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace touchtest {
void TouchProbe::describe(engine::Schema&) {}
ENGINE_REGISTER(TouchProbe)
}  // namespace touchtest

namespace {

struct RoutingCase {
    const char* name;
    int layerA, layerB;  // touch layers of A and B, one over the other at the origin
    bool useTouchLayer;
    float radius;
    float fingerX;  // the finger comes down at (fingerX, 0)
    std::vector<std::string> taps;
};

using TouchRoutingTest = TouchTest;

TEST_F(TouchRoutingTest, ATapReachesWhatIsWithinTheRadiusOnTheHighestTouchLayer) {
    const RoutingCase cases[] = {
        {"the higher layer only", 2, 5, true, 0.1f, 0, {"B click 1"}},
        {"both, in collider order, without touch layers", 2, 5, false, 0.1f, 0, {"A click 1", "B click 1"}},
        {"both on the same highest layer", 5, 5, true, 0.1f, 0, {"A click 1", "B click 1"}},
        {"lower layer first in collider order", 5, 2, true, 0.1f, 0, {"A click 1"}},
        {"a finger 0.15 beyond the edges, radius 0.1", 2, 5, true, 0.1f, 0.35f, {}},
        {"a finger 0.15 beyond the edges, radius 0.2", 2, 5, true, 0.2f, 0.35f, {"B click 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TouchProbe* a = Probe("A", 0, 0, c.layerA);
        TouchProbe* b = Probe("B", 0, 0, c.layerB);
        // On the highest touch layer but on a physics layer that taps do not reach.
        TouchProbe* hidden = Probe("Hidden", 0, 0, 9, kOtherLayer);
        touch->layerMask = engine::LayerMask(1u << kTapLayer);
        touch->useTouchLayer = c.useTouchLayer;
        touch->radius = c.radius;
        journal.clear();
        Down(1, c.fingerX, 0);
        EXPECT_EQ(journal, c.taps);
        journal.clear();
        Up(1, 3, 3);
        std::vector<std::string> releases;
        for (const auto& t : c.taps) releases.push_back(t.substr(0, t.find(' ')) + " release 1");
        EXPECT_EQ(journal, releases);  // the same objects, wherever the finger lifted
        EXPECT_THAT(touch->fingerObjects, IsEmpty());
        for (auto* p : {a, b, hidden}) engine.DestroyImmediate(p->gameObject());
    }
}

TEST_F(TouchRoutingTest, AnObjectFoundThroughTwoCollidersIsTappedTwice) {
    TouchProbe* a = Probe("A", 0, 0);
    engine::GameObject* part = Tappable("part", 0, 0);
    part->transform()->SetParent(a->transform());
    Tap(2, 0, 0);
    EXPECT_THAT(journal, ElementsAre("A click 2", "A click 2", "A release 2", "A release 2"));
}

TEST_F(TouchRoutingTest, FingersAreReleasedByTheirOwnRecords) {
    Probe("A", 0, 0);
    Probe("D", 3, 0);
    Down(1, 0, 0);
    Down(2, 3, 0);
    Up(1, 3, 0);
    Up(2, 0, 0);
    EXPECT_THAT(journal, ElementsAre("A click 1", "D click 2", "A release 1", "D release 2"));
    journal.clear();
    touch->SetRelease(7);  // a release with no recorded touch-down
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TouchRoutingTest, ACancelledTouchKeepsItsRecordForTheNextReleaseOfItsFinger) {
    Probe("A", 0, 0);
    Probe("D", 3, 0);
    Down(1, 0, 0);
    engine::Input::InjectTouchCancel(1);
    Frames(1);
    ASSERT_EQ(touch->fingerObjects.size(), 1u);
    Tap(1, 3, 0);
    EXPECT_THAT(journal, ElementsAre("A click 1", "D click 1", "A release 1"));
    ASSERT_EQ(touch->fingerObjects.size(), 1u);  // D's record waits for the next release of finger 1
    EXPECT_EQ(touch->fingerObjects[0].fingerID, 1);
}

TEST_F(TouchRoutingTest, RecordsLeftByCancelledTouchesAreBounded) {
    for (size_t i = 0; i < TouchController::kMaxFingerObjects + 5; ++i) {
        Down(4, 0, 0);
        engine::Input::InjectTouchCancel(4);
        Frames(1);
    }
    EXPECT_EQ(touch->fingerObjects.size(), TouchController::kMaxFingerObjects);
}

TEST_F(TouchRoutingTest, AnObjectDestroyedBeforeTheFingerLiftsIsSkipped) {
    TouchProbe* a = Probe("A", 0, 0);
    Probe("B", 0, 0);
    Down(1, 0, 0);
    engine::Destroy(a->gameObject());
    Frames(1);
    Up(1, 0, 0);
    EXPECT_THAT(journal, ElementsAre("A click 1", "B click 1", "B release 1"));
}

TEST_F(TouchRoutingTest, AfterAFailStartsOnlyObjectsTappableAfterAFailAreFound) {
    Probe("Hero", 0, 0);
    auto* afterFail = Tappable("Lever", 0, 0)->AddComponent<ClickedObjectAfterFail>();
    afterFail->onPush.AddListener([this] { journal.push_back("Lever push"); });
    Tap(1, 0, 0);
    EXPECT_THAT(journal, ElementsAre("Hero click 1", "Lever push", "Hero release 1"));
    Frames(10);  // past the lever's cool-down
    journal.clear();
    level.hub.onPellixFailStart()(PellixFailType::pellixFalls);
    EXPECT_TRUE(touch->afterFailMode);
    Tap(1, 0, 0);
    EXPECT_THAT(journal, ElementsAre("Lever push"));
}

TEST_F(TouchRoutingTest, APausedControllerReadsNoTouchUntilResumed) {
    Probe("A", 0, 0);
    touch->OnPause(true);
    touch->OnPause(true);
    Tap(1, 0, 0);
    EXPECT_THAT(journal, IsEmpty());
    touch->OnPause(false);
    Tap(1, 0, 0);
    EXPECT_THAT(journal, ElementsAre("A click 1", "A release 1"));
}

TEST_F(TouchRoutingTest, TapsOverTheUiNeverReachTheWorld) {
    Probe("A", -2, 0);  // under the panel
    Probe("D", 2, 0);
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->UpdateRootGeometry();
    auto* panel = engine::GameObject::Create("Panel", canvas->transform())->AddComponent<engine::RectTransform>();
    panel->setAnchorMin({0, 0});
    panel->setAnchorMax({0.5f, 1});
    panel->setSizeDelta({0, 0});
    panel->gameObject()->AddComponent<engine::Image>()->color = engine::Color::clear();
    Frames(1);
    Tap(1, -2, 0);
    EXPECT_THAT(journal, IsEmpty());
    Tap(1, 2, 0);
    EXPECT_THAT(journal, ElementsAre("D click 1", "D release 1"));
}

TEST_F(TouchRoutingTest, TheInputPositionOfAFinger) {
    engine::Input::InjectTouchDown(3, {100, 200});
    Frames(1);
    EXPECT_EQ(TouchController::GetInputPos(3), engine::Vec3(100, 200, 0));
    EXPECT_EQ(TouchController::GetInputPos(5), engine::Vec3(0, 0, 0));
    const engine::Vec2 mouse = engine::Input::mousePosition();
    EXPECT_EQ(TouchController::GetInputPos(-1), engine::Vec3(mouse.x, mouse.y, 0));
}

}  // namespace
