/*
 * Tests loading and refusing skeleton data, bone transforms, skins and attachments, and the pose
 * an animation writes. Loaded data is shared by path, while each Skeleton built from it holds a
 * pose of its own that code or an AnimationState can change. The animation tests call
 * SetAnimation, Update and Apply in that order and look at the skeleton after Apply, because the
 * pose is written there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = SkeletonData::Load("sample");
        ASSERT_TRUE(data);
    }
    Engine engine;
    SkeletonDataPtr data;
};

// The constructor already yields world transforms, so the first values are read without an update.
// The body's turn carries the head: at 90 degrees it stands at 0.5 + 1.2 = 1.7 on y, and at 0
// degrees it lies at (1.2, 0.5).
TEST_F(SkeletonTest, WorldTransformsFollowTheParents) {
    Skeleton s(data);
    // body stands at (0, 0.5) turned 90 degrees, so the head 1.2 along it is straight above.
    Vec2 head = s.FindBone("head")->worldPosition();
    EXPECT_NEAR(head.x, 0, 1e-5);
    EXPECT_NEAR(head.y, 1.7, 1e-5);
    EXPECT_NEAR(s.FindBone("head")->worldRotation(), 90, 1e-4);
    s.FindBone("body")->rotation = 0;
    // Carries the new local rotation down to the children, so it has to come before their world
    // positions are read.
    s.UpdateWorldTransform();
    EXPECT_NEAR(s.FindBone("head")->worldPosition().x, 1.2, 1e-5);
    EXPECT_NEAR(s.FindBone("head")->worldPosition().y, 0.5, 1e-5);
}

TEST_F(SkeletonTest, ASkinSwapChangesAttachmentsAndRestoresTheSetupPose) {
    Skeleton s(data);
    EXPECT_EQ(s.skinName(), "default");
    EXPECT_EQ(s.FindSlot("hat")->attachment(), nullptr);  // the default skin has no hat
    EXPECT_EQ(s.FindSlot("head")->attachment()->color, (Color{0xF0 / 255.0f, 0xC8 / 255.0f, 0x90 / 255.0f, 1}));

    s.FindBone("head")->rotation = 45;
    // An empty name takes the attachment off the slot and counts as success.
    ASSERT_TRUE(s.SetAttachment("arm", ""));
    s.FindSlot("body")->color = Color::black();

    // The swap has to undo all three changes above: the head's rotation, the arm's missing
    // attachment and the body's colour.
    ASSERT_TRUE(s.SetSkin("cap"));
    EXPECT_EQ(s.skinName(), "cap");
    ASSERT_NE(s.FindSlot("hat")->attachment(), nullptr);
    EXPECT_EQ(s.FindSlot("hat")->attachment()->type, AttachmentType::Polygon);
    // The cap skin has a head of its own under the same name, which hides the default one; the
    // colour tells them apart.
    EXPECT_EQ(s.FindSlot("head")->attachment(), s.GetAttachment("head", "head"));
    EXPECT_EQ(s.FindSlot("head")->attachment()->color, (Color{0xF0 / 255.0f, 0xA0 / 255.0f, 0x80 / 255.0f, 1}));
    EXPECT_EQ(s.FindSlot("arm")->attachmentName(), "arm");  // from the default skin, which the cap skin lacks
    EXPECT_NE(s.FindSlot("arm")->attachment(), nullptr);
    EXPECT_FLOAT_EQ(s.FindBone("head")->rotation, 0);
    EXPECT_EQ(s.FindSlot("body")->color, Color::white());

    ASSERT_TRUE(s.SetSkin("default"));
    EXPECT_EQ(s.FindSlot("hat")->attachment(), nullptr);
}

// A refused skin must not reset the pose either: the rotation of 30 set by hand has to survive the
// failed call.
TEST_F(SkeletonTest, AnUnknownSkinIsLoggedAndChangesNothing) {
    Skeleton s(data);
    s.SetSkin("cap");
    s.FindBone("head")->rotation = 30;
    LogCapture log;
    EXPECT_FALSE(s.SetSkin("missing"));
    EXPECT_TRUE(log.containsError("no skin \"missing\""));
    EXPECT_EQ(s.skinName(), "cap");
    EXPECT_FLOAT_EQ(s.FindBone("head")->rotation, 30);
}

struct AttachmentCase {
    const char* skin;
    const char* slot;
    const char* attachment;
    bool found;
};

// The fallback goes one way: the cap skin finds head-blink and arm in the default skin, but the
// default skin does not look into the cap skin for a hat. An unknown slot finds nothing in either.
TEST_F(SkeletonTest, AttachmentsAreLookedUpInTheSkinThenTheDefaultSkin) {
    const AttachmentCase cases[] = {
        {"default", "head", "head-blink", true},
        {"default", "hat", "hat", false},
        {"cap", "hat", "hat", true},
        {"cap", "head", "head-blink", true},  // falls back to the default skin
        {"cap", "arm", "arm", true},
        {"cap", "missing-slot", "arm", false},
        {"cap", "arm", "missing", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + c.slot + "/" + c.attachment);
        Skeleton s(data);
        s.SetSkin(c.skin);
        EXPECT_EQ(s.GetAttachment(c.slot, c.attachment) != nullptr, c.found);
        // Opened after GetAttachment, so the count covers SetAttachment alone: one error for a
        // miss, none for a hit.
        LogCapture log;
        EXPECT_EQ(s.SetAttachment(c.slot, c.attachment), c.found);
        EXPECT_EQ(log.errorCount(), c.found ? 0 : 1);
        if (c.found) {
            EXPECT_EQ(s.FindSlot(c.slot)->attachmentName(), c.attachment);
        }
    }
}

// Idle has no key for the arm, so the attachment removed in code stays off through Apply. The head
// is keyed: head-blink shows at 0.5 s and head again at 0.75 s.
TEST_F(SkeletonTest, AnAttachmentSetInCodeStaysUntilAnAnimationKeysItsSlot) {
    Skeleton s(data);
    AnimationState state(data);
    s.SetAttachment("arm", "");
    state.SetAnimation(0, "idle", true);
    state.Update(0.5f);  // idle shows head-blink from 0.5 s to 0.625 s
    state.Apply(s);
    EXPECT_EQ(s.FindSlot("arm")->attachment(), nullptr);
    EXPECT_EQ(s.FindSlot("head")->attachmentName(), "head-blink");
    state.Update(0.25f);
    state.Apply(s);
    EXPECT_EQ(s.FindSlot("head")->attachmentName(), "head");
    state.SetAnimation(0, "wave", true);  // does not key the head: back to its setup attachment
    state.Update(0.125f);
    state.Apply(s);
    EXPECT_EQ(s.FindSlot("head")->attachmentName(), "head");
}

// After the switch, Apply has to put back what wave had changed and idle does not key; otherwise
// the arm would stay at -40 degrees and the body 0.2 too high. The head then shows idle's own
// value, 5 degrees at 0.25 s, halfway to the 10 it reaches at 0.5 s.
TEST_F(SkeletonTest, PropertiesNoLongerKeyedReturnToTheSetupPose) {
    Skeleton s(data);
    AnimationState state(data);
    state.SetAnimation(0, "wave", true);
    state.Update(0.25f);
    state.Apply(s);
    EXPECT_FLOAT_EQ(s.FindBone("arm")->rotation, -120 + 80);
    EXPECT_FLOAT_EQ(s.FindBone("body")->y, 0.5f + 0.2f);  // the stepped key holds
    EXPECT_FLOAT_EQ(s.FindSlot("arm")->color.g, 0x80 / 255.0f);
    state.SetAnimation(0, "idle", true);  // keys neither the arm nor the body's position
    state.Update(0.25f);
    state.Apply(s);
    EXPECT_FLOAT_EQ(s.FindBone("arm")->rotation, -120);
    EXPECT_FLOAT_EQ(s.FindBone("body")->y, 0.5f);
    EXPECT_EQ(s.FindSlot("arm")->color, Color::white());
    EXPECT_FLOAT_EQ(s.FindBone("head")->rotation, 5);
}

TEST_F(SkeletonTest, DrawOrderKeysReorderTheSlotsWhileKeyed) {
    Skeleton s(data);
    AnimationState state(data);
    // Reads the order afresh at each call, from the slot at the back to the one in front.
    auto names = [&] {
        std::vector<std::string> r;
        for (const Slot* slot : s.drawOrder()) r.push_back(slot->name());
        return r;
    };
    EXPECT_THAT(names(), ElementsAre("arm", "body", "head", "hat"));
    state.SetAnimation(0, "wave", true);
    state.Update(0.25f);  // wave brings the arm in front of the body from 0.125 s to 0.375 s
    state.Apply(s);
    EXPECT_THAT(names(), ElementsAre("body", "arm", "head", "hat"));
    state.Update(0.125f);
    state.Apply(s);
    EXPECT_THAT(names(), ElementsAre("arm", "body", "head", "hat"));
    // The clock goes from 0.375 s to 0.625 s, which in the 0.5 s loop is 0.125 s of the second
    // cycle, exactly on the key that brings the arm forward.
    state.Update(0.25f);
    state.Apply(s);
    EXPECT_THAT(names(), ElementsAre("body", "arm", "head", "hat"));
    state.SetAnimation(0, "idle", true);
    state.Update(0.125f);
    state.Apply(s);
    EXPECT_THAT(names(), ElementsAre("arm", "body", "head", "hat"));
}

// The second segments run from 0.5 s to 1 s, so 0.625 s is 0.125 / 0.5 = 0.25 of the way. The
// linear head goes from 10 to 0 and stands at 7.5; the eased body has done an eighth of its change
// from 1.05 to 1, giving 1.04375, where a linear one would be at 1.0375.
TEST_F(SkeletonTest, CurvesShapeTheSegmentThatStartsAtTheirKey) {
    Skeleton s(data);
    AnimationState state(data);
    state.SetAnimation(0, "idle", true);
    state.Update(0.625f);  // a quarter into the second segments: the head's is linear, the body's eased
    state.Apply(s);
    EXPECT_FLOAT_EQ(s.FindBone("head")->rotation, 7.5f);
    EXPECT_FLOAT_EQ(s.FindBone("body")->scaleX, 1.05f - 0.05f * 0.125f);  // easeInOut at 0.25 is 0.125
}

// Both constructors accept null data: the skeleton then has no bones or slots and the state knows
// no animations, so lookups answer with null.
TEST_F(SkeletonTest, MissingDataIsLoggedAndGivesNull) {
    LogCapture log;
    EXPECT_EQ(SkeletonData::Load("no/such/skeleton"), nullptr);
    EXPECT_TRUE(log.containsError("no/such/skeleton"));
    Skeleton empty(nullptr);
    EXPECT_TRUE(empty.bones().empty());
    EXPECT_EQ(empty.FindSlot("x"), nullptr);
    AnimationState state(nullptr);
    EXPECT_EQ(state.SetAnimation(0, "idle", true), nullptr);
}

// Pointers are compared, so a second load must return the same object. Registered data is found
// under its path like a loaded file, and takes that path as its own.
TEST_F(SkeletonTest, DataIsLoadedOncePerPath) {
    EXPECT_EQ(SkeletonData::Load("sample"), data);
    auto custom = std::make_shared<SkeletonData>();
    custom->AddBone("root");
    SkeletonData::Register("custom/one", custom);
    EXPECT_EQ(SkeletonData::Load("custom/one"), custom);
    EXPECT_EQ(custom->path(), "custom/one");
}

struct MalformedCase {
    const char* name;
    const char* json;
    const char* error;
};

// Each case must give null data and a message that says what is wrong, with list positions counted
// from zero. Among the rules kept: a parent has to come before its child, key times may not go
// back from 1 to 0.5, and three points on one line do not form a polygon.
TEST(SkeletonData, MalformedDataIsRefusedWithWhereAndWhy) {
    Engine engine;
    const MalformedCase cases[] = {
        {"unknown member", R"({"bones": [{"name": "root", "angle": 3}]})", "bones[0]: unknown member \"angle\""},
        {"parent after child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bones[0].parent: unknown bone \"b\""},
        {"duplicate bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "a second bone named \"a\""},
        {"slot on unknown bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "slots[0].bone"},
        {"skin on unknown slot", R"({"skins": {"default": {"s": {}}}})", "skins.default.s: unknown slot"},
        {"bad attachment type",
         R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"x": {"type": "mesh"}}}}})",
         "skins.default.s.x.type"},
        {"degenerate polygon",
         R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"x": {"type": "polygon", "points": [[0, 0], [1, 1], [2, 2]]}}}}})",
         "not a simple polygon"},
        {"zero circle",
         R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"x": {"type": "circle"}}}}})",
         "positive radius"},
        {"keys out of order",
         R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations.m.bones.a.rotate[1].time: keys must be in time order"},
        {"unknown curve",
         R"({"bones": [{"name": "a"}], "animations": {"m": {"bones": {"a": {"rotate": [{"time": 0, "curve": "bounce"}]}}}}})",
         "unknown curve \"bounce\""},
        {"undeclared event", R"({"animations": {"m": {"events": [{"time": 0, "name": "go"}]}}})", "undeclared event \"go\""},
        {"event after the end",
         R"({"events": {"go": {}}, "animations": {"m": {"duration": 1, "events": [{"time": 2, "name": "go"}]}}})",
         "keyed after the end"},
        {"text for a number", R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0].x: expected a number"},
        {"not an object", "[1, 2]", "expected an object"},
        {"draw order missing a slot",
         R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}, {"name": "t", "bone": "a"}],
             "animations": {"m": {"drawOrder": [{"time": 0, "order": ["t"]}]}}})",
         "every slot must be listed once"},
        {"bones not a list", R"({"bones": 5})", "bones: expected a list"},
        {"skin not an object", R"({"skins": {"default": 3}})", "skins.default: expected an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json doc;
        // Parsing has to succeed first, so that the refusal below comes from the skeleton reader
        // and not from the text parser.
        ASSERT_TRUE(json::tryParse(c.json, doc));
        std::string error;
        EXPECT_EQ(SkeletonData::FromJson(doc, "t", &error), nullptr);
        EXPECT_THAT(error, HasSubstr(c.error));
    }
}

}  // namespace
