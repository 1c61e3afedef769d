/*
 * Checks that UI described as JSON becomes working objects: rectangles laid out, enum names read,
 * button clicks wired to methods and copies wired to themselves. load() parses a description,
 * builds the tree, activates it and runs a frame, after which tests measure, tap or copy it.
 * ClickCounter is the target of the wired click, and its count tells which object received it. The
 * last two tests do without load(): one expects building to throw, the other makes its canvases in
 * code.
 */
#include "UiFixture.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace uitest {

class ClickCounter : public Behaviour {
    ENGINE_COMPONENT(ClickCounter)
public:
    int clicks = 0;
    void Count() { ++clicks; }
};
// Scene data refers to these strings: the onClick entry in kWindow names Count, so a new name here
// needs the same change there.
void ClickCounter::describe(Schema& s) { s.field("clicks", &ClickCounter::clicks).method("Count", &ClickCounter::Count); }
ENGINE_REGISTER(ClickCounter)

namespace {

// The button hangs by its lower-right corner, 20 units in from the window's. Its onClick points
// back at the root through the id "win", and the label is no raycast target, so a tap in the
// middle goes to the button's own Image.
const char* kWindow = R"({
  "name": "Window", "id": "win",
  "components": [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 100}, {"type": "RectTransform"}, {"type": "ClickCounter"}],
  "children": [
    {"name": "Ok", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
       "sizeDelta": [200, 80], "anchoredPosition": [-20, 20]},
      {"type": "Image", "color": "#3366FF", "imageType": "Filled", "fillMethod": "Horizontal"},
      {"type": "Button", "onClick": [{"target": {"ref": "win"}, "component": "ClickCounter", "method": "Count"}]}],
     "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "OK", "fontSize": 30, "alignment": "MiddleCenter", "fontStyle": "Bold", "raycastTarget": false}]}]}
  ]
})";

class SceneDataTest : public UiTest {
protected:
    GameObject* load(const char* text) {
        GameObject* root = SceneLoader::buildObject(Json::parse(text), engine().activeScene(), nullptr, "window.json");
        // Activation waits until the whole tree is built, and the frame after it lets tests read
        // positions and tap straight away.
        SceneLoader::activate(root);
        frames();
        return root;
    }
};

TEST_F(SceneDataTest, WindowFromDataLaysOutAndClicksItsWiredMethod) {
    GameObject* win = load(kWindow);
    auto* ok = win->transform()->Find("Ok")->gameObject()->GetComponent<RectTransform>();
    Rect r = worldRect(ok);
    // This gives x 500, so the tap below goes to the button's centre at (600, 60).
    EXPECT_NEAR(r.x, 720 - 20 - 200, 1e-3f);
    EXPECT_NEAR(r.y, 20, 1e-3f);
    EXPECT_EQ(win->transform()->Find("Ok/Label")->gameObject()->GetComponent<Text>()->fontStyle, FontStyle::Bold);
    EXPECT_EQ(ok->gameObject()->GetComponent<Image>()->type, Image::Type::Filled);
    tap(r.center());
    EXPECT_EQ(win->GetComponent<ClickCounter>()->clicks, 1);
}

