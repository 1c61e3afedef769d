// The drag controls and value movers as level data writes them: every field by name, and a wheel
// whose value events drive movers through wired calls.
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "DragFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "game/level/devices/DraggedPhysObject.h"
#include "game/level/devices/DraggedSlider.h"
#include "game/level/devices/MoveByNormalizedValuePhys.h"
#include "game/level/devices/MoveByValuePhys.h"
#include "game/level/devices/RotateByDrag.h"
#include "game/level/devices/RotateByValue.h"
#include "game/level/devices/ScaleByValue.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;

namespace {

// Builds first and activates second, so the whole tree already exists when activation begins. The
// scene comes from Engine::current(), so an engine must be alive, which the fixture's member sees
// to.
GameObject* build(const char* json) {
    GameObject* root = SceneLoader::buildObject(Json::parse(json), Engine::current().activeScene(), nullptr, "test");
    SceneLoader::activate(root);
    return root;
}

using DragSceneDataTest = DragTest;

// The log is captured before the build so that loading errors are counted. Fields with no
// comparison of their own below, such as controlVector and the empty event lists, are covered by
// that error count alone.
TEST_F(DragSceneDataTest, EveryFieldReadsFromData) {
    LogCapture log;
    // A ref names an id, while the lookups below go by path of names; the two are spelled alike
    // here. The same ref to "body" fills a GameObject field in the slider and a Rigidbody2D field
    // in the drag control, so the type of the field decides what the ref yields.
    GameObject* root = build(R"({"name": "level", "children": [
      {"name": "a", "id": "a"}, {"name": "b", "id": "b"},
      {"name": "body", "id": "body", "components": [{"type": "Rigidbody2D"}]},
      {"name": "slider", "id": "slider", "components": [{"type": "DraggedSlider", "update": true,
         "startPos": {"ref": "a"}, "endPos": {"ref": "b"}, "handle": {"ref": "body"}, "returnToStart": true,
         "snapToNearEnd": true, "value": 0.5, "INormalizedValueObjects": [{"ref": "body"}], "noUpdateSpeed": 3}]},
      {"name": "drag", "components": [{"type": "DraggedPhysObject", "rb": {"ref": "body"}, "touchLayer": 3,
         "drag": true, "maxDistancePerFrame": 0.2, "dragOffset": [1, 2], "point1": {"ref": "a"},
         "point2": {"ref": "b"}, "limited": true, "onClick": [], "onRelease": [], "mainFingerID": 4}]},
      {"name": "wheel", "components": [{"type": "RotateByDrag", "rotator": {"ref": "a"}, "touchLayer": 2,
         "drag": false, "controlVector": [1, 0], "valueVector": [0, 1], "rotateAngle": 1, "valueAngle": 2,
         "onClick": [], "onRelease": [], "onValueUp": [], "onValueDown": []}]},
      {"name": "norm", "components": [{"type": "MoveByNormalizedValuePhys", "moved": {"ref": "body"},
         "point1": {"ref": "a"}, "point2": {"ref": "b"}}]},
      {"name": "push", "components": [{"type": "MoveByValuePhys", "moved": {"ref": "body"}, "valueScale": 2,
         "point1": {"ref": "a"}, "point2": {"ref": "b"}, "locked": true, "limited": true}]},
      {"name": "turn", "components": [{"type": "RotateByValue", "rotator": {"ref": "a"}, "value": 3,
         "valueScale": 4, "useLimits": true, "min": -10, "max": 20, "infinity": true, "useFixedUpdate": true,
         "unscaledTime": true}]},
      {"name": "scale", "components": [{"type": "ScaleByValue", "scaledObject": {"ref": "b"},
         "min": [1, 1, 1], "max": [2, 2, 2], "value": [0.1, 0, 0], "useLimits": true, "turnedOff": true,
         "onMax": [], "onMin": []}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.errorCount(), 0);
    auto get = [&](const char* child) { return FindGameObject(std::string("level/") + child); };
    GameObject* a = get("a");
    GameObject* b = get("b");
    GameObject* bodyObject = get("body");

    // No frame is run before these checks, so the values are still those from data. A step would
    // have the updating slider work out its value anew: a and b are given no positions, so the
    // groove has no length and 0.5 would turn into 0.
    auto* s = get("slider")->GetComponent<DraggedSlider>();
    EXPECT_TRUE(s->update && s->returnToStart && s->snapToNearEnd);
    EXPECT_EQ(s->startPos.get(), a);
    EXPECT_EQ(s->endPos.get(), b);
    EXPECT_EQ(s->handle.get(), bodyObject);
    EXPECT_EQ(s->value, 0.5f);
    EXPECT_EQ(s->noUpdateSpeed, 3);
    ASSERT_EQ(s->INormalizedValueObjects.size(), 1u);

    auto* d = get("drag")->GetComponent<DraggedPhysObject>();
    // The ref named the object, but the field holds the body component found on it.
    EXPECT_EQ(d->rb.get(), bodyObject->GetComponent<Rigidbody2D>());
    EXPECT_EQ(d->TouchLayer(), 3);
    EXPECT_TRUE(d->drag && d->limited);
    // 0.2 has no exact binary form, so this equality needs the loader to arrive at the same float
    // as the literal.
    EXPECT_EQ(d->maxDistancePerFrame, 0.2f);
    EXPECT_EQ(d->dragOffset, (Vec2{1, 2}));
    EXPECT_EQ(d->point2.get(), b);
    EXPECT_EQ(d->mainFingerID, 4);

    auto* w = get("wheel")->GetComponent<RotateByDrag>();
    EXPECT_EQ(w->rotator.get(), a);
    EXPECT_EQ(w->TouchLayer(), 2);
    EXPECT_EQ(w->valueVector, (Vec2{0, 1}));
    EXPECT_EQ(w->rotateAngle, 1);
    EXPECT_EQ(w->valueAngle, 2);

    auto* n = get("norm")->GetComponent<MoveByNormalizedValuePhys>();
    EXPECT_EQ(n->point1.get(), a);
    auto* p = get("push")->GetComponent<MoveByValuePhys>();
    EXPECT_EQ(p->valueScale, 2);
    EXPECT_TRUE(p->locked && p->limited);

    auto* t = get("turn")->GetComponent<RotateByValue>();
    EXPECT_EQ(t->value, 3);
    EXPECT_EQ(t->valueScale, 4);
    EXPECT_EQ(t->min, -10);
    EXPECT_EQ(t->max, 20);
    EXPECT_TRUE(t->useLimits && t->infinity && t->useFixedUpdate && t->unscaledTime);

    auto* sc = get("scale")->GetComponent<ScaleByValue>();
    EXPECT_EQ(sc->scaledObject.get(), b);
    EXPECT_EQ(sc->max, (Vec3{2, 2, 2}));
    EXPECT_EQ(sc->value, (Vec3{0.1f, 0, 0}));
    EXPECT_TRUE(sc->useLimits && sc->turnedOff);
}

// A crank: its value events push a block along a rail and turn a gear, wired in data with the
// event's own angle; a wired TurnOn readies a pump.
TEST_F(DragSceneDataTest, AWheelsValueEventsDriveMoversThroughWiredCalls) {
    LogCapture log;
    // The block and the gear refer to themselves, so a ref may point at the object that carries
    // it. Calls marked dynamic receive the event's angle, while TurnOn is wired without an
    // argument. Zero gravity keeps the block on its rail between pushes, and both negative scales
    // turn the negative angles of a counter-clockwise turn into positive movement.
    build(R"({"name": "level", "children": [
      {"name": "p1", "id": "p1", "position": [0, -1, 0]}, {"name": "p2", "id": "p2", "position": [0, 1, 0]},
      {"name": "block", "id": "block", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
         {"type": "MoveByValuePhys", "moved": {"ref": "block"}, "valueScale": -0.01,
          "point1": {"ref": "p1"}, "point2": {"ref": "p2"}}]},
      {"name": "gear", "id": "gear", "components": [{"type": "RotateByValue", "rotator": {"ref": "gear"}, "valueScale": -1}]},
      {"name": "pump", "id": "pump", "components": [{"type": "ScaleByValue", "turnedOff": true}]},
      {"name": "crank", "id": "crank", "components": [{"type": "RotateByDrag", "rotator": {"ref": "crank"},
         "onClick": [{"target": {"ref": "pump"}, "component": "ScaleByValue", "method": "TurnOn"}],
         "onValueUp": [
           {"target": {"ref": "block"}, "component": "MoveByValuePhys", "method": "SetValue", "dynamic": true},
           {"target": {"ref": "gear"}, "component": "RotateByValue", "method": "SetValue", "dynamic": true}],
         "onValueDown": []}]}]})");
    EXPECT_EQ(log.errorCount(), 0);
    auto* crank = FindGameObject("level/crank")->GetComponent<RotateByDrag>();
    GameObject* block = FindGameObject("level/block");
    GameObject* gear = FindGameObject("level/gear");
    // Gives the new components the frame they need to start before the finger arrives.
    step(1);

