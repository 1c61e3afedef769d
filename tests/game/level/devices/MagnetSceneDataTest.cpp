// Magnets, teleports and the gravity switch as level data writes them, and the magnet behind the
// real body sensor.
#include "MagnetFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "game/level/devices/ExternalControlledDetector.h"
#include "game/level/devices/ExternalControlledMagnet.h"
#include "game/level/devices/GravityButton.h"
#include "game/level/devices/GravityObject.h"
#include "game/level/devices/ItemPhysicsObject.h"
#include "game/level/devices/ItemTeleported.h"
#include "game/level/devices/MagnetListPhysObjects.h"
#include "game/level/devices/SwapTeleport.h"

using namespace engine;
using namespace magnettest;
using namespace PellixScripts;

namespace {

struct MagnetSceneDataTest : MagnetTestBase {};

// Builds one level that sets the fields of each device from JSON, then reads them back from the
// components. The log capture is made before the build, so the check for zero errors covers both
// building and activation.
TEST_F(MagnetSceneDataTest, EveryFieldReadsFromData) {
    LogCapture log;
    // A ref names an object by id, and the type of the field decides what it yields. The ref
    // "point" gives the object itself for magnetPoint, while "box" gives that object's Rigidbody2D
    // for rb. An object may also refer to itself, as the box and the teleport do here.
    GameObject* root = SceneLoader::buildObject(Json::parse(R"({"name": "level", "children": [
      {"name": "point", "id": "point"},
      {"name": "box", "id": "box", "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"},
        {"type": "ItemTeleported", "rb": {"ref": "box"}},
        {"type": "GravityObject", "rb": {"ref": "box"}, "gravityValue": 2, "antigravityValue": -0.5,
         "setXToZeroOnAntigravity": true, "gravityMode": "antigravity", "lockGravity": true,
         "onAntigravity": [], "onNormalGravity": [], "onGgravityChanged": []}]},
      {"name": "magnet", "components": [{"type": "ExternalControlledMagnet", "turnedOff": true,
         "magnetPoint": {"ref": "point"}, "update": false, "fixedUpdate": false, "lockTarget": true,
         "magnetSmoothSpeed": 4, "onLockTarget": []}],
       "children": [{"name": "sensor", "components": [{"type": "ExternalControlledDetector"}]}]},
      {"name": "list", "components": [{"type": "MagnetListPhysObjects", "turnedOff": true,
         "magnetPoint": {"ref": "point"}, "forceScale": 3, "useTriggerZone": true,
         "magnetObjects": [{"rb": {"ref": "box"}, "active": false, "forceScale": 0.5, "detected": true}, {}]}]},
      {"name": "teleport", "id": "teleport", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "SwapTeleport", "pairTeleports": [{"ref": "teleport"}], "effectRoot": {"ref": "point"},
         "effectAlpha": {"ref": "point"}, "trigger": {"ref": "teleport"}, "spawnPoint": {"ref": "point"},
         "busy": true, "objOnPosition": true, "OnTeleporting": []}]},
      {"name": "button", "components": [{"type": "GravityButton", "goldenBlocks": {"ref": "point"},
         "arrowIcon": {"ref": "point"}, "darker": {"ref": "point"}, "scaleTime": 0.2, "rotateTime": 0.5,
         "pushed": true, "locked": true, "antigravityOn": true,
         "onAntigravity": [], "onNormalGravity": [], "onGgravityChanged": []}]}]})"),
                                              engine.activeScene(), nullptr, "test");
    // Stops the test here on a failed build, since activation and the lookups below need the tree.
    ASSERT_NE(root, nullptr);
    SceneLoader::activate(root);
    EXPECT_EQ(log.errorCount(), 0);
    // The paths start at the root's name, so get("magnet/sensor") looks up "level/magnet/sensor".
    auto get = [](const char* child) { return FindGameObject(std::string("level/") + child); };
    GameObject* point = get("point");
    GameObject* box = get("box");

    EXPECT_EQ(box->GetComponent<ItemTeleported>()->GetRigidbody2D(), rbOf(box));
    auto* g = box->GetComponent<GravityObject>();
    EXPECT_EQ(g->rb.get(), rbOf(box));
    EXPECT_FLOAT_EQ(g->gravityValue, 2);
    EXPECT_FLOAT_EQ(g->antigravityValue, -0.5f);
    EXPECT_TRUE(g->setXToZeroOnAntigravity && g->lockGravity);
    EXPECT_EQ(g->gravityMode, GravityObject::GravityMode::antigravity);

    auto* m = get("magnet")->GetComponent<ExternalControlledMagnet>();
    EXPECT_TRUE(m->turnedOff && m->lockTarget);
    // Or inside EXPECT_FALSE demands that both are false, just as And inside EXPECT_TRUE demands
    // that both are true.
    EXPECT_FALSE(m->update || m->fixedUpdate);
    EXPECT_EQ(m->magnetPoint.get(), point);
    EXPECT_FLOAT_EQ(m->magnetSmoothSpeed, 4);
    // The data names no detector for the magnet, so this match shows that the magnet found the one
    // on its child by itself. The cast turns the component into the interface pointer that the
    // field holds.
    EXPECT_EQ(m->externalControlledDetector.get(),
              static_cast<IExternalControlledDetector*>(get("magnet/sensor")->GetComponent<ExternalControlledDetector>()));

    auto* l = get("list")->GetComponent<MagnetListPhysObjects>();
    EXPECT_TRUE(l->turnedOff && l->useTriggerZone);
    EXPECT_FLOAT_EQ(l->forceScale, 3);
    // An assertion and not an expectation, because indexing a shorter list below would be
    // undefined behaviour.
    ASSERT_EQ(l->magnetObjects.size(), 2u);
    // The first entry sets its values away from the defaults seen in the empty second one: active
    // is false against true, and forceScale is 0.5 against 1.
    EXPECT_EQ(l->magnetObjects[0].rb.get(), rbOf(box));
    EXPECT_FALSE(l->magnetObjects[0].active);
    EXPECT_FLOAT_EQ(l->magnetObjects[0].forceScale, 0.5f);
    EXPECT_TRUE(l->magnetObjects[0].detected);
    EXPECT_TRUE(l->magnetObjects[1].active);  // the record's defaults
    EXPECT_FLOAT_EQ(l->magnetObjects[1].forceScale, 1);

    auto* t = get("teleport")->GetComponent<SwapTeleport>();
    EXPECT_EQ(t->pairTeleports.size(), 1u);
    EXPECT_EQ(t->trigger.get(), static_cast<Collider2D*>(get("teleport")->GetComponent<BoxCollider2D>()));
    EXPECT_EQ(t->spawnPoint.get(), point);
    EXPECT_EQ(t->effectRoot.get(), point);
    EXPECT_EQ(t->effectAlpha.get(), point);
    EXPECT_TRUE(t->busy && t->objOnPosition);

    auto* b = get("button")->GetComponent<GravityButton>();
    EXPECT_EQ(b->goldenBlocks.get(), point);
    EXPECT_EQ(b->arrowIcon.get(), point);
    EXPECT_EQ(b->darker.get(), point);
    EXPECT_FLOAT_EQ(b->scaleTime, 0.2f);
    EXPECT_FLOAT_EQ(b->rotateTime, 0.5f);
    EXPECT_TRUE(b->pushed && b->locked && b->antigravityOn);
}

