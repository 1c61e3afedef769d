// The sensor and velocity devices as level data writes them: every field by name, and a spring,
// a spawner and a destroy zone wired together in data.
#include <gmock/gmock.h>

#include "SensorFixtures.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "game/level/devices/ItemSpring.h"
#include "game/level/devices/ItemTurningAroundDevice.h"
#include "game/level/devices/ObjectDestroyer.h"
#include "game/level/devices/PhysicsObjectSpawner.h"
#include "game/level/devices/PhysicsObjectVelocityAdder.h"
#include "game/level/devices/PhysicsObjectVelocityLimitter.h"
#include "game/level/devices/PhysicsObjectVelocitySetter.h"
#include "game/level/devices/PhysicsObjectVelocitySetter2.h"
#include "game/level/devices/PhysicsObjectVelocitySetter3.h"
#include "game/level/devices/PlatformVelocityControl.h"
#include "game/level/devices/VelocityListener.h"

using namespace engine;
using namespace sensortest;
using namespace PellixScripts;

namespace {

// Building and activating are separate calls, so the whole tree exists before any of it is
// activated.
GameObject* build(const char* json) {
    GameObject* root = SceneLoader::buildObject(Json::parse(json), Engine::current().activeScene(), nullptr, "test");
    SceneLoader::activate(root);
    return root;
}

// Shared sensor child, pasted into the level text wherever SENSOR stands. It matches the zone of
// the code-built devices: a 2 x 2 trigger with a detector.
constexpr const char* kSensor = R"({"name": "sensor", "components": [
    {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
    {"type": "ExternalControlledDetector", "checkTriggers": false, "turnedOff": false, "onTriggerStay": false,
     "onEnter": [], "onExit": []}]})";

// The level spells out the fields of every device and must load without a logged error. The checks
// after that sample values that only arrive if the data was really read: references, vectors,
// flags and an enum.
TEST_F(SensorTest, EveryFieldReadsFromData) {
    std::string json = R"({"name": "level", "children": [
      {"name": "box", "id": "box", "components": [{"type": "Rigidbody2D", "gravityScale": 0},
        {"type": "ItemPhysicsObject", "rb": {"ref": "box"}}, {"type": "ItemRoot"}]},
      {"name": "spring", "components": [{"type": "ItemSpring", "animationController": null, "locked": false,
         "setVelocity": [0, 7], "specialObjects": [{"externalSetVelocityObject": {"ref": "box"}, "velocity": [1, 2],
         "applyX": false, "applyY": true, "angularVelocity": 30, "active": true}]}], "children": [SENSOR]},
      {"name": "turner", "components": [{"type": "ItemTurningAroundDevice", "animationController": null,
         "atTheRight": true, "locked": false}], "children": [SENSOR]},
      {"name": "setter", "components": [{"type": "PhysicsObjectVelocitySetter", "locked": true, "setVelocity": [1, 1],
         "setAngularVelocity": 5, "applyX": false, "applyY": true, "specialObjects": [], "useRelativePositionX": true}],
       "children": [SENSOR]},
      {"name": "adder", "components": [{"type": "PhysicsObjectVelocityAdder", "addVelocity": [0, 3],
         "forceMode": "Impulse", "specialObjects": []}], "children": [SENSOR]},
      {"name": "limiter", "components": [{"type": "PhysicsObjectVelocityLimitter", "velocityLimit": [2, 0],
         "applyX": true, "applyY": false, "specialObjects": [], "log": true}], "children": [SENSOR]},
      {"name": "setter2", "components": [{"type": "PhysicsObjectVelocitySetter2", "turnedOff": true,
         "specialObjects": [{"externalSetVelocityObject": {"ref": "box"}, "velocity": [4, 0]}]}]},
      {"name": "setter3", "components": [{"type": "PhysicsObjectVelocitySetter3", "mainPhysObject": {"ref": "box"},
         "velocity": [1, 0], "applyX": true, "applyY": false}]},
      {"name": "platform", "id": "platform", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
         {"type": "PlatformVelocityControl", "rb": {"ref": "platform"}}]},
      {"name": "spawner", "components": [{"type": "PhysicsObjectSpawner", "copyContainer": {"ref": "box"},
         "physObjectPrefab": {"ref": "box"}, "initVelocity": [0, -1], "turnedOff": true}]},
      {"name": "destroyer", "components": [{"type": "ObjectDestroyer", "excludePellix": false, "onDestroy": []}],
       "children": [SENSOR]},
      {"name": "listener", "components": [{"type": "VelocityListener", "rb": {"ref": "box"},
         "changeVelocityTreshold": 0.5, "listenToVelocity": true, "changeAngularVelocityTreshold": 2,
         "listenToAngularVelocity": true, "onChangeVelocity": [], "onChangeAngularVelocity": [],
         "currentVelocity": [0, 0], "angularVelocity": 0}]}]})";
    // Each round replaces the first placeholder left; 6 is the length of SENSOR. The loop ends
    // because the pasted text has "sensor" only in lower case, and find is case-sensitive.
    for (size_t at; (at = json.find("SENSOR")) != std::string::npos;) json.replace(at, 6, kSensor);
    GameObject* root = build(json.c_str());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(logs.errorCount(), 0) << ::testing::PrintToString(logs.texts());
    // Paths start at the root object, named "level", so "spring/sensor" reaches the sensor below
    // the spring.
    auto get = [&](const char* child) { return FindGameObject(std::string("level/") + child); };
    GameObject* box = get("box");

    auto* spring = get("spring")->GetComponent<ItemSpring>();
    // The data has no reference to the sensor; the spring is expected to have found the one among
    // its children.
    EXPECT_EQ(spring->externalControlledDetector.get(), get("spring/sensor")->GetComponent<IExternalControlledDetector>());
    ASSERT_EQ(spring->specialObjects.size(), 1u);
    // The same id "box" resolves by the type of the field: here to the object itself, for
    // mainPhysObject further down to its ItemPhysicsObject component.
    EXPECT_EQ(spring->specialObjects[0].externalSetVelocityObject.get(), box);
    EXPECT_FALSE(spring->specialObjects[0].applyX);
    EXPECT_FLOAT_EQ(spring->specialObjects[0].angularVelocity, 30);
    EXPECT_EQ(spring->setVelocity, (Vec2{0, 7}));
    EXPECT_TRUE(get("turner")->GetComponent<ItemTurningAroundDevice>()->atTheRight);
    auto* setter = get("setter")->GetComponent<PhysicsObjectVelocitySetter>();
    EXPECT_TRUE(setter->locked && setter->useRelativePositionX && !setter->applyX);
    // The enum is written by name in the data, as "Impulse".
    EXPECT_EQ(get("adder")->GetComponent<PhysicsObjectVelocityAdder>()->forceMode, ForceMode2D::Impulse);
    EXPECT_TRUE(get("limiter")->GetComponent<PhysicsObjectVelocityLimitter>()->log);
    EXPECT_TRUE(get("setter2")->GetComponent<PhysicsObjectVelocitySetter2>()->turnedOff);
    EXPECT_EQ(get("setter3")->GetComponent<PhysicsObjectVelocitySetter3>()->mainPhysObject.get(),
              box->GetComponent<ItemPhysicsObject>());
    // The platform refers to its own id, so a reference may point at the object that holds it.
    EXPECT_NE(get("platform")->GetComponent<PlatformVelocityControl>()->rb.get(), nullptr);
    EXPECT_TRUE(get("spawner")->GetComponent<PhysicsObjectSpawner>()->turnedOff);
    EXPECT_FALSE(get("destroyer")->GetComponent<ObjectDestroyer>()->excludePellix);
    EXPECT_TRUE(get("listener")->GetComponent<VelocityListener>()->listenToVelocity);
}

