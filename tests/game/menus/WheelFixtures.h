#pragma once
// A picker wheel in an overlay canvas: a 500-high viewport with its pivot at the top, a content
// column laid out by a vertical layout group, a magnet at the viewport's centre and a 100-high
// element template; and an owner that keeps the wheel's value bookkeeping and records what it saw.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/SpinnerMagnet.h"

namespace wheeltest {

inline engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, engine::Vec2 size, engine::Vec2 anchor,
                                       engine::Vec2 pivot) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    rt->setPivot(pivot);
    rt->setSizeDelta(size);
    return rt;
}

class WheelTest : public ::testing::Test {
protected:
    WheelTest() {
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
        auto* canvasGo = engine::GameObject::Create("Canvas");
        canvasGo->AddComponent<engine::Canvas>()->UpdateRootGeometry();
        view = MakeRect("View", canvasGo->transform(), {300, 500}, {0.5f, 0.5f}, {0.5f, 1});
        view->setAnchoredPosition({0, 250});
        view->gameObject()->AddComponent<engine::Image>();
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = scroll->vertical = false;
        content = MakeRect("Content", view->transform(), {300, 700}, {0.5f, 1}, {0.5f, 1});
        scroll->content = engine::Ref<engine::RectTransform>(content);
        auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        column->childControlHeight = false;
        column->childForceExpandHeight = false;
        magnet = MakeRect("Magnet", view->transform(), {10, 10}, {0.5f, 0.5f}, {0.5f, 0.5f});
        magnet->setAnchoredPosition({0, 0});
        templ = MakeRect("Element", canvasGo->transform(), {300, 100}, {0.5f, 0.5f}, {0.5f, 0.5f})->gameObject();
        templ->SetActive(false);

        auto* go = engine::GameObject::Create("Wheel", canvasGo->transform());
        go->SetActive(false);
        wheel = go->AddComponent<PellixScripts::SpinnerMagnet>();
        wheel->_scroll = engine::Ref<engine::ScrollRect>(scroll);
        wheel->content = engine::Ref<engine::RectTransform>(content);
        wheel->magnet = engine::Ref<engine::RectTransform>(magnet);
        go->SetActive(true);
        wheel->onSwap.add([this](int dir, engine::RectTransform*) {
            swaps.push_back(dir);
            const int count = wheel->allElements + 1;
            wheel->currentIndex = ((wheel->currentIndex + dir) % count + count) % count;
        });
        wheel->onValueChange.add([this](int child) { focused.push_back(wheel->GetValueByIndex(child)); });
        wheel->onSetup.add([this](const std::vector<engine::RectTransform*>& els) { setupCount = static_cast<int>(els.size()); });
    }

    void frames(int n = 1) { engine.run(n, 1.0f / 60.0f); }
    /// Builds the elements for values 0..31 with the element at the magnet showing `value`.
    void SetUpWheel(int value = 0) {
        wheel->Setup(templ, 0, 31, 1);
        frames(3);
        ASSERT_TRUE(wheel->inited);
        const int count = wheel->allElements + 1;
        wheel->currentIndex = ((value - wheel->addIndexToCenter) % count + count) % count;
        wheel->UpdateOnFocused();
        frames(1);
        focused.clear();
        wheel->TurnMagnet(true);
    }
    /// Runs until the wheel has come to rest (at most 20 s).
    void Settle() {
        for (int i = 0; i < 1200; ++i) {
            frames(1);
            if (std::abs(wheel->realY) < 1e-4f && OffCentre() < 0.05f) return;
        }
    }
    /// Distance of the focused element's centre from the magnet.
    float OffCentre() {
        float best = 1e9f;
        for (float d : wheel->distance) best = std::min(best, d);
        return best;
    }
    int FocusedValue() { return wheel->GetValueByIndex(wheel->minDistanceElement); }

    engine::Engine engine;
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* magnet = nullptr;
    engine::GameObject* templ = nullptr;
    PellixScripts::SpinnerMagnet* wheel = nullptr;
    std::vector<int> swaps;
    std::vector<int> focused;
    int setupCount = 0;
};

}  // namespace wheeltest
