/*
 * Follows the finger hint through its delay, appearance, tapping and disappearance by running the
 * engine for set times and reading which animation is on track 0. The skeleton is built in code
 * with known durations, so the moment of each change can be worked out from the delay given to
 * ShowHint.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "game/menus/FingerHint.h"

namespace {

// A finger whose four animations last 0.5 s each.
class FingerHintTest : public ::testing::Test {
protected:
    FingerHintTest() {
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
        auto data = std::make_shared<engine::SkeletonData>();
        data->AddBone("root");
        data->AddSkin("default");
        for (const char* name : {"tap_appears", "tap", "tap_disappears", "alfa_static"}) data->AddAnimation(name).setDuration(0.5f);
        // The data has to be registered before the rig loads it by the same name below.
        engine::SkeletonData::Register("test/finger", data);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::Create("Finger", canvas->transform());
        rig = go->AddComponent<engine::SkeletonGraphic>();
        rig->skeletonData = engine::SkeletonData::Load("test/finger");
        rig->unscaledTime = false;
        rig->Initialize(true);
        go->SetActive(false);
        // The hint component sits on the canvas, not on the finger, so it stays active while the
        // finger object is switched off.
        finger = canvas->AddComponent<PellixScripts::FingerHint>();
        finger->hint = engine::Ref<engine::SkeletonGraphic>(rig);
    }
    // Adding a half rounds to the nearest frame, so 0.9 s gives 54 frames even if the float
    // product falls slightly short.
    void seconds(float s) { engine.run(static_cast<int>(s * 60 + 0.5f), 1.0f / 60.0f); }
    std::string playing() {
        auto e = rig->state().GetCurrent(0);
        return e ? e->animationName() : "";
    }

    engine::Engine engine;
    engine::SkeletonGraphic* rig = nullptr;
    PellixScripts::FingerHint* finger = nullptr;
};

}  // namespace

TEST_F(FingerHintTest, AppearsAfterTheDelayThenTapsThenDisappears) {
    finger->ShowHint(1);
    EXPECT_TRUE(rig->gameObject()->activeSelf());
    seconds(0.9f);
    // The object is active from the start of the delay, but the appearance waits for the full
    // second.
    EXPECT_NE(playing(), "tap_appears");
    seconds(0.2f);
    EXPECT_EQ(playing(), "tap_appears");
    EXPECT_FALSE(finger->hintShowed);
    // This reaches 1.7 s: the appearance began at about 1.0 s and ended at about 1.5 s, and only
    // then does the hint count as shown.
    seconds(0.6f);
    EXPECT_EQ(playing(), "tap");
    EXPECT_TRUE(finger->hintShowed);

    finger->HideHint();
    EXPECT_EQ(playing(), "tap_disappears");
    // The object must stay active until the 0.5 s disappearance has played, or the animation would
    // not be seen.
    EXPECT_TRUE(rig->gameObject()->activeSelf());
    seconds(0.6f);
    EXPECT_FALSE(rig->gameObject()->activeSelf());
    EXPECT_FALSE(finger->hintShowed);
    EXPECT_EQ(playing(), "alfa_static");
}

TEST_F(FingerHintTest, HiddenBeforeItAppearsStaysHidden) {
    finger->ShowHint(0.5f);
    seconds(0.2f);
    // At 0.2 s of a 0.5 s delay nothing has appeared, so hiding switches the object off at once.
    // The two seconds that follow run well past the moment when the appearance was due.
    finger->HideHint();
    EXPECT_FALSE(rig->gameObject()->activeSelf());
    seconds(2);
    EXPECT_FALSE(rig->gameObject()->activeSelf()) << "the pending appearance came back";
    EXPECT_FALSE(finger->hintShowed);

    finger->ShowHint(0);  // and it can be shown again
    seconds(1);
    EXPECT_TRUE(finger->hintShowed);
}
