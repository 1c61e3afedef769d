/*
 * Checks that skeletons are dressed by the events of the suits service. The hero of a level
 * follows SetCurrentSuit and ignores previews, while a UI picture follows ChangeSuit unless
 * noAutoUpdate leaves it to its owner. Skin and slots are read right after the service call with
 * no frame in between, so the handlers have to do their work inside the event. Destroyed heroes
 * must also take their handlers off the service, which the tests see from the handler counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SuitsFixtures.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/menus/PellixSuitChanger.h"

using P = PellixSuitName;
using PellixScripts::PellixHatsAnimationController;
using PellixScripts::PellixSuitChanger;
using PellixScripts::PellixSuitChangerUI;

namespace {

// Builds a level hero and a canvas picture from the same skeleton data, so that both kinds of
// changer can be checked by skin name and slot.
class SuitChangers : public suitstest::SuitsTest {
protected:
    // Null means either that the skeleton has no such slot or that the slot is empty. The tests
    // therefore also expect head and tail to be filled under another suit, which proves that those
    // slots exist.
    static const engine::Attachment* Shown(engine::SkeletonPlayback& rig, const char* slot) {
        engine::Slot* s = rig.skeleton().FindSlot(slot);
        return s ? s->attachment() : nullptr;
    }
    // The data, animation and loop flag are set before Initialize. The hero gets no changer here;
    // the test adds one itself to see the state before and after.
    engine::SkeletonAnimation* WorldHero() {
        auto* go = engine::GameObject::Create("Hero");
        auto* rig = go->AddComponent<engine::SkeletonAnimation>();
        rig->skeletonData = engine::SkeletonData::Load("pellix");
        rig->animationName = "PellixAnim_Moving";
        rig->loop = true;
        rig->Initialize(true);
        return rig;
    }
    // Returns the rig and hands the changer back through the pointer. noAutoUpdate is set before
    // any frame runs, so the changer finds it in place on its first one.
    engine::SkeletonGraphic* UiHero(bool noAutoUpdate, PellixSuitChangerUI** changer) {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::Create("Preview", canvas->transform());
        auto* rig = go->AddComponent<engine::SkeletonGraphic>();
        rig->skeletonData = engine::SkeletonData::Load("pellix");
        rig->Initialize(true);
        *changer = go->AddComponent<PellixSuitChangerUI>();
        (*changer)->rig = engine::Ref<engine::SkeletonGraphic>(rig);
        (*changer)->noAutoUpdate = noAutoUpdate;
        return rig;
    }
};

}  // namespace

TEST_F(SuitChangers, HeroInALevelWearsTheCurrentSuitAtOnceAndFollowsChanges) {
    suits->SetCurrentSuit(P::viking);
    engine::SkeletonAnimation* rig = WorldHero();
    auto* changer = rig->gameObject()->AddComponent<PellixSuitChanger>();
    changer->rig = engine::Ref<engine::SkeletonAnimation>(rig);
    // Adding the changer and giving it a rig dresses nothing; the hat appears with Configurate.
    ASSERT_EQ(Shown(*rig, "head"), nullptr);
    changer->Configurate(nullptr);
    EXPECT_EQ(rig->skeleton().skinName(), "viking");
    EXPECT_EQ(rig->initialSkinName, "viking");
    EXPECT_NE(Shown(*rig, "head"), nullptr) << "the hat shows in the same frame";
    EXPECT_NE(Shown(*rig, "ears1"), nullptr);
    EXPECT_EQ(Shown(*rig, "tail"), nullptr);

    suits->ChangeSuit(P::cat);  // a preview does not dress the level's hero
    EXPECT_EQ(rig->skeleton().skinName(), "viking");
    suits->SetCurrentSuit(P::cat);
    EXPECT_EQ(rig->skeleton().skinName(), "cat");
    EXPECT_NE(Shown(*rig, "tail"), nullptr);
    EXPECT_EQ(Shown(*rig, "head"), nullptr);
    // The suit none is worn as the skin named default: the cat's tail goes, while the ball slot
    // stays filled.
    suits->SetCurrentSuit(P::none);
    EXPECT_EQ(rig->skeleton().skinName(), "default");
    EXPECT_EQ(Shown(*rig, "tail"), nullptr);
    EXPECT_NE(Shown(*rig, "ball"), nullptr);

    engine::Destroy(rig->gameObject());
    engine.run(1);
    suits->SetCurrentSuit(P::crown);  // no handler of the destroyed hero is left to run
    // The one handler left is the fixture's own, which records events in setEvents.
    EXPECT_EQ(suits->OnCurrentSuitSet().count(), 1u);
}

TEST_F(SuitChangers, UiPictureFollowsPreviewsUnlessItsOwnerDrivesIt) {
    suits->SetCurrentSuit(P::hood);
    PellixSuitChangerUI* follow = nullptr;
    PellixSuitChangerUI* owned = nullptr;
    engine::SkeletonGraphic* followRig = UiHero(false, &follow);
    engine::SkeletonGraphic* ownedRig = UiHero(true, &owned);
    // No Configurate is called for the pictures; the following one dresses itself during this
    // frame, the owned one does not.
    engine.run(1);
    EXPECT_EQ(followRig->skeleton().skinName(), "hood") << "shows the worn suit from its first frame";
    EXPECT_EQ(ownedRig->skeleton().skinName(), "default");
    suits->ChangeSuit(P::witch);
    EXPECT_EQ(followRig->skeleton().skinName(), "witch");
    EXPECT_EQ(ownedRig->skeleton().skinName(), "default");
    // The owner of a picture dresses it by calling the handler directly, past the service, so the
    // other picture is not touched.
    owned->OnSuitChanged(P::egypt);
    EXPECT_EQ(ownedRig->skeleton().skinName(), "egypt");
    EXPECT_NE(Shown(*ownedRig, "beard"), nullptr);

    engine::Destroy(owned->gameObject());
    engine::Destroy(follow->gameObject());
    engine.run(1);
    suits->ChangeSuit(P::cap);
    // Again only the fixture's recorder is left, so neither the following nor the owned picture
    // stays subscribed.
    EXPECT_EQ(suits->OnSuitChanged().count(), 1u);
}

// Four hero animations have a hat state of their own name. A name without one, such as
// PellixAnim_Falling, comes back unchanged, and so does an empty name.
TEST_F(SuitChangers, HatStateForEachHeroAnimation) {
    const std::pair<const char*, const char*> cases[] = {
        {"PellixAnim_Moving", "going"},    {"PellixAnim_Show", "unhide"}, {"PellixAnim_Hide", "hide"},
        {"PellixAnim_TurnAround", "turn_front"}, {"PellixAnim_Falling", "PellixAnim_Falling"}, {"", ""},
    };
    for (auto [hero, hat] : cases) EXPECT_EQ(PellixHatsAnimationController::GetAnimationNameByPellixAnimation(hero), hat) << hero;
}
