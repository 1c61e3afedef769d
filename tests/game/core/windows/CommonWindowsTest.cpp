/*
 * Opens the shipped windows and the waiting spinner from their real resources and checks what the
 * player and the game are left with afterwards: text, room, time scale, click sounds and
 * callbacks. Windows go through the manager, whose show body runs a frame after Show() and whose
 * history lists the open ones. The message window stops game time, so its animations and the
 * spinner's time-out have to run on unscaled time. The waits fit 60 frames per second, which makes
 * 0.5 s equal to 30 frames.
 */
#include "game/core/WindowsFixture.h"

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameStateTools.h"
#include "game/core/sound/StandartButtonSound.h"
#include "game/core/windows/WaitingPanel.h"
#include "game/core/windows/Win_SimpleMessage.h"

using namespace engine;
using namespace WindowsSystem;

namespace windowstest {
namespace {

class CommonWindowsTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        rooms->SetCurrentRoom(RoomType::mainMenu);  // the scene's room, under the windows' rooms
    }
};

TEST_F(CommonWindowsTest, EveryWindowResourceOpensAndClosesWithoutErrors) {
    for (CanvasWins kind : {CanvasWins::blackScreen, CanvasWins::loadingPanel, CanvasWins::simpleMessage}) {
        SCOPED_TRACE(std::string(enumName(kind)));
        LogCapture log;
        WindowContainer* c = open(kind);
        ASSERT_NE(c, nullptr);
        bool shown = false, hidden = false;
        c->SetOnShowWindow([&] { shown = true; }).SetOnHideWindow([&] { hidden = true; });
        ASSERT_TRUE(runUntil([&] { return shown; }));
        EXPECT_TRUE(inHistory(c));
        manager().CloseWindow(c, nullptr);
        ASSERT_TRUE(runUntil([&] { return hidden; }));
        EXPECT_TRUE(manager().history.empty());
        EXPECT_EQ(log.errorCount(), 0) << (log.texts().empty() ? "" : log.texts().back());
        // Closing the only window resets the manager, and its containers are gone a frame later.
        // This frame keeps them out of the next round.
        frames(1);
    }
}

WindowContainer* openMessage(CommonWindowsTest& t, const std::string& text) {
    GameObject* panel = WinStorage::GetWindowByName(CanvasWins::simpleMessage);
    WindowContainer* c = WindowsManager::instance()->CreateWindow(panel);
    c->Show();
    // The text goes to the container's content and not to the panel fetched above. If the
    // container already holds a panel of that name, the new one is discarded, and text set on it
    // would never be seen.
    c->GetContent()->gameObject()->GetComponent<Win_SimpleMessage>()->Setup(text);
    return c;
}

