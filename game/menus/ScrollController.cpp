/*
 * Converts a scroll view's normalized position to a page number and back, and moves the view
 * between pages. A drag stops the running scroll; its release picks the nearest page, one further
 * after a flick, and GoToPage starts a coroutine that eases the position frame by frame.
 * LateUpdate reads the position, whatever moved it, and raises onChangePage when the nearest page
 * differs from the stored one. The conversion depends on allPages, so the count has to be renewed
 * when pages are added or removed. The dots component waits for the set-up event, builds its dots
 * if asked to, then follows onChangePage.
 */
#include "game/menus/ScrollController.h"

#include "engine/core/Log.h"
#include "game/menus/MenuTools.h"
using engine::Log;

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/EasingTools.h"

namespace {
// A drag is a flick when it lasts less than this and also travels more than kFlickScreenShare of
// the screen's width, which is 50 pixels on a screen 1000 wide.
constexpr float kFlickSeconds = 0.5f;
constexpr float kFlickScreenShare = 0.05f;
constexpr float kDotFadeSeconds = 0.1f;
}  // namespace

void ScrollController::describe(engine::Schema& s) {
    s.field("scroll", &ScrollController::scroll)
        .field("itemWidth", &ScrollController::itemWidth)
        .field("offset", &ScrollController::offset)
        .field("speed", &ScrollController::speed)
        .field("ease", &ScrollController::ease)
        .method("SetupComplete", &ScrollController::SetupComplete)
        .method("OnStartDrag", &ScrollController::OnStartDrag)
        .method("OnEndDrag", &ScrollController::OnEndDrag)
        .method("GoToPage", &ScrollController::GoToPage)
        .method("GoToPageImmediately", &ScrollController::GoToPageImmediately);
}
ENGINE_REGISTER(ScrollController)

void ScrollController::Awake() {
    engine::ScrollRect* view = scroll.get();
    engine::Transform* content = view ? MenuTools::TransformOf(view->content) : nullptr;
    allPages = content ? content->childCount() : 0;
}

// Call it once the pages are in the content. The count is renewed before the event because
// listeners such as ScrollDotsIndicator::Setup read allPages.
void ScrollController::SetupComplete() {
    engine::ScrollRect* view = scroll.get();
    engine::Transform* content = view ? MenuTools::TransformOf(view->content) : nullptr;
    allPages = content ? content->childCount() : 0;
    onSetupCompleted.invoke();
}

// With 5 pages, 0.6 gives 4 * 0.6 = 2.4, so page 2. A view pulled past its end still gives a real
// page: 1.2 gives 4.8, rounds to 5 and is clamped to 4.
int ScrollController::GetPageByPos(float pos) const {
    if (allPages <= 0) return 0;
    const int page = int(std::nearbyint(float(allPages - 1) * pos));  // the default rounding mode: halves to even
    return std::clamp(page, 0, allPages - 1);
}

// With the default itemWidth and offset, content 4000 wide in a view 1000 wide has a range of
// 3000, so page 2 sits at (700 * 2 + 480) / 3000, about 0.627.
float ScrollController::GetPageNormalizedPos(int pageID) const {
    engine::ScrollRect* view = scroll.get();
    engine::RectTransform* content = view ? view->content.get() : nullptr;
    if (!content) return 0;
    engine::RectTransform* port = view->viewport.get();
    // A scroll view without a viewport of its own is measured by its own rectangle.
    if (!port) port = view->gameObject()->GetComponent<engine::RectTransform>();
    const float range = content->rect().width - (port ? port->rect().width : 0.0f);
    if (range <= 0) {
        Log::Error("ScrollController on {0}: the content is not wider than its view; page {1} reads as 0",
                   gameObject()->name(), pageID);
        return 0;
    }
    return (itemWidth * float(pageID) + offset) / range;
}

float ScrollController::position() const {
    engine::ScrollRect* view = scroll.get();
    return view ? view->horizontalNormalizedPosition() : 0.0f;
}

void ScrollController::setPosition(float p) {
    if (engine::ScrollRect* view = scroll.get()) {
        // The view's own inertia has to end first, or it would carry the content on from the
        // position set here.
        view->StopMovement();
        view->setHorizontalNormalizedPosition(p);
    }
}

int ScrollController::GetCurrentPage() const { return GetPageByPos(position()); }

void ScrollController::OnStartDrag() {
    // An eased scroll left running would overwrite the position each frame while the pointer drags
    // the content.
    StopCoroutine(scrollCoroutine);
    scrollCoroutine = {};
    drag = true;
    initDragPos = engine::Input::mousePosition();
    dragTime = float(engine::Time::time());
}

void ScrollController::OnEndDrag() {
    drag = false;
    int page = GetPageByPos(position());
    const float seconds = float(engine::Time::time()) - dragTime;
    const float width = float(engine::Screen::width());
    // Positive when the pointer moved left, which leads to the next page. From x 600 to x 500 on a
    // screen 1000 wide is 0.1, enough for a flick if it took under half a second.
    const float travel = width > 0 ? (initDragPos.x - engine::Input::mousePosition().x) / width : 0.0f;
    // The step counts from the page nearest at release, not from the one where the drag began. It
    // can give -1 or allPages; ScrollToPage clamps that.
    if (seconds < kFlickSeconds && std::fabs(travel) > kFlickScreenShare) page += travel > 0 ? 1 : -1;
    GoToPage(page);
}

