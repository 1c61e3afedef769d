// The devices as level data writes them: every field by name, and wiring between devices.
#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "game/level/devices/AllObjectsTrigger.h"
#include "game/level/devices/ConditionByObjects.h"
#include "game/level/devices/ConditionByObjects2.h"
#include "game/level/devices/ConditionBySymbolOrder.h"
#include "game/level/devices/EventSequencer.h"
#include "game/level/devices/TriggerByFirstLast.h"
#include "game/level/devices/TriggerByLayer.h"
#include "game/level/devices/TriggerByObjects.h"
#include "game/level/devices/UserButton.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;

namespace {

// Returns the activated root of a level given as text. Callers check only that it is not null and
// look up the children by path.
GameObject* build(const char* json) {
    GameObject* root = SceneLoader::buildObject(Json::parse(json), Engine::current().activeScene(), nullptr, "test");
    SceneLoader::activate(root);
    return root;
}

TEST_F(DevicesTest, EveryFieldReadsFromData) {
    LogCapture log;
    // Writes the same kinds of value in different forms on purpose to be read alike: a layer mask
    // as a list of names or as a number, a skin colour as 2 or as "green". It also puts a null
    // into an object list and leaves event lists empty, both of which must load without a logged
    // error.
    GameObject* root = build(R"({"name": "level", "children": [
      {"name": "a", "id": "a"},
      {"name": "first", "components": [{"type": "TriggerByFirstLast", "turnedOff": true, "checkTriggers": true,
         "onFirstEnter": [], "onLastExit": []}]},
      {"name": "layer", "components": [{"type": "TriggerByLayer", "layerMask": ["Default"], "turnedOff": true,
         "onEnter": [], "onExit": []}]},
      {"name": "objects", "components": [{"type": "TriggerByObjects", "layerMask": 1, "turnedOff": true,
         "objects": [{"ref": "a"}, null], "onEnter": [], "onExit": []}]},
      {"name": "all", "components": [{"type": "AllObjectsTrigger", "layerMask": 0, "turnedOff": true,
         "objects": [{"ref": "a"}], "onAllObjectsEnter": [], "onAllObjectsExit": []}]},
      {"name": "seq", "components": [{"type": "EventSequencer", "events": [[], []], "nextIndex": 1,
         "dontRepeat": true, "turnedOff": true}]},
      {"name": "cond", "components": [{"type": "ConditionByObjects", "conditionObjects": [{"ref": "a"}],
         "onCondition": [], "turnedOff": true}]},
      {"name": "cond2", "components": [{"type": "ConditionByObjects2",
         "conditionObjects": [{"obj": {"ref": "a"}, "state": true}], "onCondition": [], "onFail": []}]},
      {"name": "lock", "components": [{"type": "ConditionBySymbolOrder", "onCondition": [], "onCorrect": [],
         "onError": [], "current": "1", "symbolOrder": "123", "resetOnError": false}]},
      {"name": "button", "id": "button", "components": [{"type": "SpriteRenderer"},
        {"type": "UserButton", "buttonSkins": [{"skinColor": 2, "up": null, "down": null}],
         "spriteRenderer": {"ref": "button"}, "skin": "green", "turnedOffSprite": null, "buttonState": "down",
         "isReturnButton": true, "onPush": [], "onRelease": [], "touchLayer": 4, "turnedOff": true,
         "dontUseCooldown": true, "cooldown": true, "cooldownTime": 0.5, "playDefaultSound": false}]}]})");
    ASSERT_NE(root, nullptr);
    // Several fields, such as the event lists and most turnedOff flags, are not compared below;
    // for them only an error logged while loading would fail the test.
    EXPECT_EQ(log.errorCount(), 0);
    auto get = [&](const char* child) { return FindGameObject(std::string("level/") + child); };
    GameObject* a = get("a");
    EXPECT_TRUE(get("first")->GetComponent<TriggerByFirstLast>()->checkTriggers);
    // The name "Default" turns into the mask with its lowest bit set, the same value 1 that the
    // next object writes as a number.
    EXPECT_EQ(get("layer")->GetComponent<TriggerByLayer>()->layerMask.value, 1u);
    EXPECT_EQ(get("objects")->GetComponent<TriggerByObjects>()->objects[0].get(), a);
    EXPECT_EQ(get("all")->GetComponent<AllObjectsTrigger>()->objects[0].get(), a);
    auto* seq = get("seq")->GetComponent<EventSequencer>();
    // Each inner [] is an event of its own without listeners, so two empty lists give two events,
    // and nextIndex 1 points at the second.
    EXPECT_EQ(seq->events.size(), 2u);
    EXPECT_TRUE(seq->dontRepeat);
    EXPECT_EQ(seq->nextIndex, 1);
    EXPECT_EQ(get("cond")->GetComponent<ConditionByObjects>()->conditionObjects[0].get(), a);
    auto* cond2 = get("cond2")->GetComponent<ConditionByObjects2>();
    // Stops the test before the element is indexed, should the list come out empty. Its entries
    // are pairs of an object and a wanted state, not bare references as in the list of
    // ConditionByObjects.
    ASSERT_EQ(cond2->conditionObjects.size(), 1u);
    EXPECT_EQ(cond2->conditionObjects[0].obj.get(), a);
    auto* lock = get("lock")->GetComponent<ConditionBySymbolOrder>();
    EXPECT_EQ(lock->current, "1");
    EXPECT_FALSE(lock->resetOnError);
    auto* button = get("button")->GetComponent<UserButton>();
    // This colour was written as 2 and the button's own skin as "green"; both must give the same
    // enum value.
    EXPECT_EQ(button->buttonSkins[0].skinColor, SkinColors::green);
    EXPECT_EQ(button->skin, SkinColors::green);
    EXPECT_EQ(button->buttonState, ButtonState::down);
    EXPECT_EQ(button->TouchLayer(), 4);
    EXPECT_FLOAT_EQ(button->cooldownTime, 0.5f);
    EXPECT_TRUE(button->isReturnButton && button->turnedOff && button->dontUseCooldown && button->cooldown);
    EXPECT_FALSE(button->playDefaultSound);
}

