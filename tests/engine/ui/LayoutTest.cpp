/*
 * Checks how layout groups, the grid, the content fitter and text measurement turn child sizes
 * into rectangles. group() builds a fresh canvas with one layout group on it, item() adds children
 * with optional layout wishes, and rebuild() or frames() runs the layout before the results are
 * compared. The group starts at the screen origin, so expected numbers can be read as offsets
 * inside it. y grows upwards, so in a vertical stack a later child has the smaller y.
 */
#include "UiFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace uitest {
namespace {

class LayoutTest : public UiTest {
protected:
    // A 300x400 group whose lower-left corner sits at screen (0, 0).
    template <class Group>
    Group* group(Vec2 size = {300, 400}) {
        Canvas* c = makeCanvas();
        RectTransform* rt = makeRect("Group", c, size, {0, 0}, {0, 0}, {0, 0});
        return rt->gameObject()->AddComponent<Group>();
    }
    // A wish of -1 means not given. The name uses the child count before the new child is added,
    // so children appended in turn become Item0, Item1 and so on.
    RectTransform* item(Component* parent, Vec2 size, float preferredW = -1, float preferredH = -1, float flexibleW = -1,
                        float flexibleH = -1) {
        RectTransform* rt = makeRect("Item" + std::to_string(parent->transform()->childCount()), parent, size);
        // An item without a wish gets no LayoutElement, so the group has just its rectangle to go
        // by. A wish of 0 counts as given.
        if (preferredW >= 0 || preferredH >= 0 || flexibleW >= 0 || flexibleH >= 0) {
            auto* le = rt->gameObject()->AddComponent<LayoutElement>();
            le->preferredWidthValue = preferredW;
            le->preferredHeightValue = preferredH;
            le->flexibleWidthValue = flexibleW;
            le->flexibleHeightValue = flexibleH;
        }
        return rt;
    }
    // Lays out the rectangle on c's own object at once, without running a frame, so sizes can be
    // read on the next line.
    static void rebuild(Component* c) { LayoutRebuilder::ForceRebuildLayoutImmediate(c->gameObject()->GetComponent<RectTransform>()); }
};

void expectRect(const Rect& r, const Rect& want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(r.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(r.height, want.height, 1e-3f) << what;
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTop) {
    struct Case {
        const char* name;
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        TextAnchor alignment;
        // Worked from the 300x400 group: upper left puts the first child at 400 - 20 - 40 = 340
        // and the second at 340 - 10 - 60 = 270. For middle centre the stack is 40 + 10 + 60 = 110
        // high, which leaves 250 of the inner 360 spare; half goes above, so the first child lands
        // at 400 - 20 - 125 - 40 = 215.
        Rect first, second;
    } cases[] = {
        // Children keep their own sizes (50x40 and 80x60), aligned left or centred.
        {"own sizes, upper left", false, false, false, false, TextAnchor::UpperLeft, {10, 340, 50, 40}, {10, 270, 80, 60}},
        {"own sizes, middle centre", false, false, false, false, TextAnchor::MiddleCenter, {125, 215, 50, 40}, {110, 145, 80, 60}},
        {"own sizes, lower right", false, false, false, false, TextAnchor::LowerRight, {240, 90, 50, 40}, {210, 20, 80, 60}},
        // Controlled heights are the preferred 30 and 50; without a preferred width only
        // force-expand gives the inner width.
        {"control both, no expand", true, true, false, false, TextAnchor::UpperLeft, {10, 350, 0, 30}, {10, 290, 0, 50}},
        {"control both, expand width", true, true, true, false, TextAnchor::UpperLeft, {10, 350, 280, 30}, {10, 290, 280, 50}},
        // Force-expanded heights share the spare 400 - 40 - 10 - 80 = 270 units equally.
        {"control and expand", true, true, true, true, TextAnchor::UpperLeft, {10, 215, 280, 165}, {10, 20, 280, 185}},
    };
    for (const Case& k : cases) {
        auto* g = group<VerticalLayoutGroup>();
        // The first pair pads the width and the second the height, which leaves 280x360 inside.
        g->padding = {10, 10, 20, 20};
        g->spacing = 10;
        g->childAlignment = k.alignment;
        g->childControlWidth = k.controlWidth;
        g->childControlHeight = k.controlHeight;
        g->childForceExpandWidth = k.expandWidth;
        g->childForceExpandHeight = k.expandHeight;
        // Own and preferred heights differ (40 against 30, 60 against 50), so the result shows
        // which of them the group used.
        RectTransform* a = item(g, {50, 40}, -1, 30);
        RectTransform* b = item(g, {80, 60}, -1, 50);
        rebuild(g);
        expectRect(worldRect(a), k.first, std::string(k.name) + " first");
        expectRect(worldRect(b), k.second, std::string(k.name) + " second");
        // The group's parent is the canvas that group() made, so the whole tree goes before the
        // next case builds its own.
        Destroy(g->gameObject()->parentObject());
        frames();
    }
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareWidthByFlexibility) {
    auto* g = group<HorizontalLayoutGroup>({320, 100});
    g->spacing = 10;
    // Off, so that the item of flexibility 0 takes no share of the spare width.
    g->childForceExpandWidth = false;
    // The items start with zero size, so the widths below can come from nothing but the
    // LayoutElement values.
    RectTransform* fixed = item(g, {}, 100, -1, 0);
    RectTransform* one = item(g, {}, 20, -1, 1);
    RectTransform* three = item(g, {}, 20, -1, 3);
    rebuild(g);
    // Spare: 320 - (100 + 20 + 20) - 2 * 10 = 160, split 1:3.
    expectRect(worldRect(fixed), {0, 0, 100, 100}, "fixed");
    // Each flexible item starts from its preferred 20: 20 + 160 * 1/4 = 60 and 20 + 160 * 3/4 =
    // 140. The last one ends at 180 + 140 = 320, the group's full width.
    expectRect(worldRect(one), {110, 0, 60, 100}, "flexible 1");
    expectRect(worldRect(three), {180, 0, 140, 100}, "flexible 3");
    // Flexibility plays no part here: 100 + 20 + 20 plus two gaps of 10. That this equals the
    // spare width is chance.
    EXPECT_FLOAT_EQ(g->preferredWidth(), 160);
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoSlot) {
    auto* g = group<VerticalLayoutGroup>();
    // The children keep their own heights, which makes a slot exactly 50 tall.
    g->childControlHeight = false;
    g->childForceExpandHeight = false;
    RectTransform* a = item(g, {100, 50});
    RectTransform* hidden = item(g, {100, 50});
    RectTransform* ignored = item(g, {100, 50});
    ignored->gameObject()->AddComponent<LayoutElement>()->ignore = true;
    // No slot here would give this position, so any placement by the group would show.
    ignored->setAnchoredPosition({7, 7});
    RectTransform* b = item(g, {100, 50});
    // Hidden while it stands between a and b, so a slot left for it would push b from 300 down to
    // 250.
    hidden->gameObject()->SetActive(false);
    frames();  // canvases rebuild their layouts every frame
    EXPECT_NEAR(worldRect(a).y, 350, 1e-3f);
    EXPECT_NEAR(worldRect(b).y, 300, 1e-3f);
    EXPECT_EQ(ignored->anchoredPosition(), (Vec2{7, 7}));
    hidden->gameObject()->SetActive(true);
    frames();
    // Active again, the child takes the slot from 300 to 350 and b moves down by 50.
    EXPECT_NEAR(worldRect(b).y, 250, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheChosenCorner) {
    // Four cells in two columns make a block 205 wide and 200 high at the group's upper left, y
    // 200 to 400. Horizontal filling puts child 2 first in the second row, vertical filling first
    // in the second column. From the lower right, the second row is the upper one and begins at
    // the right, which gives (105, 300).
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::StartAxis axis;
        Vec2 thirdCell;  // lower-left corner of child 2
    } cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, {0, 200}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical, {105, 300}},
        {GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::StartAxis::Horizontal, {105, 300}},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::StartAxis::Horizontal, {0, 300}},
    };
    for (const Case& k : cases) {
        // A width of 310 would hold three cells (3 * 100 + 2 * 5), so the two columns come from
        // the constraint and not from lack of room.
        auto* g = group<GridLayoutGroup>({310, 400});
        g->cellSize = {100, 100};
        g->spacing = {5, 0};
        g->startCorner = k.corner;
        g->startAxis = k.axis;
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 2;
        std::vector<RectTransform*> cells;
        // Much smaller than a cell, so the width of 100 checked below shows that the grid sets the
        // size.
        for (int i = 0; i < 4; ++i) cells.push_back(item(g, {10, 10}));
        rebuild(g);
        Rect r = worldRect(cells[2]);
        EXPECT_NEAR(r.x, k.thirdCell.x, 1e-3f) << int(k.corner) << "/" << int(k.axis);
        EXPECT_NEAR(r.y, k.thirdCell.y, 1e-3f) << int(k.corner) << "/" << int(k.axis);
        EXPECT_NEAR(r.width, 100, 1e-3f);
        // Two rows of 100 without vertical spacing; the group's own height of 400 does not count.
        EXPECT_NEAR(g->preferredHeight(), 200, 1e-3f);
        Destroy(g->gameObject()->parentObject());
        frames();
    }
}

