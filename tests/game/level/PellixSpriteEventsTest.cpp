/*
 * Checks how named animation events reach the callbacks armed with SetTrigger or SetBool. The
 * relay's SendEvent raises Complete, to which the controller subscribes while it has events armed,
 * and the controller then runs the first one with that name.
 */
#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/AnimEventController.h"
#include "game/level/AnimationController.h"

using ::testing::ElementsAre;
using PellixScripts::AnimationEvent;

namespace {

struct SpriteEvents : ::testing::Test {
    SpriteEvents() {
        engine::GameObject* g = engine::GameObject::Create("animation");
        relay = g->AddComponent<AnimEventController>();
        controller = g->AddComponent<AnimationController>();
        // Links the two by hand before anything is armed, because arming subscribes to this relay.
        controller->animEventController.reset(relay);
    }
    AnimationEvent Note(const std::string& name, const std::string& mark) {
        // The mark is copied into the callback, which outlives this call, and tells apart events
        // that share a name.
        return AnimationEvent(name, [this, mark] { fired.push_back(mark); });
    }
    engine::Engine engine;
    AnimEventController* relay = nullptr;
    AnimationController* controller = nullptr;
    std::vector<std::string> fired;
};

TEST_F(SpriteEvents, EachArmedEventFiresOnceOnItsNameInArmingOrder) {
    engine::LogCapture log;  // no animator: the trigger is logged, the events still arm
    controller->SetTrigger("activate", {Note("End", "first"), Note("Mid", "mid"), Note("End", "second")});
    relay->SendEvent("Other");
    // Two events wait for "End", but one send fires just the first. The second needs a send of its
    // own.
    relay->SendEvent("End");
    EXPECT_THAT(fired, ElementsAre("first"));
    relay->SendEvent("End");
    relay->SendEvent("Mid");
    relay->SendEvent("End");
    EXPECT_THAT(fired, ElementsAre("first", "second", "mid"));
    EXPECT_TRUE(controller->animationEvents.empty());
    // With nothing left armed, the controller has also dropped its subscription.
    EXPECT_TRUE(relay->Complete.empty());
}

TEST_F(SpriteEvents, ArmingReplacesWhatWasArmedAndArmingNothingKeepsIt) {
    controller->SetBool("IsHide", true, {Note("End", "old")});
    controller->SetBool("IsHide", false, {Note("End", "new")});
    // An empty list changes the parameter without disarming "new".
    controller->SetBool("IsHide", true, {});
    EXPECT_EQ(relay->Complete.count(), 1u);  // one subscription, however often it is armed
    relay->SendEvent("End");
    relay->SendEvent("End");
    EXPECT_THAT(fired, ElementsAre("new"));
}

TEST_F(SpriteEvents, AnEventCanArmTheNextOne) {
    controller->SetTrigger("a", {AnimationEvent("End", [this] {
                               fired.push_back("a");
                               // Arms "b" while "a" is still being handled. Clearing the list
                               // after the callback would lose "b", and the second "End" would
                               // fire nothing.
                               controller->SetTrigger("b", {Note("End", "b")});
                           })});
    relay->SendEvent("End");
    relay->SendEvent("End");
    EXPECT_THAT(fired, ElementsAre("a", "b"));
}

}  // namespace