TEST_F(CommonWindowsTest, TheSimpleMessageStopsGameTimeAndGivesBackTheScaleItFound) {
    // Starting from 0 and 0.5 as well as 1 tells a restored scale from one that is simply reset to
    // 1.
    for (float found : {1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(found);
        Time::setTimeScale(found);
        WindowContainer* c = openMessage(*this, "Привет");
        frames(1);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_EQ(rooms->GetCurrentRoom(), RoomType::messagePanel);
        auto* label = c->GetContent()->transform()->Find("Box/Message")->gameObject()->GetComponent<Text>();
        EXPECT_EQ(label->text, "Привет");
        // Game time stands still here, so the opening can finish within this wait only on unscaled
        // time.
        seconds(0.4f);
        c->GetContent()->gameObject()->GetComponent<Win_SimpleMessage>()->CloseButton();
        seconds(0.3f);
        EXPECT_EQ(Time::timeScale(), found);
        EXPECT_NE(rooms->GetCurrentRoom(), RoomType::messagePanel);
        frames(1);
    }
}

TEST_F(CommonWindowsTest, ASecondMessageOverTheFirstStillGivesBackTheFirstScale) {
    WindowContainer* first = openMessage(*this, "one");
    seconds(0.4f);
    // The scale is already 0 when the second message opens. If that 0 were saved as the scale to
    // restore, closing would leave the game stopped.
    WindowContainer* second = openMessage(*this, "two");
    EXPECT_EQ(second, first) << "the panel of the same name is reused";
    seconds(0.4f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    manager().CloseWindow(second, nullptr);
    seconds(0.3f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Every UI button of the shipped windows and of the in-level UI clicks with the interface sound.
TEST_F(CommonWindowsTest, EveryShippedButtonCarriesTheClickSound) {
    const char* resources[] = {"Windows/Wins/failPanel",         "Windows/Wins/findStarsPanel",
                               "Windows/Wins/levelCompletePanel", "Windows/Wins/levelPausePanel",
                               "Windows/Wins/livesOverPanel",     "Windows/Wins/simpleMessage",
                               "Windows/Wins/skipLevelPanel",     "Prefabs/Level/UILevel"};
    for (const char* path : resources) {
        GameObject* root = Resources::Load(path);
        ASSERT_NE(root, nullptr) << path;
        int buttons = 0;
        for (Button* button : root->GetComponentsInChildren<Button>(true)) {
            ++buttons;
            auto* sound = button->gameObject()->GetComponent<SoundSystem::StandartButtonSound>();
            EXPECT_TRUE(sound && sound->soundName == "ButtonInterface1" && !sound->off)
                << path << ": " << button->gameObject()->name();
        }
        // Without this check a resource that has lost its buttons would pass, as the loop above
        // would have nothing to test.
        EXPECT_GT(buttons, 0) << path;
    }
}

TEST_F(CommonWindowsTest, ASecondSimpleMessageShowsItsOwnText) {
    auto* tools = GameObject::Create("Tools")->AddComponent<GameStateTools>();
    tools->ShowSimpleMessage("one");
    seconds(0.4f);
    // The first message is still open, so its panel is reused: the history stays at one entry, and
    // the new text has to reach the panel on screen.
    tools->ShowSimpleMessage("two");
    seconds(0.4f);
    ASSERT_EQ(manager().history.size(), 1u);
    WindowContainer* shown = manager().history.back().get();
    EXPECT_EQ(shown->GetContent()->transform()->Find("Box/Message")->gameObject()->GetComponent<Text>()->text, "two");
}

TEST_F(CommonWindowsTest, AMessageDroppedByASceneChangeGivesTheTimeBack) {
    openMessage(*this, "bye");
    seconds(0.4f);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    // The message goes away without its close button, so restoring the time scale cannot depend on
    // that button alone.
    Scenes().LoadScene("SceneB");
    frames(1);
    EXPECT_TRUE(manager().history.empty());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(CommonWindowsTest, TheSpinnerTimesOutHidesItselfAndCallsBack) {
    WaitingPanel* spinner = WaitingPanel::instance();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner, WaitingPanel::instance());
    struct Case {
        // With 0 the spinner is still up when Turn returns and goes within two frames, so the
        // callback does not run inside Turn. With 0.5 s it is up after 29 frames and gone by frame
        // 31, either side of the 30 that make half a second. Both cases use the same spinner, so
        // it must also work again after hiding itself.
        float timeOut;
        int framesBefore;  // frames during which it is still up
    } cases[] = {{0, 0}, {0.5f, 29}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.timeOut);
        int timedOut = 0;
        LogCapture log;
        Time::setTimeScale(0);  // the time-out counts unscaled time
        spinner->Turn(true, k.timeOut, [&] { ++timedOut; });
        EXPECT_TRUE(spinner->gameObject()->activeSelf());
        // The overload without the second flag blocks touches; the next test passes false for it
        // and lets them through.
        EXPECT_TRUE(spinner->backGround->raycastTarget);
        frames(k.framesBefore);
        EXPECT_EQ(timedOut, 0);
        frames(2);
        EXPECT_EQ(timedOut, 1);
        EXPECT_TRUE(log.contains("Waiting timeout"));
        EXPECT_FALSE(spinner->gameObject()->activeSelf());
    }
}

TEST_F(CommonWindowsTest, TurningTheSpinnerOffStopsItsTimeOut) {
    WaitingPanel* spinner = WaitingPanel::instance();
    int timedOut = 0;
    spinner->Turn(true, false, 0.2f, [&] { ++timedOut; });
    EXPECT_FALSE(spinner->backGround->raycastTarget) << "touches pass unless it blocks all";
    frames(2);
    // Two frames are well short of the 0.2 s time-out, and the one-second wait goes well past it,
    // so a timer left running would raise the count.
    spinner->Turn(false, 5, nullptr);
    seconds(1);
    EXPECT_EQ(timedOut, 0);
    EXPECT_FALSE(spinner->gameObject()->activeSelf());
    Scenes().LoadScene("SceneB");
    frames(1);
    EXPECT_EQ(WaitingPanel::instance(), spinner) << "it survives scene changes";
}

TEST_F(CommonWindowsTest, TheSpinnerRingHasEightDotsTurnedByFortyFiveDegrees) {
    WaitingPanel* spinner = WaitingPanel::instance();
    // The long time-out keeps the spinner up while the ring is measured.
    spinner->Turn(true, 30, nullptr);
    frames(2);
    auto* ring = spinner->gameObject()->GetComponentInChildren<WaitingAnimation>();
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->dotList.size(), 8u);
    EXPECT_FALSE(ring->transform()->GetChild(0)->gameObject()->activeSelf()) << "the template dot is hidden";
    for (int i = 0; i < 8; ++i) {
        Transform* dot = ring->dotList[size_t(i)]->transform();
        EXPECT_NEAR(dot->localEulerAngles().z, 45.0f * float(i), 1e-3f);
        EXPECT_NEAR(dot->GetChild(0)->localPosition().y, 44.0f, 1e-4f);
        // The eight dots share one sine wave, each an eighth of a turn ahead of the one before,
        // and the negative half is clamped to invisible. At time 0, dot 2 would have sin(90°) = 1
        // and dot 6 would have -1, giving alpha 0. The phase moves about 0.17 radians per frame,
        // so the ring must have updated in the current frame to fall within the tolerance.
        const float wave = std::sin(6.2831855f * float(i) / 8 + float(Time::unscaledTime()) * 10);
        EXPECT_NEAR(ring->dotList[size_t(i)]->alpha, std::max(0.0f, wave), 1e-3f);
    }
}

}  // namespace
}  // namespace windowstest
