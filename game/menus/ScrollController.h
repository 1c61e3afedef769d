#pragma once
// The horizontal pager: snaps a scroll view to whole pages with an eased scroll on real time,
// steps a page on a quick flick, and reports the page under the view after every frame. Pages
// are counted from 0. ScrollDotsIndicator lights one dot per page.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/tween/Easing.h"

namespace engine {
class ScrollRect;
class CanvasGroup;
class Transform;
}  // namespace engine

class ScrollController : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollController)
public:
    /// The horizontal scroll view; its content holds one child per page.
    engine::Ref<engine::ScrollRect> scroll;
    /// Content units between two pages.
    float itemWidth = 700;
    /// Content units from the left end of the scroll range to page 0.
    float offset = 480;
    /// Normalized distance per second of an animated scroll.
    float speed = 1;
    bool drag = false;
    int allPages = 0;
    engine::Vec2 initDragPos;
    /// Scaled game time at the start of the drag, seconds.
    float dragTime = 0;
    int currentPageIndex = 0;
    engine::Ease ease = engine::Ease::OutBack;

    engine::Event<> onSetupCompleted;
    engine::Event<int> onChangePage;
    engine::Event<int> onChangePageEnd;

    void Awake() override;
    void LateUpdate() override;

    /// `allPages` becomes the content's child count (hidden ones too); then onSetupCompleted.
    void SetupComplete();
    engine::ScrollRect* GetScroll() { return scroll.get(); }
    /// The page under a normalized position: round((allPages - 1) * pos), halves to even, clamped.
    int GetPageByPos(float pos) const;
    /// The normalized position of page `pageID`: (itemWidth * pageID + offset) over the scroll
    /// range (content width less the view's width); not clamped.
    float GetPageNormalizedPos(int pageID) const;
    void OnStartDrag();
    void OnEndDrag();
    /// Starts the eased scroll to the page (a running one is stopped first, so two never fight).
    void GoToPage(int page);
    void GoToPageImmediately(int page);
    int GetPagesNum() const { return allPages; }
    void SetAllPagesNum(int num) { allPages = num; }
    int GetCurrentPage() const;

private:
    engine::Routine ScrollToPage(int page);
    float position() const;
    void setPosition(float p);
    engine::RoutineHandle scrollCoroutine;
};

/// One dot per page; the dot of the pager's page is lit.
namespace PellixScripts {
class ScrollDotsIndicator : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollDotsIndicator)
public:
    /// Child 0 is the dot template and the first dot.
    engine::Ref<engine::RectTransform> dotsRoot;
    engine::Ref<ScrollController> scrollController;
    int currentPage = 0;
    int pagesNum = 0;
    /// Build one dot per page from the template at each set-up.
    bool createDotsOnStart = false;

    void Awake() override;
    void OnDestroy() override;
    /// Lights dot `page`; an index below 0 or without a dot is ignored.
    void ShowPage(int page);

private:
    void Setup();
    bool subscribed_ = false;
};
}  // namespace PellixScripts
