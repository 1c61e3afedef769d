// Stars: collection, flight to the panel, reveal by find-stars, and the find-stars button.
#include <cmath>

#include <gmock/gmock.h>

#include "StarFixtures.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/Win_SimpleMessage.h"
#include "game/level/Win_FindStars.h"

namespace sessiontest {
namespace {

using ::testing::ElementsAre;

class StarTest : public StarLevelTest {
protected:
    StarTest() {
        RegisterStarLevel("L2_5", {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
        for (const char* scene : {"L1_1", "L2_13", "L3_11"}) RegisterStarLevel(scene, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    }
    void Start(const std::string& scene = "L2_5") {
        StartLevel(scene);
        RecordStarEvents();
    }
    /// Frames until the journal has `line`; -1 when it never came.
    int FramesUntil(const std::string& line, int maxFrames = 300) {
        for (int f = 1; f <= maxFrames; ++f) {
            frames(1);
            if (Count(line) > 0) return f;
        }
        return -1;
    }
    std::vector<std::string> StarSounds(const engine::LogCapture& log) {
        std::vector<std::string> r;
        for (const auto& t : log.texts())
            for (const char* s : {"star1", "star2", "star3", "star4"})
                if (t.find(s) != std::string::npos) r.push_back(s);
        return r;
    }
};

TEST_F(StarTest, StarsFillTheSlotsInCollectionOrderWithTheirSounds) {
    Start();
    engine::LogCapture log;
    Star(2)->OnClick(0);
    frames(10);
    Star(0)->CollectMe();
    Star(1)->OnClick(0);
    frames(90);
    EXPECT_THAT(StarEvents(), ElementsAre("found 1", "found 2", "found 3", "panel 0", "panel 1", "panel 2"));
    EXPECT_EQ(controller->GetFoundStars(), 3);
    EXPECT_THAT(StarSounds(log), ElementsAre("star1", "star2", "star3"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Star(i), nullptr) << "star " << i << " is gone after its flight";
    EXPECT_TRUE(UI("LevelMenuPanel/Stars/Slot2/Lit")->activeSelf());
}

TEST_F(StarTest, AStarIsCountedOnceWhateverMixOfTapsAndCollectMeReachesIt) {
    Start();
    Star(0)->OnClick(0);
    Star(0)->CollectMe();
    Star(1)->CollectMe();
    Star(2)->OnClick(0);
    Star(2)->OnClick(1);
    frames(30);  // mid-flight
    Star(1)->OnClick(0);
    Star(1)->CollectMe();
    Star(2)->CollectMe();
    frames(90);
    EXPECT_THAT(StarEvents(), ElementsAre("found 1", "found 2", "found 3", "panel 0", "panel 1", "panel 2"));
    EXPECT_EQ(controller->GetFoundStars(), 3);
}

TEST_F(StarTest, TheFlightTakesItsGameTimeWhateverTheDistanceAndFreezesWhilePaused) {
    Start();
    // 0.25 + 0.55 + 0.25 s at 60 frames a second, plus a frame at each change of stage.
    Star(0)->CollectMe();
    const int near = FramesUntil("panel 0");
    EXPECT_GE(near, 63);
    EXPECT_LE(near, 67);

    Star(2)->CollectMe();
    frames(20);
    engine::Time::setTimeScale(0);
    frames(200);
    EXPECT_EQ(Count("panel 1"), 0) << "no game time, no flight";
    engine::Time::setTimeScale(1);
    const int rest = FramesUntil("panel 1");
    EXPECT_NEAR(20 + rest, near, 1) << "the other star is farther from its slot, and flies as long";
}

TEST_F(StarTest, TheFirstHopGoesDownAboveYTwoOrWhereFlyDirSays) {
    struct Case {
        float y;
        bool flyingControl;
        float flyDirY;
        float flyMult;
        float expectedHop;
    };
    const Case cases[] = {
        {0.0f, false, 1, 0.35f, 0.35f},
        {2.5f, false, 1, 0.35f, -0.35f},
        {0.0f, true, -1, 0.6f, -0.6f},
        {2.5f, true, 1, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " control " << c.flyingControl << " dir " << c.flyDirY);
        Start();
        ItemStar* star = Star(1);
        star->transform()->setPosition({0, c.y, 0});
        star->flyingControl = c.flyingControl;
        star->flyDir = {0, c.flyDirY, 0};
        star->flyMult = c.flyMult;
        star->CollectMe();
        frames(15);  // the hop eases out and is as good as over
        EXPECT_NEAR(star->transform()->position().y, c.y + c.expectedHop, 0.01f);
    }
}

TEST_F(StarTest, FindStarsRevealsEveryStarAfterTheWindowGrantsAndCloses) {
    Start();
    engine::Time::setTimeScale(0.5f);
    FindStarsButton()->FindStarsButton();
    frames(3);
    auto* window = engine::FindObjectOfType<Win_FindStars>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(window->allowToFind);
    EXPECT_EQ(window->findStarsTimerText->text, Tr("hint_hint_button"));
    EXPECT_EQ(window->messageText->text, Tr("hint_hint_level"));
    window->VideoButton();
    frames(90);  // the window hides, then the stars fade in over 0.5 s of game time at half speed
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the window gives back the time scale it found";
    EXPECT_NE(tools->GetFindStarsTimerOrNull(), nullptr);
    EXPECT_TRUE(FindStarsButton()->used);
    EXPECT_TRUE(FindStarsButton()->disabled);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ItemStar* star = Star(i);
        EXPECT_TRUE(star->showingHint);
        EXPECT_EQ(star->TouchLayer(), ItemStar::kRevealedTouchLayer);
        engine::Transform* touch = star->transform()->Find("touch");
        ASSERT_NE(touch, nullptr);
        EXPECT_TRUE(touch->gameObject()->activeSelf());
        EXPECT_TRUE(touch->gameObject()->GetComponent<engine::CircleCollider2D>()->enabled());
        EXPECT_FLOAT_EQ(star->spriteRenderer->color.a, 1.0f);
        EXPECT_EQ(star->spriteRenderer->sprite, star->starGold);
    }
}

TEST_F(StarTest, AWindowClosedWithoutTheGrantRevealsNothing) {
    Start();
    FindStarsButton()->FindStarsButton();
    frames(3);
    engine::FindObjectOfType<Win_FindStars>()->CloseButton();
    frames(60);
    EXPECT_FALSE(Star(0)->showingHint);
    EXPECT_FALSE(FindStarsButton()->disabled);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(StarTest, TheDisabledButtonSaysWhyInASimpleMessage) {
    struct Case {
        const char* scene;
        int starsFound;
        bool used;
        bool disableInData;
        const char* term;
    };
    const Case cases[] = {
        {"L1_1", 0, false, false, "magic_wand_descr_1_level"},
        {"L3_11", 0, false, false, "magic_wand_descr_3_11_level"},
        {"L2_13", 0, false, true, "magic_wand_descr_2_13_level"},
        {"L2_5", 3, false, false, "magic_wand_descr_allstar"},
        {"L2_5", 0, true, true, "magic_wand_descr_used"},
        {"L1_1", 3, true, false, "magic_wand_descr_used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        Start(c.scene);
        ButtonFindStars* button = FindStarsButton();
        for (int i = 0; i < c.starsFound; ++i) Star(i)->CollectMe();
        button->used = c.used;
        if (c.disableInData) button->DisableButton();
        EXPECT_TRUE(button->disabled);
        button->FindStarsButton();
        frames(3);
        auto* message = engine::FindObjectOfType<WindowsSystem::Win_SimpleMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->messageText->text, Tr(c.term));
        EXPECT_EQ(engine::FindObjectOfType<Win_FindStars>(), nullptr);
        message->CloseButton();
        frames(30);
    }
}

}  // namespace
}  // namespace sessiontest
