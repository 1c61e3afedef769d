/*
 * Sends touches through the event system to two overlapping canvases and checks which object takes
 * them, when a click counts and how the button shows its state. The fixture builds the scene in
 * SetUp; the tests change a flag or inject touches, run frames and read the click counter or ask
 * EventSystem directly. Screen points are in pixels on a 720 x 1280 screen with its centre at 360,
 * 640.
 */
#include "UiFixture.h"

#include <functional>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace uitest {
namespace {

// A button in the middle of a low canvas, and a higher canvas whose panel covers the left half
// of the screen.
class HitTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Reset here as well as in the member, because a test may call SetUp again for each of its
        // cases.
        clicks = 0;
        low = makeCanvas("Low", 0);
        // Centred, the button spans 160 to 560 across and 540 to 740 up; the panel hides the part
        // left of 360.
        RectTransform* b = makeRect("Button", low, {400, 200}, {0, 0});
        b->gameObject()->AddComponent<Image>();
        button = b->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        high = makeCanvas("High", 10);
        panel = makeRect("Panel", high, {360, 1280}, {0, 0}, {0, 0.5f}, {0, 0.5f});
        blocker = panel->gameObject()->AddComponent<Image>();
        // Fully transparent, yet it still takes touches: blocking depends on the raycast settings,
        // not on what can be seen.
        blocker->color = Color::clear();
        frames();
    }

public:
    Canvas* low = nullptr;
    Canvas* high = nullptr;
    Button* button = nullptr;
    RectTransform* panel = nullptr;
    Image* blocker = nullptr;
    int clicks = 0;
};

const Vec2 kLeftOfButton{300, 640};   // on the button, under the panel
const Vec2 kRightOfButton{500, 640};  // on the button, beside the panel

// Two outcomes are kept apart: whether the point is over UI and whether the button is clicked. A
// button that is not interactable still counts as UI, so those cases expect true with 0 clicks.
TEST_F(HitTest, TouchesReachTheTopmostCanvasThatTakesThem) {
    struct Case {
        const char* name;
        std::function<void(HitTest&)> setup;
        Vec2 at;
        int clicks;
        bool overUi;
    } cases[] = {
        {"beside the blocking panel", [](HitTest&) {}, kRightOfButton, 1, true},
        {"on the invisible blocking panel", [](HitTest&) {}, kLeftOfButton, 0, true},
        {"panel not a raycast target", [](HitTest& t) { t.blocker->raycastTarget = false; }, kLeftOfButton, 1, true},
        {"panel's group lets touches through",
         [](HitTest& t) { t.panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, kLeftOfButton, 1, true},
        {"canvas-wide group lets touches through",
         [](HitTest& t) { t.high->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, kLeftOfButton, 1, true},
        {"panel switched off", [](HitTest& t) { t.blocker->setEnabled(false); }, kLeftOfButton, 1, true},
        {"button's group not interactable",
         [](HitTest& t) { t.low->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }, kRightOfButton, 0, true},
        {"button not interactable", [](HitTest& t) { t.button->interactable = false; }, kRightOfButton, 0, true},
        {"low canvas drawn above", [](HitTest& t) { t.low->sortingOrder = 20; }, kLeftOfButton, 1, true},
        {"nothing there", [](HitTest&) {}, {700, 100}, 0, false},
    };
    for (const Case& k : cases) {
        // Rebuilds the whole scene, since each setup changes flags or adds groups that would carry
        // over into the next case. The last scene is left for the test's own TearDown.
        TearDown();
        SetUp();
        k.setup(*this);
        // Asked right after the setup with no frame in between, so the hit test has to see the
        // changed flags at once.
        EXPECT_EQ(EventSystem::IsPointOverUI(k.at), k.overUi) << k.name;
        tap(k.at);
        EXPECT_EQ(clicks, k.clicks) << k.name;
    }
}

// Two fingers are down together, and each id must answer for its own position: 3 is on the panel,
// 4 on an empty spot.
TEST_F(HitTest, PointerOverUiFollowsTheFingersTouch) {
    Input::InjectTouchDown(3, kLeftOfButton);
    Input::InjectTouchDown(4, {700, 100});
    frames();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(4));
    EXPECT_EQ(EventSystem::Raycast(kLeftOfButton), panel->gameObject());
    EXPECT_EQ(EventSystem::Raycast(kRightOfButton), button->gameObject());
}

TEST_F(HitTest, AClickNeedsPressAndReleaseOverTheButton) {
    struct Case {
        const char* name;
        Vec2 down, up;
        int clicks;
    } cases[] = {
        {"press and release on it", kRightOfButton, kRightOfButton + Vec2{30, 0}, 1},
        {"released elsewhere", kRightOfButton, {500, 1000}, 0},
        {"pressed elsewhere", {500, 1000}, kRightOfButton, 0},
    };
    for (const Case& k : cases) {
        clicks = 0;
        // Press, move and release each get their own frames, so the event system sees them as
        // separate steps. In the first case the finger slides to x = 530, still inside the
        // button's edge at 560, so the click counts.
        Input::InjectTouchDown(0, k.down);
        frames();
        Input::InjectTouchMove(0, k.up);
        frames();
        Input::InjectTouchUp(0, k.up);
        frames();
        EXPECT_EQ(clicks, k.clicks) << k.name;
    }
}

TEST_F(HitTest, PressedButtonShowsItsTint) {
    Input::InjectTouchDown(0, kRightOfButton);
    // The tint is read after 20 frames, which leaves time for a gradual change to end.
    frames(20);
    auto* image = button->gameObject()->GetComponent<Image>();
    EXPECT_NEAR(image->tint().r, button->colors.pressedColor.r, 1e-3f);
    Input::InjectTouchUp(0, kRightOfButton);
    frames(20);
    EXPECT_NEAR(image->tint().r, 1, 1e-3f);
    button->SetInteractable(false);
    frames(20);
    EXPECT_NEAR(image->tint().a, button->colors.disabledColor.a, 1e-3f);
}

// The camera canvas has order 100 against 0 and 10, but the overlay canvases still win wherever
// they have something to hit. The cover gets the touch at 700, 100, where they have nothing.
TEST_F(HitTest, OverlayCanvasesAreAboveCameraCanvases) {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->setTag("MainCamera");
    camGo->transform()->setPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->orthographicSize = 6.4f;
    Canvas* world = makeCanvas("World", 100);
    world->renderMode = RenderMode::ScreenSpaceCamera;
    world->planeDistance = 5;
    // Brings the root's geometry up to date with the mode and distance just set, before the cover
    // is stretched over it.
    world->UpdateRootGeometry();
    RectTransform* cover = makeRect("Cover", world, {});
    cover->StretchToParent();
    cover->gameObject()->AddComponent<Image>();
    frames();
    // Camera-canvas elements live in world units: the canvas spans the camera's view.
    Rect r = worldRect(cover);
    // An orthographic size of 6.4 is half the view height, so the height is 12.8 and the width
    // 12.8 * 720 / 1280 = 7.2. The plane lies 5 in front of the camera at -10, hence z = -5.
    EXPECT_NEAR(r.width, 7.2f, 1e-3f);
    EXPECT_NEAR(r.height, 12.8f, 1e-3f);
    EXPECT_NEAR(cover->transform()->position().z, -5, 1e-3f);
    EXPECT_EQ(EventSystem::Raycast(kRightOfButton), button->gameObject());
    EXPECT_EQ(EventSystem::Raycast({700, 100}), cover->gameObject());
    tap(kRightOfButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
