#pragma once
// A path of points on the x axis (or where a test puts them), an object that a mover carries,
// and a journal of the points it arrives at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/level/devices/ItemMovedByPath.h"
#include "game/level/devices/Path.h"

namespace pathtest {

using PellixScripts::ItemMovedByPath;
using MovingType = ItemMovedByPath::MovingType;

struct PathTest : ::testing::Test {
    engine::Engine engine;
    engine::GameObject* container = nullptr;
    PellixScripts::Path* path = nullptr;
    engine::GameObject* item = nullptr;
    std::vector<engine::GameObject*> points;
    /// Names of the points reached, in order.
    std::vector<std::string> arrivals;
    int completions = 0;

    static constexpr float kDt = 0.02f;
    void frames(int n) { engine.run(n, kDt); }
    void seconds(float s) { frames(int(s / kDt + 0.5f)); }

    /// A path whose points stand at these positions.
    void makePath(const std::vector<engine::Vec3>& at) {
        auto* holder = engine::GameObject::Create("path");
        path = holder->AddComponent<PellixScripts::Path>();
        container = engine::GameObject::Create("points", holder->transform());
        path->pathContainer.reset(container);
        points.clear();
        for (size_t i = 0; i < at.size(); ++i) {
            auto* p = engine::GameObject::Create("P" + std::to_string(i), container->transform());
            p->transform()->setPosition(at[i]);
            points.push_back(p);
        }
    }
    /// Points 1 unit apart on the x axis.
    void makeLine(int count) {
        std::vector<engine::Vec3> at;
        for (int i = 0; i < count; ++i) at.push_back({float(i), 0, 0});
        makePath(at);
    }

    /// A transform-mode mover of type T on its own object, carrying `item`, standing at `start`.
    template <class T = ItemMovedByPath>
    T* makeMover(engine::Vec3 start, float speed = 10) {
        item = engine::GameObject::Create("item");
        item->transform()->setPosition(start);
        auto* m = engine::GameObject::Create("mover")->AddComponent<T>();
        m->path.reset(path);
        m->movedTransform.reset(item);
        m->moveWithTransform = true;
        m->speed = speed;
        m->onEndMove.AddListener([this, m] { arrivals.push_back(m->lastPoint ? m->lastPoint->name() : "?"); });
        return m;
    }
    PellixScripts::MoveCompletion counter() {
        return [this] { ++completions; };
    }
    engine::Vec3 itemAt() const { return item->transform()->position(); }
};

}  // namespace pathtest
