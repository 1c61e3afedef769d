/*
 * Plays simulated video ads through the shared simulator and checks what the player sees and what
 * the requester is told. A request opens the panel and starts a countdown of game time; frames
 * move it on, and closing the panel reports the result. The fixture gathers ad events by name, and
 * the callbacks passed with a request gather results, so the order and number of both can be
 * compared. Time passes either in default frames or in steps of 0.1 seconds. The last test renders
 * the panel headless and reads pixels back.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "game/services/ServicesFixture.h"
#include "game/services/ads/VideoAdSimulator.h"

using ::testing::ElementsAre;

namespace {

// Holds the simulator with an event listener attached. `results` fills only through the callbacks
// that tests pass with their requests.
class Simulator : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        sim = VideoAdSimulator::Instance();
        ASSERT_NE(sim, nullptr);
        // The listener captures the fixture, so it may be called only while this test is alive.
        sim->SetOnAdEvent([this](AdEvent e) { events.push_back(std::string(enumName(e))); });
    }
    std::string text() const { return sim->timer->text; }
    bool panelShown() const { return sim->adPanel->activeSelf(); }
    /// The timer's texts, each time it changes, over `n` frames.
    std::vector<std::string> textsOver(int n) {
        // The text before the first frame is the first entry. Each later text is compared with the
        // last kept one, so 2, 2, 1, 1 gives "2", "1", and a text that came back later would be
        // listed again.
        std::vector<std::string> seen{text()};
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (text() != seen.back()) seen.push_back(text());
        }
        return seen;
    }

    VideoAdSimulator* sim = nullptr;
    std::vector<std::string> events;
    std::vector<AdState> results;
};

TEST_F(Simulator, IsMadeOnceFromItsResourceAndSurvivesSceneLoads) {
    EXPECT_EQ(VideoAdSimulator::Instance(), sim);
    // Belonging to the persistent scene is what stands for surviving scene loads; no scene is
    // loaded here.
    EXPECT_EQ(sim->gameObject()->scene(), &engine().persistentScene());
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(sim->GetProviderName(), "VideoSimulator");
}

TEST_F(Simulator, CountdownShowsTwoThenOneThenComplete) {
    sim->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(sim->currentState, AdState::showing);
    EXPECT_THAT(textsOver(150), ElementsAre("2", "1", "Complete"));
    // The countdown's end changes the state and raises the ended event, but leaves the panel open
    // and the requester waiting.
    EXPECT_EQ(sim->currentState, AdState::completed);
    EXPECT_THAT(events, ElementsAre("rewardedOpened", "rewardedEnded"));
    // Nothing is reported until the player closes the panel.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(panelShown());
}

// After the full countdown both kinds report completed. Closed early, a rewarded ad reports
// failed, while an interstitial reports closed.
TEST_F(Simulator, TheCloseReportsTheResultOfItsKindAndMoment) {
    struct Case {
        VideoAdSimulator::AdType type;
        int framesBeforeClose;
        AdState result;
        const char* lastEvents;
    } cases[] = {
        {VideoAdSimulator::AdType::rewarded, 150, AdState::completed, "rewardedEnded rewardedClosed"},
        {VideoAdSimulator::AdType::rewarded, 30, AdState::failed, "rewardedOpened rewardedClosed"},
        {VideoAdSimulator::AdType::interstitial, 30, AdState::closed, "interstitialStarted interstitialClosed"},
        {VideoAdSimulator::AdType::interstitial, 150, AdState::completed, "interstitialEnded interstitialClosed"},
    };
    for (const Case& c : cases) {
        results.clear();
        events.clear();
        int videoEnds = 0;
        // The callback refers to this round's counter, so it is removed before the round ends;
        // otherwise the next case would call into a dead variable.
        auto token = sim->onVideoEnd().add([&] { ++videoEnds; });
        auto record = [this](AdState s) { results.push_back(s); };
        if (c.type == VideoAdSimulator::AdType::rewarded) sim->ShowRewarded("skipLevel", record);
        else sim->ShowInterstitial("betweenLevels", record);
        // Divided by 6 because a step of 0.1 seconds equals six frames at sixty per second: 150
        // becomes 25 steps or 2.5 seconds, and 30 becomes 5 steps or half a second.
        frames(c.framesBeforeClose / 6, 0.1f);
        sim->CloseAd();
        EXPECT_THAT(results, ElementsAre(c.result)) << c.lastEvents;
        // Guards the index below, as `size() - 2` would wrap round on a shorter list.
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2] + " " + events.back(), c.lastEvents);
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(videoEnds, 1);
        sim->onVideoEnd().remove(token);
    }
}

TEST_F(Simulator, AnEarlyCloseStopsTheCountdown) {
    sim->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
    frames(5, 0.1f);
    sim->CloseAd();
    // Another 2.5 seconds, enough for a whole countdown, so one left running would show up as an
    // ended event or a changed state.
    frames(25, 0.1f);
    EXPECT_EQ(sim->currentState, AdState::failed);
    EXPECT_FALSE(sim->CountdownRunning());
    EXPECT_THAT(events, ElementsAre("rewardedOpened", "rewardedClosed"));
    EXPECT_THAT(results, ElementsAre(AdState::failed));
}

TEST_F(Simulator, AnEndCallbackIsUsedOnce) {
    sim->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
    frames(25, 0.1f);
    sim->CloseAd();
    // A simulated ad started from a control has no requester: the earlier reward is not paid again.
    sim->StartSimulator(1);
    frames(25, 0.1f);
    sim->CloseAd();
    // Closing again with no ad open must report nothing either.
    sim->CloseAd();
    EXPECT_THAT(results, ElementsAre(AdState::completed));
}

// Finds the control by its path in the resource, so renaming either object there breaks this test.
// No frame runs before the press, which makes it an early close.
TEST_F(Simulator, TheCloseControlInTheResourceClosesTheAd) {
    sim->ShowInterstitial("betweenLevels", [this](AdState s) { results.push_back(s); });
    engine::Transform* close = sim->transform()->Find("AdPanel/CloseButton");
    ASSERT_NE(close, nullptr);
    close->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_THAT(results, ElementsAre(AdState::closed));
}

// 7 matches no ad kind; the start must log an error and leave the panel hidden.
TEST_F(Simulator, AStartWithAnUnknownTypeIsRefused) {
    engine::LogCapture log;
    sim->StartSimulator(7);
    EXPECT_TRUE(log.containsError("StartSimulator"));
    EXPECT_FALSE(panelShown());
}

// The countdown drawn headless: the panel covers the screen and the number stands in its middle.
// The frame is saved as "videoad.png" in the test's temporary folder (TEST_TMPDIR).
TEST_F(Simulator, CountdownIsDrawnOverTheWholeScreen) {
    if (!engine::Text::FontsAvailable()) GTEST_SKIP() << "no fonts installed";
    auto& render = engine().system<engine::RenderSystem>();
    ASSERT_TRUE(render.StartHeadless(720, 1280));
    // A request without a callback is allowed.
    sim->ShowRewarded("skipLevel", nullptr);
    frames(2);
    ASSERT_EQ(text(), "2");
    const auto saveAs = [&](const char* name) {
        auto path = std::filesystem::path(::testing::TempDir()) / name;
        EXPECT_TRUE(render.SaveScreenshot(path.string()));
        return path;
    };
    // A point near the left edge at half height; dark there means that the panel reaches the side
    // of the screen.
    engine::Color corner = render.ReadPixel(10, 640);
    EXPECT_LT(corner.r, 0.15f);
    EXPECT_LT(corner.b, 0.25f);
    // Samples every second pixel of a 200 by 260 area, 13000 points in all, and asks for more than
    // 100 bright ones, which leaves room for different fonts.
    int white = 0;
    for (int y = 560; y < 820; y += 2)
        for (int x = 260; x < 460; x += 2) {
            engine::Color p = render.ReadPixel(x, y);
            if (p.r > 0.8f && p.g > 0.8f && p.b > 0.8f) ++white;
        }
    EXPECT_GT(white, 100);
    // The size limit tells a real picture from an empty file.
    EXPECT_GT(std::filesystem::file_size(saveAs("videoad.png")), 1000u);
    frames(25, 0.1f);
    ASSERT_EQ(text(), "Complete");
    saveAs("videoad-complete.png");
}

}  // namespace
