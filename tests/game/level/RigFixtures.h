#pragma once
// An engine with a small skeleton registered as "rigtest" and a world skeleton built from it.
//
// Animations (a frame is 1/16 s, so that key times are hit exactly):
//   "short" 0.25 s with event "hit" at 0.125 and "miss" at 0.1875;
//   "long"  1 s;
//   "idle"  0.5 s (played looping).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace rigtest {

constexpr float kFrame = 0.0625f;

inline std::shared_ptr<engine::SkeletonData> MakeData() {
    auto doc = engine::Json::parse(R"({
      "bones": [{"name": "root"}],
      "events": {"hit": {}, "miss": {}},
      "animations": {
        "short": {"duration": 0.25, "events": [{"time": 0.125, "name": "hit"}, {"time": 0.1875, "name": "miss"}]},
        "long": {"duration": 1},
        "idle": {"duration": 0.5}
      }})");
    std::string error;
    auto data = engine::SkeletonData::FromJson(doc, "rigtest", &error);
    EXPECT_TRUE(data) << error;
    return data;
}

class RigTest : public ::testing::Test {
protected:
    RigTest() {
        engine::SkeletonData::Register("rigtest", MakeData());
        skeleton = MakeSkeleton("rig");
    }

    engine::SkeletonAnimation* MakeSkeleton(const std::string& name) {
        auto* s = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
        s->skeletonData = engine::SkeletonData::Load("rigtest");
        s->Initialize(true);
        // Every animation that becomes current on any track, in order.
        s->state().Start.add([this](const engine::TrackEntryPtr& e) {
            if (!e->isEmpty()) started.push_back(e->animationName());
        });
        return s;
    }

    void Frames(int n) { engine.run(n, kFrame); }
    /// The name playing on track 0, or "" for none or an empty entry.
    std::string Track0() const {
        auto e = skeleton->state().GetCurrent(0);
        return e && !e->isEmpty() ? e->animationName() : "";
    }
    int Started(const std::string& name) const { return int(std::count(started.begin(), started.end(), name)); }

    engine::Engine engine;
    std::vector<std::string> started;
    std::vector<std::string> journal;
    engine::SkeletonAnimation* skeleton = nullptr;
};

}  // namespace rigtest