// A code lock: each push of a button types its digit; the right order opens the door, a wrong
// digit switches the buttons off.
TEST_F(DevicesTest, DevicesWiredInDataDriveEachOther) {
    // The lock refers to b1 and b2, which stand after it in the data, so a reference has to work
    // whatever the order of the objects. A push on b1 sends "1" and on b2 "2" to SetSymbol, and
    // the order asked for is "21". The lock does not touch the door itself: it passes the door as
    // argument to a method of doorLogic.
    GameObject* root = build(R"({"name": "level", "children": [
      {"name": "door", "id": "door"},
      {"name": "doorLogic", "id": "doorLogic", "components": [{"type": "ConditionByObjects"}]},
      {"name": "lock", "id": "lock", "components": [{"type": "ConditionBySymbolOrder", "symbolOrder": "21",
         "onCondition": [{"target": {"ref": "doorLogic"}, "component": "ConditionByObjects",
                          "method": "DisableConditionObject", "arg": {"ref": "door"}}],
         "onError": [{"target": {"ref": "b1"}, "component": "UserButton", "method": "TurnOff"},
                     {"target": {"ref": "b2"}, "component": "UserButton", "method": "TurnOff"}]}]},
      {"name": "b1", "id": "b1", "components": [{"type": "UserButton", "buttonState": "up", "isReturnButton": true,
         "playDefaultSound": false,
         "onPush": [{"target": {"ref": "lock"}, "component": "ConditionBySymbolOrder", "method": "SetSymbol", "arg": "1"}]}]},
      {"name": "b2", "id": "b2", "components": [{"type": "UserButton", "buttonState": "up", "isReturnButton": true,
         "playDefaultSound": false,
         "onPush": [{"target": {"ref": "lock"}, "component": "ConditionBySymbolOrder", "method": "SetSymbol", "arg": "2"}]}]}]})");
    ASSERT_NE(root, nullptr);
    GameObject* door = FindGameObject("level/door");
    auto* b1 = FindGameObject("level/b1")->GetComponent<UserButton>();
    auto* b2 = FindGameObject("level/b2")->GetComponent<UserButton>();
    b1->OnClick(0);  // wrong first digit
    // The "1" came where "2" was due, so onError ran both TurnOff calls within the click, one of
    // them on the very button being pushed.
    EXPECT_TRUE(b1->turnedOff && b2->turnedOff);
    // Both buttons were switched off by the error and nothing in the wiring turns them on again,
    // so the test does it before typing anew.
    b1->TurnOn();
    b2->TurnOn();
    b2->OnClick(0);
    // The data sets no cooldown fields, so both buttons run on their defaults; these steps let
    // time pass before b1 gets its second push.
    step(15);
    b1->OnClick(0);
    // "2" and then "1" complete the order although a wrong "1" came before them, so the failed try
    // does not spoil the next. onCondition then has doorLogic deactivate the door, which is what
    // opening means here.
    EXPECT_FALSE(door->activeSelf());
}

}  // namespace
