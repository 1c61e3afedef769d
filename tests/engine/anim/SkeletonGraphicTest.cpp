/*
 * Checks the canvas version of the skeleton component by the pixels it leaves and the track time
 * it reaches. The fixture puts one looping skeleton in the middle of an overlay canvas, so its
 * pivot is at pixel (360, 640). The drawing tests change a field, run a frame and read the image
 * again, since a change shows once a new frame is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// An overlay canvas at the reference resolution (one canvas unit is one pixel) with a skeleton
// element at its centre.
class SkeletonGraphicTest : public ::testing::Test {
protected:
    void SetUp() override {
        render = &e.system<RenderSystem>();
        ASSERT_TRUE(render->StartHeadless());
        GameObject* cam = GameObject::Create("Main Camera");
        cam->setTag("MainCamera");
        cam->AddComponent<Camera>()->backgroundColor = Color::black();
        GameObject* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        // Gives the root its geometry by hand, as no frame has run yet, before the child element
        // is placed in it.
        canvas->UpdateRootGeometry();
        GameObject* go = GameObject::Create("Hero", root->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->setSizeDelta({200, 300});
        graphic = go->AddComponent<SkeletonGraphic>();
        graphic->skeletonData = SkeletonData::Load("sample");
        graphic->animationName = "idle";
        graphic->loop = true;
        graphic->Initialize(true);
    }
    static bool near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }

    Engine e;
    RenderSystem* render = nullptr;
    Canvas* canvas = nullptr;
    SkeletonGraphic* graphic = nullptr;
    const Color body{0x3C / 255.0f, 0x78 / 255.0f, 0xC8 / 255.0f, 1};
};

TEST_F(SkeletonGraphicTest, DrawsInsideItsCanvasAtItsPivot) {
    e.run(1);
    // 100 canvas units per skeleton unit: the body's centre stands 110 pixels above the pivot.
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 110), body));
    EXPECT_TRUE(near(render->ReadPixel(360 - 60, 640 + 110), Color::black()));
    // Doubling the scale moves the body's centre to 1.1 * 200 = 220 pixels and doubles its width,
    // so the column 60 pixels left of the pivot, black before, is now inside it.
    graphic->canvasUnitsPerUnit = 200;
    e.run(1);
    EXPECT_TRUE(near(render->ReadPixel(360 - 60, 640 + 220), body));
}

TEST_F(SkeletonGraphicTest, FadesWithItsCanvasGroupAndColourAndHides) {
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0;
    e.run(1);
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 110), Color::black()));
    group->alpha = 1;
    graphic->color = Color(1, 1, 1, 0.5f);
    e.run(1);
    // Half of each channel remains over black; blue, for example, goes from 200/255 to 100/255.
    Color half = Color::lerp(Color::black(), body, 0.5f);
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 110), half));
    graphic->visible = false;
    e.run(1);
    EXPECT_TRUE(near(render->ReadPixel(360, 640 + 110), Color::black()));
}

TEST_F(SkeletonGraphicTest, PlaysOnUnscaledTimeByDefault) {
    EXPECT_TRUE(graphic->unscaledTime);
    Time::setTimeScale(0);
    e.run(8, 0.0625f);
    EXPECT_DOUBLE_EQ(graphic->state().GetCurrent(0)->trackTime(), 0.5);
    // The game's time scale is still 0, so on scaled time eight more frames add nothing to the 0.5
    // s.
    graphic->unscaledTime = false;
    e.run(8, 0.0625f);
    EXPECT_DOUBLE_EQ(graphic->state().GetCurrent(0)->trackTime(), 0.5);
}

}  // namespace
