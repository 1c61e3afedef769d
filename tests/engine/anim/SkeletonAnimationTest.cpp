/*
 * Exercises the skeleton component inside a running engine: its fields in scene data, its clock,
 * its place in the frame, skins, and the pixels it draws. The component comes either from a
 * temporary scene file, which takes effect at the end of the first frame run, or from code that
 * initialises it on the spot. Frames then advance it by a fixed step, and results are read from
 * its animation state, its reports or a headless render.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/TempAssets.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
using ::testing::ElementsAre;

namespace animtest {

/// Notes the frame phase it is in, so that a skeleton report can say when it arrived.
class PhaseProbe : public Behaviour {
    ENGINE_COMPONENT(PhaseProbe)
public:
    // Holds the last phase this object went through, so a handler that reads "after Update" ran
    // between this object's Update and its LateUpdate. Empty until the first Update.
    std::string phase;
    void Update() override { phase = "after Update"; }
    void LateUpdate() override { phase = "after LateUpdate"; }
};
void PhaseProbe::describe(Schema&) {}
ENGINE_REGISTER(PhaseProbe)

/// Receives a frame animator's keyed events.
class AnimatorEventProbe : public Behaviour {
    ENGINE_COMPONENT(AnimatorEventProbe)
public:
    // Borrowed from the test, which sets it once the scene has loaded; events that arrive before
    // then are dropped.
    std::vector<std::string>* journal = nullptr;
    void Mark(std::string what) {
        if (journal) journal->push_back("animator " + what);
    }
};
// The clip's "function" member refers to the name registered here, so the two must stay the same.
void AnimatorEventProbe::describe(Schema& s) { s.method("Mark", &AnimatorEventProbe::Mark); }
ENGINE_REGISTER(AnimatorEventProbe)

}  // namespace animtest

namespace {

// Reads the sample out of the project's assets, so that a test whose engine is pointed at a
// temporary folder can write a copy there. A file that cannot be opened gives an empty text.
std::string sampleText() {
    std::ifstream in(std::string(PELLIX_ASSETS_DIR) + "/skeletons/sample.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Needs a live Engine. The fields are filled in before Initialize, which sets up the skeleton and
// the state from them, so a caller can use both before any frame has run. With an empty animation
// name nothing plays.
SkeletonAnimation* addSkeleton(const std::string& animation, bool loop) {
    GameObject* g = GameObject::Create("hero");
    auto* s = g->AddComponent<SkeletonAnimation>();
    s->skeletonData = SkeletonData::Load("sample");
    s->animationName = animation;
    s->loop = loop;
    s->Initialize(true);
    return s;
}

constexpr float kFrame = 0.0625f;  // a binary fraction, so that key times are hit exactly

// The first frame loads the scene and the second plays it: one frame of 1/16 s at the component's
// time scale of 2 gives 0.125 s, the 2 * kFrame expected below.
TEST(SkeletonAnimation, ReadsItsFieldsFromSceneDataAndCopiesThem) {
    coretest::TempAssets assets;
    assets.write("skeletons/sample.json", sampleText());
    assets.scene("S", R"({"objects": [{"name": "hero", "components": [
      {"type": "SkeletonAnimation", "skeletonData": "sample", "initialSkinName": "cap", "animationName": "wave",
       "loop": true, "timeScale": 2, "sortingLayerName": "Foreground", "sortingOrder": 3, "visible": false}]}]})");
    Engine e({assets.dir(), ""});
    Scenes().LoadScene("S");
    e.run(2, kFrame);  // the load takes effect at the end of the first frame
    auto* s = e.activeScene().FindRoot("hero")->GetComponent<SkeletonAnimation>();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->valid());
    EXPECT_EQ(s->skeleton().skinName(), "cap");
    ASSERT_TRUE(s->state().GetCurrent(0));
    EXPECT_EQ(s->state().GetCurrent(0)->animationName(), "wave");
    EXPECT_TRUE(s->state().GetCurrent(0)->loop);
    EXPECT_DOUBLE_EQ(s->state().GetCurrent(0)->trackTime(), 2 * kFrame);
    EXPECT_EQ(s->sortingOrder, 3);

    // The copy points at the same skeleton data object and must already wear the skin, with no
    // frame run in between.
    GameObject* copy = Instantiate(s->gameObject());
    auto* c = copy->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(c->skeletonData, s->skeletonData);
    EXPECT_EQ(c->skeleton().skinName(), "cap");
    EXPECT_FALSE(c->visible);
}

// The component stays on its object without data, and its state can still be called, answering
// with null.
TEST(SkeletonAnimation, AMissingSkeletonIsLoggedAndLeavesAnEmptySkeleton) {
    coretest::TempAssets assets;
    assets.scene("S", R"({"objects": [{"name": "hero", "components": [
      {"type": "SkeletonAnimation", "skeletonData": "gone", "animationName": "wave"}]}]})");
    Engine e({assets.dir(), ""});
    LogCapture log;
    Scenes().LoadScene("S");
    e.run(3, kFrame);
    EXPECT_TRUE(log.containsError("gone"));
    auto* s = e.activeScene().FindRoot("hero")->GetComponent<SkeletonAnimation>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->valid());
    EXPECT_FALSE(s->HasAnimation("wave"));
    EXPECT_EQ(s->state().SetAnimation(0, "wave", true), nullptr);
}

struct ClockCase {
    const char* name;
    bool unscaledTime;
    float gameTimeScale;
    float componentTimeScale;
    double trackTime;  // after 8 frames of 1/16 s
};

// Eight frames of 1/16 s make 0.5 s of real time. Unscaled time ignores the game's scale, while
// the component's own scale applies to either clock: at half game speed the result is 0.5 * 0.5 =
// 0.25 s, and a component held at 0 stays at 0 even on unscaled time.
TEST(SkeletonAnimation, AdvancesOnTheClockItChooses) {
    const ClockCase cases[] = {
        {"scaled time", false, 1, 1, 0.5},
        {"scaled time, game stopped", false, 0, 1, 0},
        {"unscaled time, game stopped", true, 0, 1, 0.5},
        {"scaled time, game at half speed", false, 0.5f, 1, 0.25},
        {"component at double speed", false, 1, 2, 1.0},
        {"component held", true, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        SkeletonAnimation* s = addSkeleton("idle", true);
        s->unscaledTime = c.unscaledTime;
        s->timeScale = c.componentTimeScale;
        Time::setTimeScale(c.gameTimeScale);
        e.run(8, kFrame);
        EXPECT_DOUBLE_EQ(s->state().GetCurrent(0)->trackTime(), c.trackTime);
    }
}

// Wave's events fall in frames 4 and 8 and its completion in frame 8. If the skeleton advanced
// during Update and ahead of the probe, the phase would still read "after LateUpdate" from the
// frame before.
TEST(SkeletonAnimation, ReportsArriveBetweenUpdateAndLateUpdate) {
    Engine e;
    SkeletonAnimation* s = addSkeleton("wave", false);
    auto* probe = s->gameObject()->AddComponent<animtest::PhaseProbe>();
    std::vector<std::string> seen;
    s->state().Event.add([&](const TrackEntryPtr&, const SkeletonEvent& ev) { seen.push_back(ev.name + " " + probe->phase); });
    s->state().Complete.add([&](const TrackEntryPtr&) { seen.push_back("complete " + probe->phase); });
    e.run(8, kFrame);
    EXPECT_THAT(seen, ElementsAre("wave after Update", "blink after Update", "complete after Update"));
}

TEST(SkeletonAnimation, SkeletonsReportAfterTheFrameAnimatorsOfTheSameFrame) {
    coretest::TempAssets assets;
    assets.write("skeletons/sample.json", sampleText());
    assets.write("animations/probe.json", R"({"clips": {"Mark": {"duration": 1,
      "events": [{"time": 0.25, "function": "Mark", "string": "event"}]}},
      "states": [{"name": "Mark", "clip": "Mark"}]})");
    // Created first, so that scene order alone would put the skeleton's reports first.
    assets.scene("S", R"({"objects": [
      {"name": "skeleton", "components": [{"type": "SkeletonAnimation", "skeletonData": "sample", "animationName": "wave"}]},
      {"name": "animator", "components": [{"type": "Animator", "controller": "probe"}, {"type": "AnimatorEventProbe"}]}]})");
    Engine e({assets.dir(), ""});
    Scenes().LoadScene("S");
    // The objects exist after this frame, so the journal and the handler can be attached no
    // earlier.
    e.run(1, kFrame);
    std::vector<std::string> journal;
    e.activeScene().FindRoot("animator")->GetComponent<animtest::AnimatorEventProbe>()->journal = &journal;
    e.activeScene().FindRoot("skeleton")->GetComponent<SkeletonAnimation>()->state().Event.add(
        [&](const TrackEntryPtr&, const SkeletonEvent& ev) { journal.push_back("skeleton " + ev.name); });
    e.run(4, kFrame);  // both reach 0.25 s in the same frame
    EXPECT_THAT(journal, ElementsAre("animator event", "skeleton wave"));
}

// The 0.125 s played must survive first a disabled component and then an inactive object. The
// component is enabled again before the object is switched off, with no frame in between, so the
// second half tests the inactive object alone.
TEST(SkeletonAnimation, ADisabledSkeletonHoldsItsPose) {
    Engine e;
    SkeletonAnimation* s = addSkeleton("idle", true);
    e.run(2, kFrame);
    s->setEnabled(false);
    e.run(4, kFrame);
    EXPECT_DOUBLE_EQ(s->state().GetCurrent(0)->trackTime(), 2 * kFrame);
    s->setEnabled(true);
    s->gameObject()->SetActive(false);
    e.run(4, kFrame);
    EXPECT_DOUBLE_EQ(s->state().GetCurrent(0)->trackTime(), 2 * kFrame);
}

// Changing the skin resets the pose, so the component has to apply the current animation again
// within the call; no frame runs before the checks. At 0.5625 s idle is an eighth into the head's
// second segment, from 10 degrees at 0.5 s to 0 at 1 s, which gives 8.75.
TEST(SkeletonAnimation, SetSkinPosesTheNewSkinAtOnce) {
    Engine e;
    SkeletonAnimation* s = addSkeleton("idle", true);
    e.run(9, kFrame);  // 0.5625 s: idle shows head-blink
    ASSERT_EQ(s->skeleton().FindSlot("head")->attachmentName(), "head-blink");
    ASSERT_TRUE(s->SetSkin("cap"));
    EXPECT_NE(s->skeleton().FindSlot("hat")->attachment(), nullptr);
    EXPECT_EQ(s->skeleton().FindSlot("head")->attachmentName(), "head-blink");  // still keyed by idle
    EXPECT_NEAR(s->skeleton().FindBone("head")->rotation, 10 - 10 * 0.125f, 1e-4);
}

// The sample at the origin with the default camera (5 units half height on 720x1280, 128 pixels
// per unit): the body's rectangle is centred 1.1 units above the origin.
class SkeletonDrawing : public ::testing::Test {
protected:
    // Rendering is started before any frame runs, so that ReadPixel has an image to read. The
    // skeleton gets no animation, so the positions tested are those of the setup pose.
    void SetUp() override {
        render = &e.system<RenderSystem>();
        ASSERT_TRUE(render->StartHeadless());
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = Color::black();
        skeleton = addSkeleton("", false);
    }
    // Allows about 5 steps of 255 per channel; alpha is not compared.
    static bool near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }

    Engine e;
    RenderSystem* render = nullptr;
    Camera* camera = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    const Color body{0x3C / 255.0f, 0x78 / 255.0f, 0xC8 / 255.0f, 1};
    const Color head{0xF0 / 255.0f, 0xC8 / 255.0f, 0x90 / 255.0f, 1};
    const Color hat{0xC8 / 255.0f, 0x30 / 255.0f, 0x30 / 255.0f, 1};
};

// Pixel (360, 640) is the origin and y counts upwards: the body's centre is at 1.1 * 128 = 141 and
// the head sample at 2.05 * 128 = 262. The hat sample lies at (1.7 + 0.85) * 128 = 326 and stays
// black until the cap skin supplies a hat.
TEST_F(SkeletonDrawing, DrawsItsAttachmentsWhereTheBonesAre) {
    e.run(1, kFrame);
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 141), body));  // 1.1 units up
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 262), head));  // 2.05 units up
    EXPECT_TRUE(near(render->ReadPixel(360 - 100, 640 + 141), Color::black()));
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 326), Color::black()));
    skeleton->SetSkin("cap");
    e.run(1, kFrame);
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 326), hat));  // the cap's hat, 0.85 units along the head bone
}

// Two units to the right are 256 pixels. A scale of -1 mirrors the outline and reverses its
// winding, and the body must be drawn all the same.
TEST_F(SkeletonDrawing, FollowsItsObjectAndHidesWhenNotVisible) {
    skeleton->transform()->setPosition({2, 0, 0});
    skeleton->transform()->setLocalScale({-1, 1, 1});
    e.run(1, kFrame);
    EXPECT_TRUE(near(render->ReadPixel(360 + 256, 640 + 141), body));
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 141), Color::black()));
    skeleton->visible = false;
    e.run(1, kFrame);
    EXPECT_TRUE(near(render->ReadPixel(360 + 256, 640 + 141), Color::black()));
}

}  // namespace

namespace {

// With its pivot at the lower left corner the block grows right and up from the bone: pixel (400,
// 660) is 40 right and 20 up, inside 82 x 41, and 450 is 90 right, outside. Turned by 90 degrees
// it covers 41 to the left and 82 up, so the filled sample moves to 20 left and 60 up.
TEST(SkeletonSprites, ASpriteAttachmentDrawsTheSpriteAtItsPivotInBoneSpace) {
    coretest::TempAssets assets;
    assets.write("sprites/test/block.json",
                 R"({"shape": "rectangle", "size": [64, 32], "fill": "#00FF00", "pivot": [0, 0]})");
    assets.write("skeletons/s.json", R"({"bones": [{"name": "root"}],
      "slots": [{"name": "a", "bone": "root", "attachment": "flat"}, {"name": "b", "bone": "root"}],
      "skins": {"default": {"a": {"flat": {"type": "sprite", "sprite": "test/block"},
                                  "turned": {"type": "sprite", "sprite": "test/block", "rotation": 90}},
                            "b": {"lost": {"type": "sprite", "sprite": "test/none"}}}}})");
    Engine e({assets.dir(), ""});
    auto& render = e.system<RenderSystem>();
    ASSERT_TRUE(render.StartHeadless());
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = Color::black();
    // Opened before the skeleton is loaded, because the missing sprite is reported during the
    // load.
    LogCapture log;
    auto* s = GameObject::Create("s")->AddComponent<SkeletonAnimation>();
    s->skeletonData = SkeletonData::Load("s");
    ASSERT_TRUE(s->skeletonData);
    EXPECT_TRUE(log.containsError("test/none"));  // the attachment stays, drawing nothing
    s->Initialize(true);
    ASSERT_TRUE(s->skeleton().SetAttachment("b", "lost"));
    e.run(1);
    // 0.64 x 0.32 units from the origin up and to the right: 82 x 41 pixels.
    EXPECT_EQ(render.ReadPixel(400, 660), Color(0, 1, 0, 1));
    EXPECT_EQ(render.ReadPixel(450, 660), Color::black());
    s->skeleton().SetAttachment("a", "turned");
    e.run(1);
    EXPECT_EQ(render.ReadPixel(340, 700), Color(0, 1, 0, 1));
    EXPECT_EQ(render.ReadPixel(400, 660), Color::black());
}

}  // namespace