TEST_F(LayoutTest, FitterSizesContentToItsChildren) {
    auto* g = group<VerticalLayoutGroup>();
    RectTransform* content = g->rectTransform();
    // The pivot goes to the upper-left corner and the position then puts that corner at y 400, so
    // a change of height moves just the lower edge.
    content->setPivot({0, 1});
    content->setAnchoredPosition({0, 400});
    g->spacing = 5;
    g->padding = {0, 0, 10, 10};
    g->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) item(g, {}, -1, 40);
    rebuild(g);
    EXPECT_NEAR(content->rect().height, 10 + 5 * 40 + 4 * 5 + 10, 1e-3f);
    // The top edge stays where the pivot holds it.
    EXPECT_NEAR(worldRect(content).y + worldRect(content).height, 400, 1e-3f);
    // One more item adds its 40 and a gap of 5, from 240 to 285. Running a frame instead of
    // rebuild() shows that the regular layout pass picks up the new child.
    item(g, {}, -1, 40);
    frames();
    EXPECT_NEAR(content->rect().height, 10 + 6 * 40 + 5 * 5 + 10, 1e-3f);
}

TEST_F(LayoutTest, TextReportsItsMeasuredSize) {
    if (!Text::FontsAvailable()) GTEST_SKIP() << "fonts missing";
    auto* g = group<HorizontalLayoutGroup>();
    // With force-expand on, the label would be stretched over the group's 300x400 and its size
    // would say nothing about the text.
    g->childForceExpandWidth = false;
    g->childForceExpandHeight = false;
    RectTransform* label = makeRect("Label", g, {10, 10});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->fontSize = 30;
    text->text = "Play";
    rebuild(g);
    // Saved now, because the second rebuild overwrites the label's rectangle.
    float shortWidth = label->rect().width;
    EXPECT_GT(shortWidth, 30);
    EXPECT_GT(label->rect().height, 30);
    text->text = "Play again";
    rebuild(g);
    EXPECT_GT(label->rect().width, shortWidth * 2);
    EXPECT_NEAR(label->rect().width, text->preferredWidth(), 1e-3f);
}

}  // namespace
}  // namespace uitest
