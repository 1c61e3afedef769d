/*
 * Checks how ScrollController turns scroll positions, page requests and drags into pages, and how
 * ScrollDotsIndicator follows it. Build must come first in each test: it makes the view, the
 * content and the pager in code and records every finished page change in ends. A test then asks
 * for a page or plays a drag with injected touches, runs frames until the movement has settled and
 * reads the page, the position or the dots.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/ScrollController.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

/// A pager of `pages` pages 720 wide in a 720-wide view, 0-based: page n at n / (pages - 1).
class Pager : public ::testing::Test {
protected:
    void Build(int pages, bool withDots = false, int dotsInScene = 1) {
        ASSERT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* view = engine::GameObject::Create("View", canvas->transform());
        view->AddComponent<engine::RectTransform>()->setSizeDelta({720, 800});
        auto* content = engine::GameObject::Create("Content", view->transform());
        auto* crt = content->AddComponent<engine::RectTransform>();
        // Anchors and pivot on the left edge make the content extend to the right of the view.
        // Five pages are 3600 wide, which leaves 3600 - 720 = 2880 to scroll, so page 1 lies at
        // 720 / 2880 = 0.25.
        crt->setAnchorMin({0, 0.5f});
        crt->setAnchorMax({0, 0.5f});
        crt->setPivot({0, 0.5f});
        crt->setSizeDelta({720.0f * float(pages), 800});
        for (int i = 0; i < pages; ++i) engine::GameObject::Create("Page" + std::to_string(i), content->transform());
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content.reset(crt);
        scroll->vertical = false;
        // Without inertia the content does not coast on after a drag, so the pager alone decides
        // where it settles.
        scroll->inertia = false;
        auto* holder = engine::GameObject::Create("Pager");
        // The object stays inactive until the fields are set, so the component's start-up finds
        // them filled. The indicator below is built the same way.
        holder->SetActive(false);
        pager = holder->AddComponent<ScrollController>();
        pager->scroll.reset(scroll);
        pager->itemWidth = 720;
        pager->offset = 0;
        holder->SetActive(true);
        if (withDots) {
            auto* root = engine::GameObject::Create("Dots", canvas->transform());
            dotsRoot = root->AddComponent<engine::RectTransform>();
            // The number of dots placed here may differ from the number of pages; the indicator
            // has to even it out.
            for (int i = 0; i < dotsInScene; ++i) {
                auto* dot = engine::GameObject::Create("Dot", root->transform());
                dot->AddComponent<engine::RectTransform>();
                dot->AddComponent<engine::CanvasGroup>()->alpha = 0;
            }
            auto* d = engine::GameObject::Create("Indicator");
            d->SetActive(false);
            dots = d->AddComponent<PellixScripts::ScrollDotsIndicator>();
            dots->dotsRoot.reset(dotsRoot);
            dots->scrollController.reset(pager);
            dots->createDotsOnStart = true;
            d->SetActive(true);
        }
        // Subscribed only after the pager is active, so ends holds nothing raised during its
        // activation.
        pager->onChangePageEnd.add([this](int p) { ends.push_back(p); });
        engine.run(1, kDt);
    }
    float Alpha(int dot) { return dotsRoot->transform()->GetChild(dot)->gameObject()->GetComponent<engine::CanvasGroup>()->alpha; }

    engine::Engine engine;
    engine::ScrollRect* scroll = nullptr;
    ScrollController* pager = nullptr;
    engine::RectTransform* dotsRoot = nullptr;
    PellixScripts::ScrollDotsIndicator* dots = nullptr;
    std::vector<int> ends;
};

TEST_F(Pager, PageUnderAPositionRoundsHalvesToEvenAndClamps) {
    Build(5);
    // With 5 pages the position is multiplied by 4 and rounded: 0.625 gives 2.5 and 0.375 gives
    // 1.5, and both go to the even 2, while 0.125 gives 0.5 and goes to 0. Outside the range, 1.3
    // gives 5.2 and is clamped to page 4.
    struct Case {
        float pos;
        int page;
    } cases[] = {{0.6f, 2}, {0.7f, 3}, {0.625f, 2}, {0.375f, 2}, {0.125f, 0}, {-0.2f, 0}, {1.3f, 4}, {1.0f, 4}};
    for (const Case& c : cases) EXPECT_EQ(pager->GetPageByPos(c.pos), c.page) << "position " << c.pos;
}

TEST_F(Pager, PagePositionsMatchThePagesUnderThem) {
    Build(5);
    for (int page = 0; page < 5; ++page) {
        const float pos = pager->GetPageNormalizedPos(page);
        EXPECT_NEAR(pos, page / 4.0f, 1e-5f);
        EXPECT_EQ(pager->GetPageByPos(pos), page);
    }
    // The offset is added to the left edge of the page in pixels: (720 + 480) / 2880 is about
    // 0.417 instead of 0.25.
    pager->offset = 480;
    EXPECT_NEAR(pager->GetPageNormalizedPos(1), (720.0f + 480.0f) / 2880.0f, 1e-5f);
}

TEST_F(Pager, AScrollEndsOnItsPageAndReportsTheLastPageSeen) {
    Build(5);
    pager->GoToPage(3);
    engine.run(240, kDt);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_EQ(pager->GetCurrentPage(), 3);
    // The scroll passes pages 1 and 2 on its way, but only one end is reported.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], 3);
    // Already there: ends at once, still reporting.
    pager->GoToPage(3);
    // No frame has run since the call, so the end must be raised inside GoToPage itself.
    EXPECT_EQ(ends.size(), 2u);
    // Asked beyond the last page: clamped.
    pager->GoToPage(9);
    engine.run(240, kDt);
    EXPECT_EQ(pager->GetCurrentPage(), 4);
}

TEST_F(Pager, FlicksStepOnePageAndSlowDragsSettle) {
    // A flick has to be both quick and long enough: 0.1 of the width in 0.3 s turns the page, but
    // the same way in 0.6 s, or only 0.04 in 0.3 s, does not.
    struct Case {
        const char* what;
        int fromPage;
        float seconds;
        float travel;  // share of the screen width, positive to the left
        int expected;
    } cases[] = {
        {"quick flick left", 2, 0.3f, 0.1f, 3},
        {"slow drag", 2, 0.6f, 0.1f, 2},
        {"short flick", 2, 0.3f, 0.04f, 2},
        {"quick flick right", 2, 0.3f, -0.1f, 1},
        {"flick right off page 0", 0, 0.3f, -0.1f, 0},
    };
    Build(5);
    for (const Case& c : cases) {
        pager->GoToPageImmediately(c.fromPage);
        engine.run(1, kDt);
        engine::Input::InjectTouchDown(0, {360, 640});
        engine.run(1, kDt);
        // The drag handlers are called directly; the injected touch only supplies the finger
        // position.
        pager->OnStartDrag();
        engine.run(int(c.seconds / kDt), kDt);
        // A travel of 0.1 moves the finger from 360 to 360 - 72 = 288, to the left and so towards
        // the next page.
        engine::Input::InjectTouchMove(0, {360 - c.travel * 720, 640});
        engine.run(1, kDt);
        pager->GoToPageImmediately(c.fromPage);  // the view itself has not moved
        // Called before the touch is lifted, so the finger position is still there to be read.
        pager->OnEndDrag();
        engine::Input::InjectTouchUp(0, {360 - c.travel * 720, 640});
        engine.run(240, kDt);
        EXPECT_EQ(pager->GetCurrentPage(), c.expected) << c.what;
    }
}

TEST_F(Pager, DotsAreBuiltOnePerPageAndIgnoreIndexesTheyDoNotHave) {
    // Six dots are in the scene for four pages, so two of them must go.
    Build(4, true, 6);
    pager->SetupComplete();
    ASSERT_EQ(dotsRoot->transform()->childCount(), 4);
    pager->GoToPageImmediately(2);
    engine.run(30, kDt);
    EXPECT_FLOAT_EQ(Alpha(2), 1);
    EXPECT_FLOAT_EQ(Alpha(0), 0);
    // Valid indexes are 0 to 3, so -1 and 4 lie just outside on either side. Both must leave the
    // current page and its lit dot alone.
    dots->ShowPage(-1);
    dots->ShowPage(4);
    engine.run(30, kDt);
    EXPECT_EQ(dots->currentPage, 2);
    EXPECT_FLOAT_EQ(Alpha(2), 1);
}

}  // namespace
