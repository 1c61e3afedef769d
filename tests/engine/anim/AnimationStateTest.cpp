#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The sample skeleton: "idle" lasts 1 s with "blink" at 0.5; "wave" lasts 0.5 s with "wave" at
// 0.25 and "blink" (int 2) at 0.5. Steps are binary fractions so that key times are hit exactly.
class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = SkeletonData::Load("sample");
        ASSERT_TRUE(data);
        state = std::make_unique<AnimationState>(data);
        state->Start.add([this](const TrackEntryPtr& e) { reports.push_back("start " + e->animationName()); });
        state->Event.add([this](const TrackEntryPtr& e, const SkeletonEvent& ev) {
            reports.push_back("event " + ev.name + " " + e->animationName());
        });
        state->Complete.add([this](const TrackEntryPtr& e) { reports.push_back("complete " + e->animationName()); });
        state->End.add([this](const TrackEntryPtr& e) { reports.push_back("end " + e->animationName()); });
    }
    void step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) state->Update(dt);
    }
    int count(const std::string& report) const { return int(std::count(reports.begin(), reports.end(), report)); }

    Engine engine;
    SkeletonDataPtr data;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> reports;
};

struct CompletionCase {
    const char* name;
    bool loop;
    float dt;
    int frames;
    int completions;
};

TEST_F(AnimationStateTest, CompletesOncePerLoopCycle) {
    const CompletionCase cases[] = {
        {"looped, small steps", true, 0.125f, 24, 3},       // ends of cycles at 1, 2 and 3 s
        {"looped, stopping short of an end", true, 0.125f, 23, 2},
        {"looped, one large step over three ends", true, 3.5f, 1, 3},
        {"once, played long after its end", false, 0.125f, 40, 1},
        {"once, not yet at its end", false, 0.125f, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        auto entry = state->SetAnimation(0, "idle", c.loop);
        ASSERT_TRUE(entry);
        step(c.frames, c.dt);
        EXPECT_EQ(count("complete idle"), c.completions);
        EXPECT_EQ(entry->completions(), c.completions);
    }
}

TEST_F(AnimationStateTest, EventsFireAtTheirTimesAndBeforeTheCompletionOfTheirCycle) {
    state->SetAnimation(0, "wave", true);
    std::vector<std::string> byFrame;
    for (int frame = 1; frame <= 8; ++frame) {
        reports.clear();
        state->Update(0.125f);
        for (auto& r : reports) byFrame.push_back(std::to_string(frame) + ": " + r);
    }
    EXPECT_THAT(byFrame, ElementsAre("2: event wave wave", "4: event blink wave", "4: complete wave",
                                     "6: event wave wave", "8: event blink wave", "8: complete wave"));
}

TEST_F(AnimationStateTest, OneLargeStepReportsEachCycleInOrder) {
    state->SetAnimation(0, "wave", true);
    reports.clear();
    state->Update(1.0f);
    EXPECT_THAT(reports, ElementsAre("event wave wave", "event blink wave", "complete wave", "event wave wave",
                                     "event blink wave", "complete wave"));
}

TEST_F(AnimationStateTest, EventValuesComeFromTheKeyOrTheDeclaration) {
    std::vector<SkeletonEvent> seen;
    state->Event.add([&](const TrackEntryPtr&, const SkeletonEvent& e) { seen.push_back(e); });
    state->SetAnimation(0, "wave", false);
    step(4, 0.125f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "wave");
    EXPECT_EQ(seen[0].stringValue, "hello");
    EXPECT_FLOAT_EQ(seen[0].time, 0.25f);
    EXPECT_EQ(seen[1].name, "blink");
    EXPECT_EQ(seen[1].intValue, 2);  // the key's value over the declared 1
}

}  // namespace
