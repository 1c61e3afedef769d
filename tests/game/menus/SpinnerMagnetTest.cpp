/*
 * Drives the wheel widget through the WheelTest fixture, frame by frame. A test puts a speed, a
 * content position or a touch into the wheel, runs frames or calls Settle, then reads the reported
 * focus values and the height of the content. With a range of 0 to 31 there are 32 values, so
 * every step is compared modulo 32. The wheel reuses its few elements, so an element's index and
 * the value it shows are separate things that the tests check apart.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WheelFixtures.h"

using ::testing::ElementsAre;
using wheeltest::WheelTest;

namespace {

// Each report of a new focus is the neighbour of the one before, counting round the 32 values.
void ExpectNeighbours(const std::vector<int>& values, int step) {
    // Adding 32 before the remainder keeps both sides from going negative. Going up past the end,
    // 0 after 31 gives (0 - 31 + 32) % 32 = 1; going down, 31 after 0 gives 63 % 32 = 31, which
    // equals (-1 + 32) % 32. A list of one value or none has nothing to compare and passes.
    for (size_t i = 1; i < values.size(); ++i) EXPECT_EQ((values[i] - values[i - 1] + 32) % 32, (step + 32) % 32) << "report " << i;
}

}  // namespace

TEST_F(WheelTest, SetupBuildsTheElementsAndMapsChildPositionsToValues) {
    wheel->Setup(templ, 0, 31, 1);
    // allElements holds the highest value, 31, and not the 32 values of the range. It can be read
    // straight after Setup, while the elements are checked only after frames have run and inited
    // is set.
    EXPECT_EQ(wheel->allElements, 31);
    frames(3);
    ASSERT_TRUE(wheel->inited);
    // Five elements of 100 fill the 500 viewport, and the other two are spare for recycling at the
    // ends.
    EXPECT_EQ(wheel->needElements, 7) << "a 500 viewport over 100 elements";
    EXPECT_EQ(setupCount, 7);
    EXPECT_EQ(wheel->scrollElements, 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(wheel->GetElement(i)->gameObject()->name(), std::to_string(i));
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 100);
    EXPECT_EQ(wheel->addIndexToCenter, 3);

    // With the first position at value 30, position 1 shows 31 and position 3 shows (30 + 3) % 32
    // = 1.
    wheel->currentIndex = 30;
    EXPECT_EQ(wheel->GetNumElementByIndex(3), 1);
    EXPECT_EQ(wheel->GetValueByIndex(1), 31);
    wheel->currentIndex = 0;
    // Reversed, the values count down from the top of the range: position 0 gives 31 and position
    // 6 gives 31 - 6 = 25.
    wheel->reverse = true;
    EXPECT_EQ(wheel->GetValueByIndex(0), 31);
    EXPECT_EQ(wheel->GetValueByIndex(6), 25);

    // A new set-up replaces the elements.
    wheel->Setup(templ, 0, 9, 1);
    frames(3);
    // Seven and not fourteen: the children of the first set-up must be gone by now.
    EXPECT_EQ(content->transform()->childCount(), 7);
    EXPECT_EQ(wheel->allElements, 9);
}

TEST_F(WheelTest, ElementsScaleByTheirDistanceToTheMagnet) {
    SetUpWheel();
    const float centre = wheel->GetElement(3)->transform()->localScale().x;
    EXPECT_FLOAT_EQ(centre, 1.4f);
    // The neighbour is 100 away from the magnet, so its scale is 1.4 / 1.5, about 0.93. Element 0
    // is 300 away, where the same formula gives 1.4 / 2.5 = 0.56, below the floor of 0.7.
    EXPECT_FLOAT_EQ(wheel->GetElement(2)->transform()->localScale().x, 1.4f / (100.0f / 200 + 1));
    EXPECT_FLOAT_EQ(wheel->GetElement(0)->transform()->localScale().x, 0.7f) << "held at the smallest scale";
    EXPECT_FLOAT_EQ(wheel->GetElement(0)->transform()->localScale().z, 1);
}

// Flicks of several speeds, each way: the wheel coasts, slows, and rests with one element on the
// magnet; every element that passes through focus is reported once, in order, wrapping past 31
// and past 0; the same flick always ends on the same value.
TEST_F(WheelTest, FlicksCoastAndSnapOntoTheMagnet) {
    // The flick begins with start in focus, speed is written to realY, its sign giving the
    // direction, and end is the value that must be in focus at rest.
    struct Flick {
        const char* name;
        int start;
        float speed;
        int end;
    };
    // The rows near the ends are there for the wrap: fastUp from 29 reports 30, 31, 0 and 1, and
    // fastDown from 2 reports 1, 0, 31 and 30.
    const Flick flicks[] = {{"slowUp", 0, 8, 1},     {"up", 30, 20, 1},   {"fastUp", 29, 25, 1},
                            {"slowDown", 5, -8, 4},  {"down", 1, -20, 30}, {"fastDown", 2, -25, 30}};
    for (const Flick& f : flicks) {
        SCOPED_TRACE(f.name);
        SetUpWheel(f.start);
        EXPECT_EQ(FocusedValue(), f.start);
        wheel->realY = f.speed;
        Settle();
        EXPECT_LT(OffCentre(), 0.5f);
        EXPECT_NEAR(wheel->realY, 0, 1e-3);
        const int step = f.speed > 0 ? 1 : -1;
        ExpectNeighbours(focused, step);
        const int travel = static_cast<int>(focused.size());
        EXPECT_GE(travel, 1);
        // Each report is one step, so start and the number of reports give the end value. This
        // needs focused to hold the reports of this flick alone. The second remainder is for
        // downward turns: (2 - 4) % 32 is -2 in C++, and adding 32 makes it 30.
        EXPECT_EQ(FocusedValue(), ((f.start + step * travel) % 32 + 32) % 32);
        EXPECT_EQ(FocusedValue(), f.end);
    }
}

TEST_F(WheelTest, AStillWheelStaysPutUntilTheMagnetIsOn) {
    wheel->Setup(templ, 0, 31, 1);
    frames(3);
    wheel->realY = 20;
    frames(30);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 100);
    // The speed is not written again, yet one frame with the magnet on is enough to move the
    // content that stood still for thirty.
    wheel->TurnMagnet(true);
    frames(1);
    EXPECT_GT(content->transform()->localPosition().y, 100);
}

TEST_F(WheelTest, RecyclingMovesOneElementToTheOtherEnd) {
    SetUpWheel(0);
    // The transform is kept because recycling changes its index: after the swap the same object
    // answers to index 6.
    engine::Transform* top = wheel->GetElement(0)->transform();
    // From the rest height of 100 this gives 199.5, so a speed of 1 carries the content over 200
    // in the next frame.
    wheel->MoveContent(99.5f);  // next frame passes twice the element size
    wheel->realY = 1;
    frames(1);
    EXPECT_THAT(swaps, ElementsAre(1));
    EXPECT_EQ(wheel->GetElement(6)->transform(), top);
    EXPECT_EQ(wheel->direction, 1);
    engine::Transform* bottom = wheel->GetElement(6)->transform();
    wheel->TurnMagnet(false);
    // Just above 0, so that a speed of -1 takes the content below 0 in one frame and the last
    // element goes back to the front. The magnet is off while the height is set by hand.
    content->transform()->setLocalPosition({0, 0.2f, 0});
    wheel->TurnMagnet(true);
    wheel->realY = -1;
    frames(1);
    EXPECT_THAT(swaps, ElementsAre(1, -1));
    EXPECT_EQ(wheel->GetElement(0)->transform(), bottom);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, 100);
}

TEST_F(WheelTest, AutoScrollOneStepMovesToTheNextElementAndSnaps) {
    SetUpWheel(10);
    const float y0 = content->transform()->localPosition().y;
    // The arguments are direction, speed in units a second and number of elements. One frame at
    // 400 moves the content by 400 / 60, about 6.67.
    wheel->AutoScroll(1, 400, 1);
    frames(1);
    EXPECT_TRUE(wheel->autoScroll);
    EXPECT_NEAR(content->transform()->localPosition().y - y0, 400.0f / 60, 0.01f);
    Settle();
    EXPECT_FALSE(wheel->autoScroll);
    EXPECT_EQ(FocusedValue(), 11);
    EXPECT_THAT(focused, ElementsAre(11));
    EXPECT_LT(OffCentre(), 0.5f);

    // Without this the 11 of the first scroll would stand before the 10 and 9 of the second.
    focused.clear();
    wheel->AutoScroll(-1, 400, 2);
    Settle();
    EXPECT_THAT(focused, ElementsAre(10, 9));
}

// The wheel under a finger: a drag moves the column with the finger, the release coasts on, and
// the same drag replayed gives the same focused value.
TEST_F(WheelTest, DragAndReleaseIsRepeatable) {
    // Replays one fixed gesture from a fresh wheel: a touch, eight moves of 24 units in a frame
    // each, 192 in all, then the release. The moves come a frame apart because the wheel has to
    // see the finger travel, not jump.
    auto flick = [this](int start) {
        SetUpWheel(start);
        engine::Vec2 at{360, 500};
        engine::Input::InjectTouchDown(0, at);
        frames(1);
        for (int i = 0; i < 8; ++i) {
            at.y += 24;
            engine::Input::InjectTouchMove(0, at);
            frames(1);
        }
        EXPECT_TRUE(wheel->drag);
        engine::Input::InjectTouchUp(0, at);
        frames(1);
        EXPECT_FALSE(wheel->drag);
        Settle();
        return FocusedValue();
    };
    const int first = flick(4);
    EXPECT_GT(first, 4) << "a finger moving up turns the wheel to higher values";
    // Checked before the second replay, which sets the wheel up again and adds reports of its own.
    ExpectNeighbours(focused, 1);
    EXPECT_EQ(flick(4), first);
}
