// Screen, viewport and world conversions of the orthographic camera, and which camera is the main one.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

// Checks the camera against points worked out by hand, in a fresh Engine per test that is declared
// first because objects, cameras and the screen size depend on it. Conversions are compared
// component by component with a tolerance of 0.001, and the label names the failing case. The last
// test follows Camera::main() as cameras are added, tagged, disabled and deactivated.
void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST(Camera, ConvertsBetweenScreenViewportAndWorld) {
    Engine e;
    GameObject* g = GameObject::Create("cam");
    g->transform()->setPosition({1, 2, -10});
    auto* cam = g->AddComponent<Camera>();
    cam->orthographicSize = 5;  // 10 units high, 5.625 wide on 720x1280
    struct Case {
        const char* what;
        Vec3 screen, world;
    };
    // The z of a screen point is its distance in front of the camera, so 10 lands on world z 0 and
    // 0 on the camera's own -10. A quarter up is 320 of 1280 pixels: 2.5 of 10 units above the
    // bottom at -3, giving -0.5.
    const Case cases[] = {
        {"centre", {360, 640, 10}, {1, 2, 0}},
        {"bottom left", {0, 0, 0}, {1 - 2.8125f, -3, -10}},
        {"top right", {720, 1280, 10}, {1 + 2.8125f, 7, 0}},
        {"a quarter up", {360, 320, 10}, {1, -0.5f, 0}},
    };
    for (const Case& c : cases) {
        expectNear(cam->ScreenToWorldPoint(c.screen), c.world, c.what);
        // The same pair is run backwards, so the two conversions must be inverses, depth included.
        expectNear(cam->WorldToScreenPoint(c.world), c.screen, c.what);
    }
    expectNear(cam->ViewportToWorldPoint({1, 0.5f, 10}), {1 + 2.8125f, 2, 0}, "viewport right edge");
    expectNear(cam->WorldToViewportPoint({1, 7, 0}), {0.5f, 1, 10}, "viewport top");
    // Moving the camera moves the view.
    g->transform()->setPosition({0, 0, -10});
    expectNear(cam->ScreenToWorldPoint({360, 640, 10}), {0, 0, 0}, "after moving");
}

TEST(Camera, TheViewFollowsTheScreenSize) {
    Engine e;
    e.system<RenderSystem>().StartHeadless(1280, 720);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->orthographicSize = 3.6f;
    // The height is twice 3.6, and 7.2 * 1280 / 720 gives 12.8.
    EXPECT_NEAR(cam->viewWidth(), 12.8f, 1e-4f);
    expectNear(cam->ScreenToWorldPoint({1280, 720, 0}), {6.4f, 3.6f, 0}, "top right");
}

TEST(Camera, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabledOne) {
    Engine e;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* plain = GameObject::Create("plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain);
    GameObject* taggedObject = GameObject::Create("tagged");
    taggedObject->setTag("MainCamera");
    auto* tagged = taggedObject->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), plain);
    tagged->setEnabled(true);
    // The component stays enabled here; an inactive object alone is enough to rule its camera out.
    taggedObject->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
}

}  // namespace
