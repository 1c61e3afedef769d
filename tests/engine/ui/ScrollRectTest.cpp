/*
 * Replays touches against a scroll view and checks where the content ends up, who receives the
 * drag and when a press still counts as a click. SetUp() puts the view on a transparent
 * full-screen window; drag() injects a press, moves and, if asked, a lift, and the tests then read
 * the content's anchored position. That y is 0 at the top and 2000 - 400 = 1600 at the bottom. A
 * move that passes the drag threshold starts the drag but does not itself scroll, so the content
 * travels less than the finger.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/core/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace uitest {

/// Takes drags on a window and hands them to a scroll view, as a credits window does.
class DragForwarder : public Behaviour,
                      public IInitializePotentialDragHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
    ENGINE_COMPONENT(DragForwarder)
public:
    // Has to be set before a drag starts, as the handlers pass their events straight on to it.
    Ref<ScrollRect> target;
    std::vector<std::string> seen;
    void OnInitializePotentialDrag(PointerEventData& e) override { seen.push_back("potential"); target->OnInitializePotentialDrag(e); }
    void OnBeginDrag(PointerEventData& e) override { seen.push_back("begin"); target->OnBeginDrag(e); }
    // Moves are forwarded but not logged, which keeps `seen` the same however many moves a drag
    // has.
    void OnDrag(PointerEventData& e) override { target->OnDrag(e); }
    void OnEndDrag(PointerEventData& e) override { seen.push_back("end"); target->OnEndDrag(e); }
};
void DragForwarder::describe(Schema& s) { s.field("target", &DragForwarder::target); }
ENGINE_REGISTER(DragForwarder)

namespace {

// A 400x400 vertical scroll view in the middle of the screen over 2000 units of content.
class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = makeCanvas();
        window = makeRect("Window", canvas, {720, 1280});
        // Invisible but still an Image, so it takes the touches that miss the view.
        window->gameObject()->AddComponent<Image>()->color = Color::clear();
        view = makeRect("View", window, {400, 400});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Hangs from the view's top edge by its pivot. Once the upper anchor is moved to (1, 1),
        // the sizeDelta x of 0 makes it as wide as the view.
        content = makeRect("Content", view, {0, 2000}, {0, 0}, {0, 1}, {0.5f, 1});
        content->setAnchorMax({1, 1});
        scroll->content = content;
        scroll->horizontal = false;
        frames();
    }

    // Presses at `from`, moves `steps` times by `step` pixels (one move per frame), then lifts.
    void drag(Vec2 from, Vec2 step, int steps, bool release = true) {
        // A frame follows each injected event, so press, moves and lift are handled one after
        // another and not merged into one.
        Input::InjectTouchDown(0, from);
        frames();
        Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at += step;
            Input::InjectTouchMove(0, at);
            frames();
        }
        // Leaves the finger down for checks in mid-drag; the caller then has to inject the lift
        // itself.
        if (!release) return;
        Input::InjectTouchUp(0, at);
        frames();
    }

    Canvas* canvas = nullptr;
    RectTransform* window = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, ReplayedDragMovesTheContentByThePointerTravel) {
    scroll->inertia = false;
    // The first move passes the 10-pixel threshold; the drag counts from there.
    drag({360, 640}, {0, 40}, 5, false);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_NEAR(content->anchoredPosition().y, 160, 1e-3f);
    // 640 + 5 * 40 = 840 is where the finger already is, so the lift adds no travel.
    Input::InjectTouchUp(0, {360, 840});
    frames(30);
    EXPECT_FALSE(scroll->dragging());
    EXPECT_NEAR(content->anchoredPosition().y, 160, 1e-3f);
    // Normalized 1 is the top, so 160 of 1600 units down reads 0.9.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 160.0f / 1600, 1e-4f);
}

TEST_F(ScrollTest, EdgesAndInertiaAfterRelease) {
    // Upward steps scroll into the content; downward steps pull it past its top, where y turns
    // negative. Unrestricted keeps the full -160, clamped stays at 0, and elastic gives way by
    // less than 160 and then returns.
    struct Case {
        const char* name;
        ScrollRect::MovementType movement;
        bool inertia;
        Vec2 step;
        float whileHeld;  // content y with the finger still down (NAN: not checked)
        float low, high;  // content y range one second after release
    } cases[] = {
        {"inertia carries on", ScrollRect::MovementType::Elastic, true, {0, 40}, 160, 300, 1600},
        {"elastic pull past the top springs back", ScrollRect::MovementType::Elastic, false, {0, -40}, NAN, -0.5f, 0.5f},
        {"clamped stops at the top", ScrollRect::MovementType::Clamped, false, {0, -40}, 0, 0, 0},
        {"unrestricted stays past the top", ScrollRect::MovementType::Unrestricted, false, {0, -40}, -160, -160, -160},
    };
    for (const Case& k : cases) {
        // A fresh scene for each case, so no offset or speed carries over. The order fits the
        // framework, which calls SetUp() before the test body and TearDown() after it.
        TearDown();
        SetUp();
        scroll->movementType = k.movement;
        scroll->inertia = k.inertia;
        drag({360, 640}, k.step, 5, false);
        float held = content->anchoredPosition().y;
        // No value compares as near to NAN, so the check has to be left out rather than run.
        if (!std::isnan(k.whileHeld)) { EXPECT_NEAR(held, k.whileHeld, 1e-3f) << k.name; }
        if (k.movement == ScrollRect::MovementType::Elastic && k.step.y < 0) {
            EXPECT_LT(held, 0) << k.name;
            EXPECT_GT(held, -160) << k.name << ": pulled less than the finger moved";
        }
        Input::InjectTouchUp(0, {360, 640 + k.step.y * 5});
        frames(60);
        float y = content->anchoredPosition().y;
        EXPECT_GE(y, k.low - 1e-3f) << k.name;
        EXPECT_LE(y, k.high + 1e-3f) << k.name;
    }
}

TEST_F(ScrollTest, InertiaDiesDownAndStopMovementEndsItAtOnce) {
    // This drag includes the lift, so the content is coasting during the three frames that follow.
    drag({360, 640}, {0, 30}, 5);
    frames(3);
    EXPECT_GT(scroll->velocity().y, 0);
    scroll->StopMovement();
    // Taken after the stop, so ten frames without a change show that no speed is left.
    float y = content->anchoredPosition().y;
    frames(10);
    EXPECT_EQ(scroll->velocity(), Vec2{});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, y);
}

TEST_F(ScrollTest, NormalizedPositionMapsTheContentRange) {
    // Content y is (1 - set) * 1600, so 0.25 gives 0.75 * 1600 = 1200.
    struct Case {
        float set, contentY;
    } cases[] = {{1, 0}, {0, 1600}, {0.25f, 1200}, {0.5f, 800}};
    std::vector<Vec2> reported;
    scroll->onValueChanged.AddListener([&](Vec2 v) { reported.push_back(v); });
    for (const Case& k : cases) {
        scroll->setVerticalNormalizedPosition(k.set);
        EXPECT_NEAR(content->anchoredPosition().y, k.contentY, 1e-2f) << k.set;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), k.set, 1e-4f);
    }
    frames();
    // back() on an empty vector is undefined, so an empty list ends the test here. The last report
    // must carry the last value set, 0.5.
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.5f, 1e-4f);
}

TEST_F(ScrollTest, ViewportClipsHitsOutsideIt) {
    // Hangs 500 below the content's top edge at y 840, so its centre starts at 340, under the
    // view's lower edge at 440.
    RectTransform* row = makeRect("Row", content, {400, 100}, {0, -500}, {0.5f, 1});
    row->gameObject()->AddComponent<Image>();
    frames();
    // The row hangs below the viewport: seen nowhere, so touches there reach the window.
    Vec2 belowView{360, 640 - 250};
    EXPECT_EQ(EventSystem::Raycast(belowView), window->gameObject());
    // Scrolls by exactly 300, which lifts the row's centre from 340 to 640, the middle of the
    // view.
    scroll->setVerticalNormalizedPosition(1 - 300.0f / 1600);
    frames();
    EXPECT_EQ(EventSystem::Raycast({360, 640}), row->gameObject());
}

TEST_F(ScrollTest, DraggingAButtonScrollsInsteadOfClicking) {
    RectTransform* row = makeRect("Row", content, {400, 100}, {0, -200}, {0.5f, 1});
    row->gameObject()->AddComponent<Image>();
    int clicks = 0;
    row->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    frames();
    // The view's top edge is at 840, so this is the row's centre while the content is unscrolled.
    Vec2 onRow{360, 840 - 200};
    drag(onRow, {0, 3}, 3);
    EXPECT_EQ(clicks, 1) << "9 pixels stay under the drag threshold";
    // The short drag did not scroll, so the row is still under this point. Now the first move of
    // 20 passes the threshold, which rules out a click, and the other two scroll.
    drag(onRow, {0, 20}, 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(content->anchoredPosition().y, 0);
}

TEST_F(ScrollTest, AnotherComponentCanTakeTheDragAndForwardIt) {
    auto* forwarder = window->gameObject()->AddComponent<DragForwarder>();
    forwarder->target = scroll;
    // Without inertia the content rests exactly where the drag leaves it.
    scroll->inertia = false;
    // Pressed on the window beside the view: the window's forwarder gets the drag.
    drag({100, 640}, {0, 25}, 4);
    EXPECT_EQ(forwarder->seen, (std::vector<std::string>{"potential", "begin", "end"}));
    // Four moves of 25 less the first one give 75, the same rule as for a drag on the view itself.
    EXPECT_NEAR(content->anchoredPosition().y, 75, 1e-3f);
}

TEST_F(ScrollTest, EventTriggerEntriesCanBeReplacedWhileRunning) {
    // Sits on the same object as the ScrollRect, and both receive the drag events.
    auto* trigger = view->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> calls;
    trigger->Add(EventTriggerType::BeginDrag, [&](PointerEventData*) { calls.push_back("old begin"); });
    trigger->Add(EventTriggerType::EndDrag, [&](PointerEventData* e) { calls.push_back("end at " + std::to_string(int(e->position.y))); });
    drag({360, 640}, {0, 20}, 2);
    // Takes the place of the earlier begin entry, so "old begin" is not logged again, while the
    // end entry stays.
    trigger->Replace(EventTriggerType::BeginDrag, [&](PointerEventData*) { calls.push_back("new begin"); });
    drag({360, 640}, {0, 20}, 2);
    // Both drags end at 640 + 2 * 20 = 680.
    EXPECT_EQ(calls, (std::vector<std::string>{"old begin", "end at 680", "new begin", "end at 680"}));
    EXPECT_GT(content->anchoredPosition().y, 0) << "the scroll view still scrolls";
}

}  // namespace
}  // namespace uitest
