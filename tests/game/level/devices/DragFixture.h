#pragma once
// The device test engine with a headless 720x1280 view whose camera shows 100 pixels per world
// unit with the world origin at the screen's centre, fingers placed in world units, and a value
// receiver that journals what it is handed.
#include <string>
#include <vector>

#include "DevicesFixture.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/level/devices/INormalizedValue.h"

namespace devicestest {

/// Journals "<object> <value>" for each value handed to it.
class ValueProbe : public engine::Behaviour, public PellixScripts::INormalizedValue {
    ENGINE_COMPONENT(ValueProbe)
public:
    std::vector<float> values;
    std::vector<std::string>* journal = nullptr;
    void SetNormalizedValue(float v) override {
        values.push_back(v);
        if (journal) journal->push_back(name());
    }
};

struct DragTest : DevicesTest {
    DragTest() {
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->orthographicSize = 6.4f;
    }

    static engine::Vec2 ScreenOf(engine::Vec2 w) { return {360 + 100 * w.x, 640 + 100 * w.y}; }
    /// Finger changes reach the game with the next frame.
    static void Down(int finger, engine::Vec2 w) { engine::Input::InjectTouchDown(finger, ScreenOf(w)); }
    static void Move(int finger, engine::Vec2 w) { engine::Input::InjectTouchMove(finger, ScreenOf(w)); }
    static void Up(int finger, engine::Vec2 w) { engine::Input::InjectTouchUp(finger, ScreenOf(w)); }

    /// An empty object at (x, y).
    static engine::GameObject* point(const std::string& name, engine::Vec2 p) {
        engine::GameObject* g = engine::GameObject::Create(name);
        g->transform()->setPosition({p.x, p.y, 0});
        return g;
    }
    static engine::Vec2 pos(engine::GameObject* g) {
        const engine::Vec3 p = g->transform()->position();
        return {p.x, p.y};
    }
};

}  // namespace devicestest