TEST_F(SceneDataTest, CopiesKeepTheirLayoutAndWireToThemselves) {
    GameObject* win = load(kWindow);
    GameObject* copy = Instantiate(win);
    ASSERT_NE(copy, nullptr);
    frames();
    auto* ok = win->transform()->Find("Ok")->gameObject()->GetComponent<RectTransform>();
    auto* okCopy = copy->transform()->Find("Ok")->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(okCopy->anchoredPosition(), ok->anchoredPosition());
    // Both buttons cover the same pixels, so one tap point lies in both and the order of drawing
    // decides.
    EXPECT_EQ(worldRect(okCopy), worldRect(ok));
    // The copy is later in scene order, so it is drawn, and touched, on top.
    tap(worldRect(ok).center());
    // A copy that kept the original's click target would count on win instead, which is why both
    // counters are checked.
    EXPECT_EQ(copy->GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_EQ(win->GetComponent<ClickCounter>()->clicks, 0);
}

// Children written without an anchored position stand at their anchors, whatever the parent's
// pivot: a stretched label fills its button, a centred one sits in its middle.
TEST_F(SceneDataTest, ChildrenWithoutAPositionStandAtTheirAnchorsUnderAnyPivot) {
    // The rect text is spliced into a component as it stands, so it must be a run of JSON fields
    // without outer commas. Expected values come from the 300x90 button: Inset is 300 - 20 by 90 -
    // 30, which leaves 10 and 15 at each side. Centre relies on the default anchors and pivot and
    // starts at (300 - 20) / 2 = 140 and (90 - 20) / 2 = 35.
    struct Child {
        const char* name;
        const char* rect;
        Rect inParent;  // from the parent's lower-left corner
    } children[] = {
        {"Fill", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])", {0, 0, 300, 90}},
        {"Inset", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -30])", {10, 15, 280, 60}},
        {"Centre", R"("sizeDelta": [20, 20])", {140, 35, 20, 20}},
        {"TopRight", R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [20, 20])", {280, 70, 20, 20}},
        {"BottomEdge", R"("anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 10])", {0, 0, 300, 10}},
    };
    // With a centred pivot, the parent's pivot and a centred anchor coincide; the other values
    // tell them apart. Under [1, 1], a centred child placed at the pivot would stand 150 too far
    // right and 45 too high.
    const char* pivots[] = {"[0.5, 0]", "[1, 1]", "[0, 0]", "[0.5, 0.5]", "[0, 1]", "[0.25, 0.75]"};
    for (const char* pivot : pivots) {
        // The text stops inside the button's child list; the "]}]}" after the loop closes that
        // list, the button, the window's list and the window.
        std::string json = R"({"name": "Window", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
          {"name": "Button", "components": [{"type": "RectTransform", "pivot": )" + std::string(pivot) +
                           R"(, "sizeDelta": [300, 90], "anchoredPosition": [10, 20]}], "children": [)";
        // The comma goes before each child except the first, since JSON allows none after the
        // last.
        for (size_t i = 0; i < std::size(children); ++i)
            json += std::string(i ? "," : "") + R"({"name": ")" + children[i].name +
                    R"(", "components": [{"type": "RectTransform", )" + children[i].rect + "}]}";
        json += "]}]}";
        GameObject* win = load(json.c_str());
        auto* button = win->transform()->Find("Button")->gameObject()->GetComponent<RectTransform>();
        // The button's corner moves with its pivot, so child positions are taken relative to it.
        const Rect b = worldRect(button);
        for (const Child& c : children) {
            // The same checks run for 6 * 5 = 30 pairs, so a failure needs the pivot and child
            // named.
            SCOPED_TRACE(testing::Message() << "pivot " << pivot << ", " << c.name);
            auto* rt = button->transform()->Find(c.name)->gameObject()->GetComponent<RectTransform>();
            const Rect r = worldRect(rt);
            EXPECT_NEAR(r.x - b.x, c.inParent.x, 1e-3f);
            EXPECT_NEAR(r.y - b.y, c.inParent.y, 1e-3f);
            EXPECT_NEAR(r.width, c.inParent.width, 1e-3f);
            EXPECT_NEAR(r.height, c.inParent.height, 1e-3f);
            // The omitted position must also read back as zero, not as an offset that makes up for
            // the pivot.
            EXPECT_NEAR(rt->anchoredPosition().x, 0, 1e-3f);
            EXPECT_NEAR(rt->anchoredPosition().y, 0, 1e-3f);
        }
        // Removed before the next pivot's window is loaded, so that the windows do not pile up.
        Destroy(win);
        frames();
    }
}

TEST_F(SceneDataTest, BadValuesAreLoadErrors) {
    // An unknown enum name must be quoted in the message; a value of the wrong kind must be
    // reported as component type and field.
    struct Case {
        const char* json;
        const char* fragment;
    } cases[] = {
        {R"({"name": "A", "components": [{"type": "Text", "alignment": "Sideways"}]})", "Sideways"},
        {R"({"name": "A", "components": [{"type": "RectTransform", "pivot": "middle"}]})", "RectTransform.pivot"},
        {R"({"name": "A", "components": [{"type": "Image", "sprite": 3}]})", "Image.sprite"},
    };
    for (const Case& k : cases) {
        try {
            // The error has to come from building, before any activation. A normal return counts
            // as a failure, and an exception of another type passes the catch and fails the test
            // too.
            SceneLoader::buildObject(Json::parse(k.json), engine().activeScene(), nullptr, "bad.json");
            ADD_FAILURE() << k.json;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(k.fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(SceneDataTest, NestedCanvasWithItsOwnOrderRisesAboveOtherCanvases) {
    Canvas* low = makeCanvas("Low", 0);
    // Centred by default, the popup spans 210 to 510 across and 490 to 790 up, so (360, 640) lies
    // in it and (50, 50) does not.
    RectTransform* popup = makeRect("Popup", low, {300, 300});
    auto* nested = popup->gameObject()->AddComponent<Canvas>();
    popup->gameObject()->AddComponent<Image>();
    Canvas* middle = makeCanvas("Middle", 10);
    RectTransform* cover = makeRect("Cover", middle, {});
    cover->StretchToParent();
    cover->gameObject()->AddComponent<Image>();
    frames();
    // Without overrideSorting the nested canvas goes with Low at order 0, under Middle at 10.
    EXPECT_EQ(EventSystem::Raycast({360, 640}), cover->gameObject());
    // Now its own 50 counts against Middle's 10, although it still sits inside Low.
    nested->overrideSorting = true;
    nested->sortingOrder = 50;
    frames();
    EXPECT_EQ(EventSystem::Raycast({360, 640}), popup->gameObject());
    EXPECT_EQ(EventSystem::Raycast({50, 50}), cover->gameObject());
}

}  // namespace
}  // namespace uitest
