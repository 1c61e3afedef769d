/*
 * Checks the life of a window in the windows manager: a panel is put in a container, shown,
 * entered in the history, closed, and its container then freed for reuse. Show() only schedules
 * the show, so tests step one frame before reading the history, and a close needs its fade to
 * finish before its callbacks run. Closing the last window resets the manager and destroys its
 * containers. Tests that look at a container after its close therefore often keep another window
 * open below it. Waits fit 60 frames per second.
 */
#include "game/core/WindowsFixture.h"

#include <vector>

#include "engine/core/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/windows/Win_Basic.h"

using namespace engine;
using namespace WindowsSystem;

namespace windowstest {

/// A plain window that counts the manager's UpdateWindow calls.
class SpyWindow : public Win_Basic {
    ENGINE_COMPONENT(SpyWindow)
public:
    int updates = 0;
    // The base version still runs, so counting leaves the window's behaviour as it was.
    void UpdateWindow() override {
        ++updates;
        Win_Basic::UpdateWindow();
    }
};
void SpyWindow::describe(Schema& s) { s.base<Win_Basic>(); }
ENGINE_REGISTER(SpyWindow)

namespace {

class WindowsManagerTest : public WindowsTest {
protected:
    // The name matters: a container that holds a panel of the same name is reused for the new one.
    // With destroyAfterClose false, a closed panel stays inactive in its container; with keep
    // true, its window survives a scene change.
    SpyWindow* panel(const std::string& name, bool destroyAfterClose = true, bool keep = false) {
        auto* go = GameObject::Create(name);
        go->AddComponent<RectTransform>()->StretchToParent();
        auto* w = go->AddComponent<SpyWindow>();
        w->destroyAfterClose = destroyAfterClose;
        w->dontDestroyOnLoadNewScene = keep;
        return w;
    }
    WindowContainer* create(SpyWindow* w) { return manager().CreateWindow(w->gameObject()); }
    // The layer is already set on return, but the window enters the history only on the next
    // frame.
    WindowContainer* show(SpyWindow* w) {
        WindowContainer* c = create(w);
        c->Show();
        return c;
    }
    void close(WindowContainer* c, Action done = nullptr) { manager().CloseWindow(c, std::move(done)); }
};

TEST_F(WindowsManagerTest, LayersCountFrom100AndStartAgainAt101AfterTheLastWindowCloses) {
    WindowContainer* a = show(panel("A"));
    WindowContainer* b = show(panel("B"));
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<WindowContainer> firstContainer(a);
    EXPECT_EQ(a->GetCanvasLayer(), 100);
    EXPECT_EQ(b->GetCanvasLayer(), 101);
    EXPECT_TRUE(manager().history.empty()) << "the show body runs a frame later";
    frames(1);
    ASSERT_EQ(manager().history.size(), 2u);
    EXPECT_EQ(manager().history[0].get(), a);
    EXPECT_EQ(manager().history[1].get(), b);
    frames(30);

    close(b);
    close(a);
    seconds(0.3f);
    EXPECT_TRUE(manager().history.empty());
    EXPECT_TRUE(manager().pool.empty());
    // The reset leaves the counter at 100 and the next window takes the layer above it, so C gets
    // 101 although the very first window got 100.
    EXPECT_EQ(manager().highestLayer, 100);
    frames(1);
    EXPECT_FALSE(firstContainer) << "a reset destroys every container";

    WindowContainer* c = show(panel("C"));
    EXPECT_EQ(c->GetCanvasLayer(), 101);
}

TEST_F(WindowsManagerTest, APanelOfAHeldNameReusesItsContainerWithAHigherLayer) {
    // This window stays open so that closing the other one frees its container instead of
    // resetting the manager.
    WindowContainer* bottom = show(panel("Bottom"));
    SpyWindow* first = panel("Options", /*destroyAfterClose=*/false);
    WindowContainer* c = show(first);
    frames(30);
    close(c);
    seconds(0.3f);
    ASSERT_EQ(c->GetContent(), first->gameObject()->GetComponent<RectTransform>()) << "a kept panel stays in its container";
    EXPECT_FALSE(first->gameObject()->activeSelf());
    const int before = c->GetCanvasLayer();

    SpyWindow* second = panel("Options", false);
    Ref<GameObject> secondObject(second->gameObject());
    WindowContainer* again = show(second);
    EXPECT_EQ(again, c);
    EXPECT_GT(again->GetCanvasLayer(), before);
    frames(1);
    EXPECT_FALSE(secondObject) << "the new copy is never shown and does not stay behind";
    // Reuse moves the container to the end of the history, and its higher layer draws it above the
    // windows opened in between.
    EXPECT_EQ(manager().history.back().get(), c);
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "the held panel replays its show";
    EXPECT_EQ(manager().history.front().get(), bottom);
}

TEST_F(WindowsManagerTest, SettersChainedAfterShowStillApply) {
    Time::setTimeScale(0);
    show(panel("Below"));  // keeps the manager from resetting when A closes
    WindowContainer* c = show(panel("A"));
    // Both settings come after Show() but before the frame in which the show body runs, so they
    // still take effect.
    c->SetUseCanvasAlpha(false);
    int shown = 0;
    c->SetOnShowWindow([&] { ++shown; });
    EXPECT_TRUE(c->ShowPending());
    frames(1);
    EXPECT_TRUE(inHistory(c)) << "stopped game time does not hold the show back";
    EXPECT_FLOAT_EQ(c->GetBackdrop()->color.a, 0.0f);
    seconds(0.35f);
    EXPECT_EQ(shown, 1);

    // Without a backdrop the close does not fade it; the flag is back once the panel is let go.
    close(c);
    // Six frames are 0.1 s into the close, a moment at which a window with a backdrop is already
    // partly faded, as the next test checks.
    frames(6);
    EXPECT_FLOAT_EQ(c->canvasGroup->alpha, 1.0f);
    seconds(0.2f);
    // The container can be taken by another window, so a setting made for this one must not carry
    // over.
    EXPECT_TRUE(c->useCanvasAlfa);
}

TEST_F(WindowsManagerTest, TheBackdropShowsInItsColourAndFadesOnClose) {
    WindowContainer* c = show(panel("A"));
    frames(1);
    // The backdrop has its full colour from the first shown frame. On close it is the canvas
    // group's alpha that falls, not this colour.
    EXPECT_EQ(c->GetBackdrop()->color, c->defaultCanvasColor);
    frames(30);
    close(c);
    frames(6);
    EXPECT_LT(c->canvasGroup->alpha, 1.0f);
    EXPECT_GT(c->canvasGroup->alpha, 0.0f);
}

TEST_F(WindowsManagerTest, TheHideCompletionLeavesTheHistoryFirstThenRunsTheCallbacksInOrder) {
    WindowContainer* c = show(panel("A"));
    frames(30);
    std::vector<std::string> order;
    // This is the only window, so its close also resets the manager. The callbacks then run on a
    // container that is marked as destroyed but still has its game object, since removal waits
    // until later. Code in them can still read the container but should not keep it.
    c->SetOnHideWindow([&] {
        order.push_back("onHideWindow");
        EXPECT_FALSE(inHistory(c));
        EXPECT_TRUE(c->IsDestroyed()) << "the last window's closing has reset the manager";
        EXPECT_TRUE(c->gameObject() != nullptr);
    });
    // This handler is added before the close begins, yet it runs last, after the opener's
    // callbacks and the manager's own event.
    c->GetWindowMotor()->onWindowMotorHidden().add([&] { order.push_back("panel hidden"); });
    bool reset = false;
    manager().onHistoryClear.add([&] { reset = true; });
    EventToken t = manager().OnAfterWindowHidden.add([&](WindowContainer& w) {
        order.push_back("OnAfterWindowHidden");
        EXPECT_TRUE(w.IsDestroyed());
    });
    close(c, [&] { order.push_back("onComplete"); });
    seconds(0.3f);
    manager().OnAfterWindowHidden.remove(t);
    EXPECT_TRUE(reset);
    EXPECT_EQ(order, (std::vector<std::string>{"onHideWindow", "onComplete", "OnAfterWindowHidden", "panel hidden"}));
}

TEST_F(WindowsManagerTest, ClosingAWindowUpdatesTheOneSecondFromTheTop) {
    SpyWindow* a = panel("A");
    SpyWindow* b = panel("B");
    SpyWindow* top = panel("C");
    show(a);
    WindowContainer* cb = show(b);
    show(top);
    frames(30);
    // The history is A, B, C, so the entry second from the top is B, the very window being closed.
    // A rule of updating the window below the closed one would have reached A instead. No frame
    // passes before the checks, so the update happens inside the CloseWindow call.
    close(cb);  // not the top one
    EXPECT_EQ(b->updates, 1) << "second from the top, whichever window closes";
    EXPECT_EQ(a->updates, 0);
    EXPECT_EQ(top->updates, 0);
}

TEST_F(WindowsManagerTest, ASceneChangeRemovesAtOnceTheWindowsThatDoNotKeep) {
    SpyWindow* kept = panel("Kept", true, /*keep=*/true);
    SpyWindow* dropped = panel("Dropped", true, false);
    SpyWindow* held = panel("Held", /*destroyAfterClose=*/false, false);
    WindowContainer* ck = show(kept);
    WindowContainer* cd = show(dropped);
    WindowContainer* ch = show(held);
    frames(30);
    Ref<GameObject> droppedObject(dropped->gameObject());
    Scenes().LoadScene("SceneB");
    // One frame is much shorter than a fade, so the windows have to leave without their closing
    // animation. The dropped panel itself is only checked for destruction a frame later.
    frames(1);
    ASSERT_EQ(manager().history.size(), 1u);
    EXPECT_EQ(manager().history[0].get(), ck);
    EXPECT_FALSE(cd->gameObject()->activeSelf());
    frames(1);
    EXPECT_FALSE(droppedObject) << "a destroy-after-close panel goes with its window";
    EXPECT_FALSE(ch->gameObject()->activeSelf());
    // The scene change closes this window but does not empty its container, so the panel can still
    // be found there by name.
    EXPECT_EQ(ch->GetContent(), held->gameObject()->GetComponent<RectTransform>());
    EXPECT_TRUE(kept->gameObject()->activeInHierarchy());
}

TEST_F(WindowsManagerTest, ClosingTwiceRunsTheOpenersCallbacksOnceAndLogsTheSecond) {
    WindowContainer* c = show(panel("A"));
    show(panel("B"));
    frames(30);
    int hidden = 0, done = 0;
    c->SetOnHideWindow([&] { ++hidden; });
    LogCapture log;
    close(c, [&] { ++done; });
    // The second close starts while the first is still fading. When it completes, A has already
    // left the history, so its index is -1, and the last index is 0 because only B remains. The
    // opener's callbacks must not run again.
    close(c, [&] { ++done; });
    seconds(0.3f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.containsError("Ошибка при удалении из истории! lastIndex=0, index=-1"));
}

TEST_F(WindowsManagerTest, AFreedContainerDoesNotCallItsLastOpenerAgain) {
    show(panel("Below"));
    WindowContainer* a = show(panel("A"));
    int aShown = 0, aHidden = 0;
    a->SetOnShowWindow([&] { ++aShown; }).SetOnHideWindow([&] { ++aHidden; });
    frames(30);
    close(a);
    seconds(0.3f);
    // B's opener sets no callbacks. If the freed container still held those of A, both counts
    // would reach 2.
    WindowContainer* b = show(panel("B"));
    ASSERT_EQ(b, a) << "the freed container is taken again";
    frames(30);
    close(b);
    seconds(0.3f);
    EXPECT_EQ(aShown, 1);
    EXPECT_EQ(aHidden, 1);
}

TEST_F(WindowsManagerTest, ClosingAPanelNoContainerHoldsLogsItsName) {
    // The panel is never passed to CreateWindow, so no container can be found for it and the close
    // ends in a logged error.
    SpyWindow* stray = panel("Stray");
    LogCapture log;
    manager().CloseWindow(stray->gameObject()->GetComponent<RectTransform>(), nullptr);
    EXPECT_TRUE(log.containsError("Error on CloseWindow: Stray"));
}

TEST_F(WindowsManagerTest, TheWindowButtonsCloseAndConfirm) {
    SpyWindow* w = panel("A");
    WindowContainer* c = show(w);
    int confirmed = 0, closed = 0, hidden = 0;
    c->SetOnConfirmButton([&] { ++confirmed; }).SetOnCloseButton([&] { ++closed; }).SetOnHideWindow([&] { ++hidden; });
    frames(30);
    w->ConfirmButton();
    // This is as long as a close takes here, so a confirm that also closed the window would be
    // noticed.
    seconds(0.3f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(inHistory(c)) << "confirming does not close";
    w->CloseButton();
    seconds(0.3f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(inHistory(c));
}

TEST_F(WindowsManagerTest, ShowScalesInAndHideFadesOutOnUnscaledTime) {
    Time::setTimeScale(0);
    show(panel("Below"));
    // The panel is kept after closing so that its final scale and alpha can still be read.
    SpyWindow* w = panel("A", /*destroyAfterClose=*/false);
    WindowContainer* c = show(w);
    // The first frame starts the show and the second catches it in motion: the panel begins larger
    // than its normal size and shrinks to 1. Hiding goes the other way, back to scaleFactor, while
    // the alpha falls to 0.
    frames(2);
    EXPECT_GT(w->transform()->localScale().x, 1.0f);
    seconds(0.35f);
    EXPECT_FLOAT_EQ(w->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 1.0f);
    close(c);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 0.0f);
    EXPECT_NEAR(w->transform()->localScale().x, w->scaleFactor, 1e-5f);
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

}  // namespace
}  // namespace windowstest