void ScrollController::GoToPage(int page) {
    StopCoroutine(scrollCoroutine);
    scrollCoroutine = StartCoroutine(ScrollToPage(page));
}

engine::Routine ScrollController::ScrollToPage(int page) {
    page = std::clamp(page, 0, std::max(0, allPages - 1));
    const float start = position();
    const float end = GetPageNormalizedPos(page);
    // Speed is constant, so time follows distance: 0.2 to 0.6 at speed 0.5 takes 0.8 s. A speed of
    // 0 or less, or no distance, gives 0 and the view jumps at once.
    const float duration = speed > 0 ? std::fabs(start - end) / speed : 0.0f;
    if (duration <= 0) {
        setPosition(end);
        onChangePageEnd.invoke(currentPageIndex);
        co_return;
    }
    float t = 0;
    setPosition(EasingTools::Ease(start, end, t, ease));
    co_await engine::NextFrame();
    for (;;) {
        t += engine::Time::unscaledDeltaTime() / duration;
        if (t > 1) break;
        setPosition(EasingTools::Ease(start, end, t, ease));
        co_await engine::NextFrame();
    }
    // The loop ends without a step at exactly t = 1, so the end is set directly to rest on the
    // page itself.
    setPosition(end);
    onChangePageEnd.invoke(currentPageIndex);
}

// The page is not clamped here and goes to both events as given, so the caller has to pass one
// that exists.
void ScrollController::GoToPageImmediately(int page) {
    setPosition(GetPageNormalizedPos(page));
    onChangePage.invoke(page);
    onChangePageEnd.invoke(page);
}

// Runs after the frame's updates, so drags, eased scrolls and jumps are all noticed here. The
// stored index starts at 0, so a view that opens on page 0 raises no event.
void ScrollController::LateUpdate() {
    const int page = GetPageByPos(position());
    if (page == currentPageIndex) return;
    currentPageIndex = page;
    onChangePage.invoke(page);
}

namespace PellixScripts {

void ScrollDotsIndicator::describe(engine::Schema& s) {
    s.field("dotsRoot", &ScrollDotsIndicator::dotsRoot)
        .field("scrollController", &ScrollDotsIndicator::scrollController)
        .field("createDotsOnStart", &ScrollDotsIndicator::createDotsOnStart)
        .method("ShowPage", &ScrollDotsIndicator::ShowPage);
}
ENGINE_REGISTER(ScrollDotsIndicator)

void ScrollDotsIndicator::Awake() {
    ScrollController* pager = scrollController.get();
    if (!pager) {
        Log::Error("ScrollDotsIndicator on {0}: no pager to follow", gameObject()->name());
        return;
    }
    pager->onSetupCompleted.add(this, &ScrollDotsIndicator::Setup);
    // Ready-made dots can be lit now; dots to be built wait until the pager reports its page
    // count.
    if (!createDotsOnStart) Setup();
}

void ScrollDotsIndicator::OnDestroy() {
    if (ScrollController* pager = scrollController.get()) {
        pager->onSetupCompleted.remove(this, &ScrollDotsIndicator::Setup);
        pager->onChangePage.remove(this, &ScrollDotsIndicator::ShowPage);
    }
}

void ScrollDotsIndicator::Setup() {
    ScrollController* pager = scrollController.get();
    engine::Transform* root = MenuTools::TransformOf(dotsRoot);
    if (!pager || !root) return;
    if (createDotsOnStart && root->childCount() > 0) {
        // Removal is immediate and runs from the back, so the remaining indices stay valid and the
        // new dots are not mixed with old ones. Child 0 survives as the template: for 4 pages, 3
        // copies join it.
        for (int i = root->childCount() - 1; i >= 1; --i) engine::Engine::current().DestroyImmediate(root->GetChild(i)->gameObject());
        engine::GameObject* dot = root->GetChild(0)->gameObject();
        for (int i = 1; i < pager->allPages; ++i) engine::Instantiate(dot, root, false);
    }
    // Setup runs again at each set-up event; the flag keeps ShowPage from being subscribed twice.
    if (!subscribed_) {
        pager->onChangePage.add(this, &ScrollDotsIndicator::ShowPage);
        subscribed_ = true;
    }
    pagesNum = pager->allPages;
    ShowPage(pager->GetCurrentPage());
}

void ScrollDotsIndicator::ShowPage(int page) {
    engine::Transform* root = MenuTools::TransformOf(dotsRoot);
    if (page < 0 || !root || page >= root->childCount()) return;
    auto groupOf = [root](int i) -> engine::CanvasGroup* {
        // currentPage may point past the last dot after a rebuild with fewer pages, hence the
        // range check.
        if (i < 0 || i >= root->childCount()) return nullptr;
        return root->GetChild(i)->gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
    };
    engine::CanvasGroup* old = groupOf(currentPage);
    engine::CanvasGroup* lit = groupOf(page);
    const bool other = page != currentPage;
    currentPage = page;
    // When the page has not changed, both groups are the same one, and fading it out would fight
    // the fade-in below.
    if (old && other) engine::DOFade(*old, 0, kDotFadeSeconds).SetUnscaled();
    if (lit) engine::DOFade(*lit, 1, kDotFadeSeconds).SetUnscaled();
}

}  // namespace PellixScripts
