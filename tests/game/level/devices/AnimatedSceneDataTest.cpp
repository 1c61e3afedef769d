// The animated devices as level data writes them: their fields by name, curves by number, and a
// lever whose completion steps a wheel.
#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/devices/ComponentDoor.h"
#include "game/level/devices/ItemAnimatedCharacters.h"
#include "game/level/devices/RotateByAnimation.h"
#include "game/level/devices/RotateByAnimationPhys.h"
#include "game/level/devices/RotateByStep.h"
#include "game/level/devices/RotateFixedAngle.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;

namespace {

TEST_F(DevicesTest, TheAnimatedDevicesReadFromDataAndWireTogether) {
    LogCapture log;
    GameObject* root = SceneLoader::buildObject(Json::parse(R"({"name": "level", "children": [
      {"name": "lever", "id": "lever", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "RotateByAnimationPhys", "rotator": {"ref": "lever"}, "ease": 27, "time": 0.1, "from": 0, "to": 40,
         "atStart": true, "returned": false,
         "onComplete": [{"target": {"ref": "wheel"}, "component": "RotateByStep", "method": "Animate", "arg": false}]}]},
      {"name": "wheel", "id": "wheel", "components": [{"type": "RotateByStep", "rotator": {"ref": "wheel"},
         "step": 90, "time": 0.1, "ease": "OutQuad"}]},
      {"name": "flap", "id": "flap", "components": [{"type": "RotateByAnimation", "rotator": {"ref": "flap"},
         "localFrom": [0, 0, 0], "localTo": [0, 0, 30], "autoReturnTime": 1.5, "ease": 4}]},
      {"name": "gear", "components": [{"type": "RotateFixedAngle", "angle": 15, "pause": 0.5,
         "ignoreTimeScale": true, "autoStart": false}]},
      {"name": "door", "components": [{"type": "ComponentDoor", "shieldsNum": 4, "shieldSize": 1.2, "speed": 3,
         "ease": 10, "closed": true, "onStartOpening": [], "onStartClosing": []}]},
      {"name": "character", "components": [{"type": "ItemAnimatedCharacters", "resetOnEnd": true,
         "events": [{"animationName": "wave", "loop": true, "waitForEnd": false, "autoexecuteNext": true,
                     "delayBeforeEvent": 0.25, "onEvent": [], "onAnimationEnd": []}]}]}]})"),
                                                Engine::current().activeScene(), nullptr, "test");
    ASSERT_NE(root, nullptr);
    SceneLoader::activate(root);
    EXPECT_EQ(log.errorCount(), 0) << ::testing::PrintToString(log.texts());

    auto* lever = FindGameObject("level/lever")->GetComponent<RotateByAnimationPhys>();
    EXPECT_EQ(lever->ease, Ease::OutBack);
    EXPECT_EQ(FindGameObject("level/flap")->GetComponent<RotateByAnimation>()->ease, Ease::OutCubic);
    EXPECT_FLOAT_EQ(FindGameObject("level/flap")->GetComponent<RotateByAnimation>()->autoReturnTime, 1.5f);
    auto* gear = FindGameObject("level/gear")->GetComponent<RotateFixedAngle>();
    EXPECT_TRUE(gear->ignoreTimeScale);
    EXPECT_FLOAT_EQ(gear->pause, 0.5f);
    auto* door = FindGameObject("level/door")->GetComponent<ComponentDoor>();
    EXPECT_EQ(door->shieldsNum, 4);
    EXPECT_EQ(door->ease, Ease::OutQuint);
    EXPECT_TRUE(door->closed);
    auto* character = FindGameObject("level/character")->GetComponent<ItemAnimatedCharacters>();
    ASSERT_EQ(character->events.size(), 1u);
    EXPECT_TRUE(character->events[0].autoexecuteNext);
    EXPECT_FALSE(character->events[0].waitForEnd);

    lever->Animate(false);
    step(30);
    GameObject* wheel = FindGameObject("level/wheel");
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 90, 0.01f);
}

}  // namespace