    // The touch is seen with the next frame, so the step must come before OnClick. The scene has
    // no touch controller, hence the direct call. The finger starts at 0 degrees, straight to the
    // right of the crank.
    Down(0, {2, 0});
    step(1);
    crank->OnClick(0);
    // The wired call has run by the time OnClick returns; no step is needed in between.
    EXPECT_FALSE(FindGameObject("level/pump")->GetComponent<ScaleByValue>()->turnedOff);
    // Ten moves of 9 degrees make 90. Each has its own step, so the wheel sees every small turn
    // instead of one jump at the end.
    for (int i = 1; i <= 10; ++i) {  // a quarter turn counter-clockwise: onValueUp with negative angles
        const float r = 9.0f * float(i) * std::numbers::pi_v<float> / 180;
        Move(0, {2 * std::cos(r), 2 * std::sin(r)});
        step(1);
    }
    // One more step lets the block's body take up the last push before its position is read.
    step(1);
    // The scaled value is a length in world units, not a share of the rail: p1 to p2 is 2 long, so
    // a share of 0.9 would have moved the block by 1.8. The result stays short of p2 at y = 1.
    EXPECT_NEAR(pos(block).y, 0.9f, 1e-3f);  // -90 degrees x -0.01 along p1 -> p2
    // The gear's right axis gives its angle: -90 degrees x -1 is a quarter turn counter-clockwise,
    // the same way as the finger.
    const Vec3 right = gear->transform()->right();
    EXPECT_NEAR(std::atan2(right.y, right.x) * 180 / std::numbers::pi_v<float>, 90, 0.05f);
}

}  // namespace
