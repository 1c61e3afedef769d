// The players and the touch pieces read from scene data, wired to one another by scene events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RigFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempAssets.h"
#include "game/level/CameraResizer.h"
#include "game/level/ClickedObject.h"
#include "game/level/RigAnimationSequence.h"
#include "game/level/RigAnimator.h"
#include "game/level/RigEventListener.h"
#include "game/level/TouchController.h"

namespace {

// Fields set directly in other tests are read here from JSON, and the parts reach one another
// solely through references by id and method names in scene events. A renamed field, component or
// method would break the chain or log an error, which is why the error count is checked before
// anything else.
TEST(RigAnimationSceneData, ComponentsReadTheirFieldsAndReachOneAnotherThroughSceneEvents) {
    coretest::TempAssets assets;
    assets.scene("S", R"({"objects": [
      {"name": "rig", "id": "rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "rigtest"}]},
      {"name": "animator", "id": "animator", "components": [{"type": "RigAnimator", "rigObject": {"ref": "rig"}, "resetOnEnd": true,
        "touchLayer": 3, "debug": true, "events": [
          {"animationName": "short", "waitForEnd": false, "delayBeforeEvent": 0.25,
           "animationEvents": [{"eventName": "hit", "onAnimationEvent": [
             {"target": {"ref": "sequence"}, "component": "RigAnimationSequence", "method": "PlayAnimationSequence"}]}]},
          {"animationName": "long", "loop": true}]}]},
      {"name": "sequence", "id": "sequence", "components": [{"type": "RigAnimationSequence", "rigGraphics": {"ref": "rig"},
        "animationSequence": [{"name": "idle", "timeScale": 2, "infinityLoop": true}]}]},
      {"name": "listener", "id": "listener", "components": [{"type": "RigEventListener", "skeletonGraphic": {"ref": "rig"}, "eventName": "hit",
        "onEvent": [{"target": {"ref": "button"}, "component": "ClickedObject", "method": "TurnOff"}]}]},
      {"name": "button", "id": "button", "components": [{"type": "ClickedObject", "touchLayer": 4,
        "onPush": [{"target": {"ref": "animator"}, "component": "RigAnimator", "method": "ExecuteEvent", "arg": 0}]}]},
      {"name": "touch", "id": "touch", "components": [{"type": "TouchController", "radius": 0.25, "useTouchLayer": false, "layerMask": 256}]},
      {"name": "camera", "id": "camera", "components": [{"type": "Camera"},
        {"type": "CameraResizer", "minWidth": 1024, "minHeight": 768, "pixelsPerUnit": 100, "autoUpdate": false}]}
    ]})");
    engine::Engine e({assets.dir(), ""});
    // Has to come before the scene is loaded, since the rig names its skeleton data as "rigtest"
    // and looks it up by that name.
    engine::SkeletonData::Register("rigtest", rigtest::MakeData());
    engine::LogCapture log;
    engine::Scenes().LoadScene("S");
    e.run(2, rigtest::kFrame);
    EXPECT_EQ(log.errorCount(), 0) << (log.lines().empty() ? "" : log.lines().front().text);

    auto find = [&](const char* n) { return e.activeScene().FindRoot(n); };
    auto* animator = find("animator")->GetComponent<RigAnimator>();
    auto* rig = find("rig")->GetComponent<engine::SkeletonAnimation>();
    auto* button = find("button")->GetComponent<ClickedObject>();
    auto* touch = find("touch")->GetComponent<TouchController>();
    ASSERT_TRUE(animator && rig && button && touch);
    // The scene gives the animator a rigObject and no animation, so this shows that it found the
    // skeleton on that object. The cast makes both sides the same base pointer type.
    EXPECT_EQ(animator->animation.get(), static_cast<engine::SkeletonPlayback*>(rig));
    ASSERT_EQ(animator->events.size(), 2u);
    EXPECT_FALSE(animator->events[0].waitForEnd);
    // The second step leaves waitForEnd out, so true is the default for a missing member; the
    // first step sets it to false explicitly.
    EXPECT_TRUE(animator->events[1].waitForEnd);
    EXPECT_EQ(animator->TouchLayer(), 3);
    EXPECT_EQ(button->TouchLayer(), 4);
    EXPECT_FLOAT_EQ(touch->radius, 0.25f);
    EXPECT_FALSE(touch->useTouchLayer);
    // The mask is read as raw bits: 256 is 1 << 8, so bit 8 alone is set.
    EXPECT_EQ(touch->layerMask.value, 256u);

    // The button starts step 0; its "hit" starts the sequence and turns the button off.
    button->OnClick(0);
    EXPECT_TRUE(log.contains("execute event id:0"));
    EXPECT_EQ(rig->state().GetCurrent(0)->animationName(), "short");
    // Three frames are 0.1875 s, past "hit" at 0.125 s but short of the 0.25 s end of "short".
    // Both results below therefore come from the event: the animator's relay starts the sequence,
    // which puts "idle" on track 0 at speed 2, and the listener calls TurnOff on the button.
    e.run(3, rigtest::kFrame);
    EXPECT_TRUE(button->turnedOff);
    EXPECT_EQ(rig->state().GetCurrent(0)->animationName(), "idle");
    EXPECT_FLOAT_EQ(rig->timeScale, 2);
}

}  // namespace
