#pragma once
// A headless engine with a 720x1280 frame and helpers to build UI trees in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { restart(720, 1280); }
    /// A fresh engine drawing into a frame of this size.
    void restart(int width, int height) {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        ASSERT_TRUE(engine_->system<engine::RenderSystem>().StartHeadless(width, height));
    }
    void TearDown() override { engine_.reset(); }

    engine::Engine& engine() { return *engine_; }
    void frames(int n = 1) { engine_->run(n, 1.0f / 60.0f); }

    /// An overlay canvas at the reference resolution (1 canvas unit = 1 pixel).
    engine::Canvas* makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* go = engine::GameObject::Create(name);
        auto* c = go->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        c->UpdateRootGeometry();
        return c;
    }

    /// A child element with fixed anchors and size, placed by its anchored position.
    engine::RectTransform* makeRect(const std::string& name, engine::Component* parent, engine::Vec2 size,
                                    engine::Vec2 anchoredPosition = {}, engine::Vec2 anchor = {0.5f, 0.5f},
                                    engine::Vec2 pivot = {0.5f, 0.5f}) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->setAnchorMin(anchor);
        rt->setAnchorMax(anchor);
        rt->setPivot(pivot);
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(anchoredPosition);
        return rt;
    }

    /// Lower-left and upper-right world corners.
    static engine::Rect worldRect(const engine::RectTransform* rt) {
        engine::Vec3 c[4];
        rt->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }

    void tap(engine::Vec2 at, int finger = 0) {
        engine::Input::InjectTouchDown(finger, at);
        frames();
        engine::Input::InjectTouchUp(finger, at);
        frames();
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace uitest
