#pragma once
// A headless 720x1280 level view whose camera shows 100 pixels per world unit with the world
// origin at the screen's centre, a fake level controller with its event hub, and a tappable
// probe that writes what reaches it to a journal.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/level/IClicked.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelFakes.h"
#include "game/level/TouchController.h"

namespace touchtest {

constexpr float kFrame = 0.0625f;

/// Screen pixels of a world point.
inline engine::Vec2 ScreenOf(float x, float y) { return {360 + 100 * x, 640 + 100 * y}; }

using leveltest::FakeHub;
using leveltest::FakeLevel;

/// Journals "<object> click <finger>" and "<object> release <finger>".
class TouchProbe : public engine::Behaviour, public IClicked {
    ENGINE_COMPONENT(TouchProbe)
public:
    int touchLayer = 0;
    std::vector<std::string>* journal = nullptr;
    void OnClick(int finger) override { journal->push_back(name() + " click " + std::to_string(finger)); }
    void OnRelease(int finger) override { journal->push_back(name() + " release " + std::to_string(finger)); }
    int TouchLayer() const override { return touchLayer; }
};

class TouchTest : public ::testing::Test {
protected:
    TouchTest() {
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
        auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        cam->orthographicSize = 6.4f;
        touch = engine::GameObject::Create("Touch")->AddComponent<TouchController>();
        touch->Configurate(&level);
    }

    /// A body-less circle of radius 0.2 at (x, y) on the tap layer.
    engine::GameObject* Tappable(const std::string& name, float x, float y, int physicsLayer = kTapLayer) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->setPosition({x, y, 0});
        g->setLayer(physicsLayer);
        g->AddComponent<engine::CircleCollider2D>()->setRadius(0.2f);
        return g;
    }
    TouchProbe* Probe(const std::string& name, float x, float y, int touchLayer = 0, int physicsLayer = kTapLayer) {
        auto* p = Tappable(name, x, y, physicsLayer)->AddComponent<TouchProbe>();
        p->touchLayer = touchLayer;
        p->journal = &journal;
        return p;
    }

    void Down(int finger, float x, float y) { engine::Input::InjectTouchDown(finger, ScreenOf(x, y)); Frames(1); }
    void Move(int finger, float x, float y) { engine::Input::InjectTouchMove(finger, ScreenOf(x, y)); Frames(1); }
    void Up(int finger, float x, float y) { engine::Input::InjectTouchUp(finger, ScreenOf(x, y)); Frames(1); }
    void Tap(int finger, float x, float y) { Down(finger, x, y); Up(finger, x, y); }
    void Frames(int n) { engine.run(n, kFrame); }

    static constexpr int kTapLayer = 8;
    static constexpr int kOtherLayer = 9;

    FakeLevel level;  // outlives the engine, whose teardown destroys the controller that refers to it
    engine::Engine engine;
    TouchController* touch = nullptr;
    std::vector<std::string> journal;
};

}  // namespace touchtest