// Checks event wiring written in data: one event of the button calls methods on two other objects,
// found by component and method name. The numeric arg reaches one method as an index and the other
// as a gravity scale.
TEST_F(MagnetSceneDataTest, WiredMethodsReachTheDevices) {
    GameObject* root = SceneLoader::buildObject(Json::parse(R"({"name": "level", "children": [
      {"name": "list", "id": "list", "components": [{"type": "MagnetListPhysObjects",
         "magnetObjects": [{}, {}]}]},
      {"name": "box", "id": "box", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "GravityObject", "rb": {"ref": "box"}}]},
      {"name": "button", "components": [{"type": "GravityButton", "onAntigravity": [
         {"target": {"ref": "list"}, "component": "MagnetListPhysObjects", "method": "SwitchActiveMagnetObject", "arg": 1},
         {"target": {"ref": "box"}, "component": "GravityObject", "method": "SetGravityScale", "arg": 0.25}]}]}]})"),
                                              engine.activeScene(), nullptr, "test");
    ASSERT_NE(root, nullptr);
    SceneLoader::activate(root);
    // A single switch raises onAntigravity, which runs both wired calls before the checks below.
    FindGameObject("level/button")->GetComponent<GravityButton>()->SwitchAntigravity();
    auto* l = FindGameObject("level/list")->GetComponent<MagnetListPhysObjects>();
    // Both entries start active by default. With arg 1 just the second is toggled, so the
    // untouched first one proves that the index got through.
    EXPECT_TRUE(l->magnetObjects[0].active);
    EXPECT_FALSE(l->magnetObjects[1].active);
    // The body was given a scale of 0 in the data, so 0.25 can be told apart from its starting
    // value.
    EXPECT_FLOAT_EQ(rbOf(FindGameObject("level/box"))->gravityScale(), 0.25f);
}

// Runs the whole chain with real physics: a falling body enters the trigger, the detector reports
// it, and the magnet pulls and pins it. The trigger is 2 by 2 around the origin, so it reaches up
// to y = 1, and the item starts clear of it at y = 3.
TEST_F(MagnetSceneDataTest, MagnetBehindTheBodySensorCatchesAnItemFallingIntoIt) {
    GameObject* magnetObject = point("magnet", {0, 0});
    GameObject* zone = GameObject::Create("sensor", magnetObject->transform());
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->setSize({2, 2});
    box->setIsTrigger(true);
    zone->AddComponent<ExternalControlledDetector>();
    // The sensor child has to be complete before this line, because the magnet looks for its
    // detector as it is added. The magnet point can still be set afterwards, before the first
    // step.
    auto* magnet = magnetObject->AddComponent<ExternalControlledMagnet>();
    magnet->magnetPoint.reset(point("magnetPoint", {0, 0.5f}));
    hook(magnet->onLockTarget, "lock");

    GameObject* item = body("item", {0, 3}, 1);
    // The body alone is not enough for the detector, which reports controlled objects; this
    // component makes the item one and hands over its Rigidbody2D.
    item->AddComponent<ItemPhysicsObject>()->rb.reset(rbOf(item));
    // 60 steps of 0.02 s give 1.2 s for the fall, the catch and the approach.
    step(60);
    EXPECT_EQ(magnet->lockedObject.get(), item);
    EXPECT_EQ(count("lock"), 1);
    EXPECT_NEAR(pos2(item).x, 0, 1e-4f);
    // The item rests at the magnet point, y = 0.5, and not at the zone's centre, although gravity
    // still acts on it.
    EXPECT_NEAR(pos2(item).y, 0.5f, 1e-4f);
}

}  // namespace
