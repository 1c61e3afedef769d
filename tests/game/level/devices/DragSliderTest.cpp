// The slider: its value, what it hands on and when, the glide back, and the whole groove worked
// by a finger through the touch controller.
#include <cmath>

#include <gmock/gmock.h>

#include "DragFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "game/level/TouchController.h"
#include "game/level/devices/DraggedPhysObject.h"
#include "game/level/devices/DraggedSlider.h"
#include "game/level/devices/MoveByNormalizedValuePhys.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

namespace devicestest {
// The header declares this for several test files, so the definition must stand in just one of
// them. Nothing is described to the schema: tests set the journal pointer in code.
void ValueProbe::describe(Schema&) {}
ENGINE_REGISTER(ValueProbe)
}  // namespace devicestest

namespace {

// The groove runs from x = 0 to x = 10, so a handle at x on it has the value x / 10. The handle is
// a plain object without a body, and the slider begins idle.
struct SliderTest : DragTest {
    GameObject* start = point("start", {0, 0});
    GameObject* end = point("end", {10, 0});
    GameObject* handle = point("handle", {0, 0});
    DraggedSlider* slider = nullptr;

    SliderTest() {
        slider = GameObject::Create("slider")->AddComponent<DraggedSlider>();
        slider->startPos = start;
        slider->endPos = end;
        slider->handle = handle;
        step(1);  // components start running with the frame after their creation
    }
    // Appends a new probe to the slider's list, so the order of these calls is the order of
    // handing on. All probes write to the one journal, which makes that order visible, while each
    // keeps its own values.
    ValueProbe* receiver(const std::string& name) {
        auto* p = GameObject::Create(name)->AddComponent<ValueProbe>();
        p->journal = &journal;
        slider->INormalizedValueObjects.emplace_back(p->gameObject());
        return p;
    }
    // Writes the transform directly, so the new place counts at once, without a step.
    void placeHandle(Vec2 p) { handle->transform()->setPosition({p.x, p.y, 0}); }
};

// Hundredths are cut off, not rounded: 2.567 / 10 = 0.2567 gives 0.25, and 0.00999 gives 0. The
// handle at (3, 4) is 5 away from the start and reads 0.5; at -3 the distance has no sign and
// reads 0.3.
TEST_F(SliderTest, TheValueIsTheDistanceAlongTheGrooveInWholeHundredthsUnclamped) {
    struct Case {
        Vec2 handle;
        float value;
    } cases[] = {
        {{0, 0}, 0},        {{2.567f, 0}, 0.25f}, {{10.4f, 0}, 1.04f}, {{10, 0}, 1},
        {{5, 0}, 0.5f},     {{3, 4}, 0.5f},        // a distance, not a projection
        {{-3, 0}, 0.3f},    {{0.0999f, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handle.x << "," << c.handle.y);
        placeHandle(c.handle);
        slider->CalcValue();
        EXPECT_FLOAT_EQ(slider->value, c.value);
    }
}

TEST_F(SliderTest, WhileWorkedEveryStepHandsTheValueToEachReceiverInOrder) {
    ValueProbe* a = receiver("a");
    GameObject* plain = GameObject::Create("plain");  // no receiver: skipped, the others still get it
    slider->INormalizedValueObjects.emplace_back(plain);
    ValueProbe* b = receiver("b");
    LogCapture log;

    placeHandle({3, 0});
    // A handle at 3 would read 0.3, so the value still being 0 shows that these steps computed
    // nothing.
    step(2);
    EXPECT_THAT(journal, IsEmpty());  // idle and resting: nothing is computed or handed on
    EXPECT_EQ(slider->value, 0);

    slider->TurnUpdate(true);
    step(1);
    placeHandle({7, 0});
    step(1);
    // Two worked steps with two receivers make four entries; the plain object leaves no gap in the
    // order.
    EXPECT_THAT(journal, ElementsAre("a", "b", "a", "b"));
    EXPECT_THAT(a->values, ElementsAre(FloatNear(0.3f, 1e-6f), FloatNear(0.7f, 1e-6f)));
    EXPECT_EQ(b->values, a->values);
    EXPECT_EQ(log.errorCount(), 1);  // the receiver-less entry, told once
    EXPECT_TRUE(log.containsError("plain"));

    slider->TurnUpdate(false);
    journal.clear();
    step(2);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(handle->transform()->position().x, 7);  // rests where it was left
}

TEST_F(SliderTest, AReceiverDestroyedDuringTheLevelDropsOutOfTheList) {
    ValueProbe* a = receiver("a");
    receiver("b");
    slider->TurnUpdate(true);
    // The probe behind a is gone after this line, so the rest is judged by the journal and the
    // list alone.
    engine.DestroyImmediate(a->gameObject());
    step(1);
    EXPECT_THAT(journal, ElementsAre("b"));
    EXPECT_EQ(slider->INormalizedValueObjects.size(), 1u);
}

TEST_F(SliderTest, IdleWithReturnToStartTheHandleCoversATenthOfTheRemainingWayEachStep) {
    // noUpdateSpeed 5 at 0.02 s a step: 10 % a step.
    slider->returnToStart = true;
    placeHandle({4, 0});
    // The share is taken of what is left, so 4 goes to 3.6, 3.24, 2.916 and so on, nearing the
    // start without landing on it.
    for (int n = 1; n <= 5; ++n) {
        step(1);
        EXPECT_NEAR(handle->transform()->position().x, 4 * std::pow(0.9f, n), 1e-4f) << "step " << n;
    }
}

TEST_F(SliderTest, SnapToNearEndGlidesToTheNearerEndAndKeepsHandingTheValueOn) {
    struct Case {
        float from;
        float towards;
    } cases[] = {{6, 10}, {4, 0}, {5, 0} /* a tie stays with the start */};
    slider->returnToStart = true;
    slider->snapToNearEnd = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        ValueProbe* r = receiver("r");
        placeHandle({c.from, 0});
        step(1);
        const float x = handle->transform()->position().x;
        EXPECT_NEAR(x, c.from + (c.towards - c.from) * 0.1f, 1e-4f);
        step(80);
        // After 81 steps in all, 0.9^81 of the way is left. For the longest way, 5, that is about
        // 0.00098, just inside the tolerance, so fewer steps would fail here.
        EXPECT_NEAR(handle->transform()->position().x, c.towards, 1e-3f);
        ASSERT_EQ(r->values.size(), 81u);
        // The value is taken after the glide of the same step: from 6 the handle moves to 6.4 and
        // 0.64 is handed on, not 0.6.
        EXPECT_NEAR(r->values.front(), std::trunc(x * 10 + 1e-4f) / 100, 1e-6f);
        // The handle stops a hair short of 10, and cutting to hundredths then gives 0.99, so the
        // tolerance must allow a full hundredth.
        EXPECT_NEAR(r->values.back(), c.towards / 10, 0.011f);
        slider->INormalizedValueObjects.clear();
    }
}

TEST_F(SliderTest, AGrooveOfNoLengthReadsZeroWithAnErrorToldOnce) {
    LogCapture log;
    // Both ends now coincide, so dividing the handle's distance of 2 by the length would have no
    // finite result; 0 is handed on instead, in each step.
    end->transform()->setPosition({0, 0, 0});
    ValueProbe* r = receiver("r");
    slider->TurnUpdate(true);
    placeHandle({2, 0});
    step(3);
    EXPECT_THAT(r->values, ElementsAre(0, 0, 0));
    EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(SliderTest, WithoutItsPointsTheSliderHandsNothingOn) {
    ValueProbe* r = receiver("r");
    slider->TurnUpdate(true);
    // Unlike a groove of no length, a missing end yields no value at all, not even 0.
    engine.DestroyImmediate(end);
    step(2);
    EXPECT_THAT(r->values, IsEmpty());
}

// The groove as a level builds it: a dragged handle whose touch and release switch the slider,
// and a gate body that follows the value.
TEST_F(SliderTest, AFingerDraggingTheHandleMovesTheReceiverAlongItsOwnPoints) {
    constexpr int kTapLayer = 8;
    // The fixture's handle has no body to drag, so one with a body replaces it. No step runs until
    // the slider points to the new one.
    engine.DestroyImmediate(handle);
    GameObject* h = body("handle", {0, 0}, false);
    h->setLayer(kTapLayer);
    auto* dragged = h->AddComponent<DraggedPhysObject>();
    dragged->rb = h->GetComponent<Rigidbody2D>();
    // At 1 unit a step the 5 units take five of the ten steps below.
    dragged->maxDistancePerFrame = 1;
    // The calls are stored by component and method name with a fixed argument: touching passes
    // true, letting go passes false.
    dragged->onClick.addPersistent(slider->gameObject(), "DraggedSlider", "TurnUpdate", true);
    dragged->onRelease.addPersistent(slider->gameObject(), "DraggedSlider", "TurnUpdate", false);
    slider->handle = h;
    slider->returnToStart = true;

    GameObject* gate = body("gate", {0, 3}, false);
    gate->GetComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    auto* follower = gate->AddComponent<MoveByNormalizedValuePhys>();
    follower->moved = gate->GetComponent<Rigidbody2D>();
    follower->point1 = point("gate1", {0, 3});
    follower->point2 = point("gate2", {0, 5});
    slider->INormalizedValueObjects.emplace_back(gate);

    auto* touch = GameObject::Create("touch")->AddComponent<TouchController>();
    touch->layerMask = LayerMask(1u << kTapLayer);

    // The finger lands 0.05 off centre, within the circle's radius of 0.2. That offset is kept, so
    // a finger at 5.05 brings the handle to 5. Here the controller finds the handle by its layer
    // and makes the click and release calls.
    Down(0, {0.05f, 0});
    step(1);
    EXPECT_TRUE(dragged->drag);
    EXPECT_TRUE(slider->update);
    Move(0, {5.05f, 0});
    step(10);
    EXPECT_NEAR(pos(h).x, 5, 1e-3f);
    EXPECT_NEAR(slider->value, 0.5f, 0.011f);
    // Half of the way from y = 3 to y = 5.
    EXPECT_NEAR(pos(gate).y, 4, 1e-3f);

    Up(0, {5.05f, 0});
    step(1);
    EXPECT_FALSE(dragged->drag);
    EXPECT_FALSE(slider->update);
    step(120);  // let go, it glides home and the gate with it
    EXPECT_NEAR(pos(h).x, 0, 0.01f);
    EXPECT_NEAR(pos(gate).y, 3, 0.01f);
}

}  // namespace
