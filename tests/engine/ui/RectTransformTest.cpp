/*
 * Checks how anchors, pivot, size, scale and rotation of a rectangle combine into screen
 * coordinates. Several tests hang rectangles under panel(), whose corner lies off the origin so
 * that a lost parent offset shows up, then change properties and compare worldRect() with
 * hand-worked numbers. No test here calls frames(), so geometry has to be current as soon as it is
 * read. The canvas tests cover the scale between screen pixels and canvas units.
 */
#include "UiFixture.h"

#include "engine/core/Transform.h"

using namespace engine;

namespace uitest {
namespace {

void expectRect(const Rect& r, const Rect& want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

class RectTransformTest : public UiTest {
protected:
    // A 400x300 panel with its lower-left corner at screen (100, 200).
    RectTransform* panel() {
        // Each call makes another canvas with its own panel, so a test calls this once and keeps
        // the pointer.
        Canvas* c = makeCanvas();
        return makeRect("Panel", c, {400, 300}, {100, 200}, {0, 0}, {0, 0});
    }
};

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInPixels) {
    Canvas* c = makeCanvas();
    expectRect(worldRect(c->rectTransform()), {0, 0, 720, 1280}, "canvas");
    EXPECT_FLOAT_EQ(c->scaleFactor(), 1);
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    // The size is the anchor span times the parent's size plus sizeDelta: with insets, 400 - 20 =
    // 380 by 300 - 40 = 260. anchoredPosition then moves the pivot away from its anchor: the top
    // right case starts at 500 - 10 - 100 = 390 and 500 - 20 - 50 = 430.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect world;
    } cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 325, 100, 50}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {390, 430, 100, 50}},
        {"bottom left, offset", {0, 0}, {0, 0}, {0, 0}, {40, 40}, {5, 6}, {105, 206, 40, 40}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 300}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {110, 220, 380, 260}},
        {"stretch across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {100, 440, 400, 60}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 200, 200, 300}},
    };
    // The cases share one parent and stay in place, since siblings do not affect one another
    // without a layout group.
    RectTransform* p = panel();
    for (const Case& k : cases) {
        RectTransform* rt = makeRect(k.name, p, {});
        rt->setAnchorMin(k.anchorMin);
        rt->setAnchorMax(k.anchorMax);
        rt->setPivot(k.pivot);
        rt->setSizeDelta(k.sizeDelta);
        rt->setAnchoredPosition(k.anchoredPosition);
        expectRect(worldRect(rt), k.world, k.name);
        // Local and world widths agree because the canvas scale is 1 at this screen size.
        EXPECT_NEAR(rt->rect().width, k.world.width, 1e-3f) << k.name;
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    RectTransform* p = panel();
    RectTransform* fill = makeRect("Fill", p, {});
    fill->StretchToParent();
    RectTransform* corner = makeRect("Corner", fill, {20, 20}, {-5, -5}, {1, 1}, {1, 1});
    // Resizing after both children exist makes the change pass through two levels. The panel's
    // upper-right corner moves to (700, 300), so the small rectangle starts at 700 - 5 - 20 = 675
    // and 300 - 5 - 20 = 275.
    p->setSizeDelta({600, 100});
    expectRect(worldRect(fill), {100, 200, 600, 100}, "fill");
    expectRect(worldRect(corner), {675, 275, 20, 20}, "corner keeps its anchored position");
    EXPECT_EQ(corner->anchoredPosition(), (Vec2{-5, -5}));
}

TEST_F(RectTransformTest, LocalPositionWritesReadBackAsAnchoredPosition) {
    RectTransform* p = panel();
    RectTransform* rt = makeRect("Child", p, {50, 50}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    // The parent's pivot is its lower-left corner, the child's anchor too.
    EXPECT_NEAR(rt->transform()->localPosition().x, 0, 1e-4f);
    // Local position counts from the parent's pivot, anchored position from the anchor. Here they
    // are the same point, so the value carries over unchanged.
    rt->transform()->setLocalPosition({30, 40, 0});
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{30, 40}));
    // The anchored position stays (30, 40) while its anchor goes to the panel's opposite corner,
    // which carries the rectangle along by (400, 300).
    rt->setAnchorMin({1, 1});
    rt->setAnchorMax({1, 1});
    expectRect(worldRect(rt), {100 + 400 + 30 - 25, 200 + 300 + 40 - 25, 50, 50}, "moved with its new anchor");
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivot) {
    RectTransform* p = panel();
    RectTransform* rt = makeRect("Scaled", p, {100, 100}, {100, 100}, {0, 0}, {0, 0});
    rt->transform()->setLocalScale({2, 2, 1});
    expectRect(worldRect(rt), {200, 300, 200, 200}, "scaled about the lower-left pivot");
    // The anchored position places the pivot, so the pivot stays at (200, 300) and the rectangle
    // now lies below and to the left of it. At half scale it covers 150 to 200 and 250 to 300.
    rt->setPivot({1, 1});
    rt->transform()->setLocalScale({0.5f, 0.5f, 1});
    expectRect(worldRect(rt), {150, 250, 50, 50}, "scaled about the upper-right pivot");
    rt->transform()->setLocalScale({1, 1, 1});
    // Corner 0 is the lower-left one before the turn, 100 left of and below the pivot. Half a turn
    // takes it 100 right and above, to (300, 400).
    rt->transform()->setLocalEulerAngles({0, 0, 180});
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 300, 1e-3f);
    EXPECT_NEAR(corners[0].y, 400, 1e-3f);
}

TEST_F(RectTransformTest, ScalerMatchesWidthOrHeight) {
    // The scales fit 720x1280 as the size of scale 1. 1440x1280 is twice as wide but equally high,
    // so match 0 gives 2 and match 1 gives 1.
    struct Case {
        int width, height;
        float match, scale;
    } cases[] = {{720, 1280, 0, 1}, {360, 640, 0, 0.5f}, {1440, 1280, 0, 2}, {1440, 1280, 1, 1}, {1440, 2560, 0.5f, 2}};
    for (const Case& k : cases) {
        restart(k.width, k.height);
        Canvas* c = makeCanvas();
        c->matchWidthOrHeight = k.match;
        // Applies the new match value at once, as no frame runs before the scale is read.
        c->UpdateRootGeometry();
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4f) << k.width << "x" << k.height;
        Rect r = worldRect(c->rectTransform());
        EXPECT_NEAR(r.width, float(k.width), 1e-2f);
        EXPECT_NEAR(r.height, float(k.height), 1e-2f);
        // In canvas units the root is the pixel size over the scale: 360 pixels at 0.5 are 720
        // units.
        EXPECT_NEAR(c->rectTransform()->rect().width, float(k.width) / k.scale, 1e-2f);
    }
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangle) {
    RectTransform* p = panel();
    Vec2 local;
    // The test ends if this fails, since the output is worth comparing only after success. The
    // result counts from the panel's pivot: 150 - 100 and 250 - 200.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(p, {150, 250}, local));
    EXPECT_EQ(local, (Vec2{50, 50}));
    // The panel ends at 500 both across and up, so the two points lie one unit to either side of
    // its edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(p, {499, 499}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(p, {501, 250}));
}

}  // namespace
}  // namespace uitest