// The whole chain runs from data: the visitor enters the button's sensor, onEnter calls Spawn by
// component and method name, the copy appears at the ball's place, the origin, where the spring's
// sensor is, and the spring launches it. The initial velocity is {0, 0}, so the final {0, 0.5} can
// only come from the spring.
TEST_F(SensorTest, ASensorWiredInDataSpawnsACopyThatASpringLaunches) {
    std::string json = R"({"name": "level", "children": [
      {"name": "ball", "id": "ball", "active": false, "components": [
         {"type": "Rigidbody2D", "gravityScale": 0, "simulated": false},
         {"type": "CircleCollider2D", "radius": 0.2},
         {"type": "ItemPhysicsObject", "rb": {"ref": "ball"}}]},
      {"name": "balls", "id": "balls", "position": [0, 0, 0]},
      {"name": "spawner", "id": "spawner", "components": [{"type": "PhysicsObjectSpawner",
         "copyContainer": {"ref": "balls"}, "physObjectPrefab": {"ref": "ball"}, "initVelocity": [0, 0]}]},
      {"name": "button", "position": [10, 0, 0], "children": [{"name": "sensor", "components": [
         {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true},
         {"type": "ExternalControlledDetector", "onEnter": [
            {"target": {"ref": "spawner"}, "component": "PhysicsObjectSpawner", "method": "Spawn"}]}]}]},
      {"name": "spring", "children": [SENSOR],
       "components": [{"type": "ItemSpring", "setVelocity": [0, 0.5]}]}]})";
    // Only the spring uses the shared sensor; the button writes its own because its onEnter must
    // name the spawner.
    for (size_t at; (at = json.find("SENSOR")) != std::string::npos;) json.replace(at, 6, kSensor);
    GameObject* root = build(json.c_str());
    ASSERT_NE(root, nullptr);
    // The button's zone reaches from y -1 to 1, so at y 5 the visitor starts outside and its later
    // move is an entry.
    GameObject* visitor = item("visitor", {10, 5});
    step();
    place(visitor, {10, 0});  // into the button's sensor: one copy, made at the spring
    step();
    GameObject* balls = FindGameObject("level/balls");
    // One entry makes one copy. The template isn't counted, as it sits beside "balls" and not
    // under it.
    ASSERT_EQ(balls->transform()->childCount(), 1);
    GameObject* copy = balls->transform()->GetChild(0)->gameObject();
    step();  // the copy's entry into the spring's sensor
    // The ball is inactive and not simulated in the data, so reaching this speed also shows that
    // its copy was switched on.
    EXPECT_EQ(rbOf(copy)->velocity(), (Vec2{0, 0.5f}));
    EXPECT_EQ(logs.errorCount(), 0) << ::testing::PrintToString(logs.texts());
}

}  // namespace
