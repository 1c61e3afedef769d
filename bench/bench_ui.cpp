// The layout rebuild of a scroll view of 200 rows (an image and a label each) under a vertical
// layout group and a content-size fitter: unchanged, and after the first row changes height so
// that every row below moves.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

RectTransform* rect(const std::string& name, Component* parent, Vec2 size) {
    auto* rt = GameObject::Create(name, parent->transform())->AddComponent<RectTransform>();
    rt->setSizeDelta(size);
    return rt;
}

struct ScrollView {
    RectTransform* content = nullptr;
    LayoutElement* first = nullptr;
};

// Both benchmarks construct an Engine and start its renderer headless before calling this. The
// returned pointers are plain observers of components in the tree built here.
ScrollView build() {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->UpdateRootGeometry();
    RectTransform* view = rect("View", canvas, {600, 1000});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    ScrollView sv;
    sv.content = rect("Content", view, {0, 0});
    // Anchored along the parent's top edge with the pivot at the top, the content grows downward
    // when the fitter changes its height, so its top edge stays put.
    sv.content->setAnchorMin({0, 1});
    sv.content->setAnchorMax({1, 1});
    sv.content->setPivot({0.5f, 1});
    scroll->content = sv.content;
    auto* group = sv.content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 8;
    group->padding = {10, 10, 10, 10};
    group->childForceExpandHeight = false;
    sv.content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 200; ++i) {
        RectTransform* row = rect("Row", sv.content, {580, 80});
        row->gameObject()->AddComponent<Image>();
        auto* le = row->gameObject()->AddComponent<LayoutElement>();
        // With these numbers the content's preferred height is 200 * 80 for the rows, 199 * 8 for
        // the gaps and 20 for the padding: 17612.
        le->preferredHeightValue = 80;
        // Only the first row's element is kept, because a change there shifts the other 199 rows.
        if (i == 0) sv.first = le;
        RectTransform* label = rect("Label", row, {});
        label->StretchToParent();
        auto* t = label->gameObject()->AddComponent<Text>();
        t->text = "Level " + std::to_string(i + 1);
        t->fontSize = 32;
    }
    // Laying out once here keeps the first full layout out of the timed loops, which then start
    // from a settled tree.
    LayoutRebuilder::ForceRebuildLayoutImmediate(sv.content);
    return sv;
}

void BM_ScrollViewLayoutRebuild(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine e;
    e.system<RenderSystem>().StartHeadless();
    ScrollView sv = build();
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(sv.content);
    // Items are rows, not rebuilds: 1000 iterations count as 200000 items.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_ScrollViewLayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_ScrollViewLayoutRebuildAfterChange(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine e;
    e.system<RenderSystem>().StartHeadless();
    ScrollView sv = build();
    bool tall = false;
    for (auto _ : state) {
        // Flipping on every pass makes the height alternate 120, 80, 120, so each timed rebuild
        // sees a value 40 away from the previous one. A constant value would measure the unchanged
        // case after the first pass.
        tall = !tall;
        sv.first->preferredHeightValue = tall ? 120 : 80;
        LayoutRebuilder::ForceRebuildLayoutImmediate(sv.content);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_ScrollViewLayoutRebuildAfterChange)->Unit(benchmark::kMicrosecond);

}  // namespace

// The macro defines main, so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
