/*
 * Runs a fridge countdown through its marks to the blast and checks what fires, when and in which
 * order. Timed actions and listeners append their name and the engine time to one shared list, and
 * fails reach a second list through the level's hub. Configurate starts the count;
 * SetPellixInFridge, called after it, speeds the count up and turns the ending from a fail into
 * survival. The tests then run frames and look the times up by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/content/DelayExecuter.h"
#include "game/content/Fades.h"
#include "game/content/LevelFridgeController.h"
#include "game/level/HeroFixtures.h"

using PellixScripts::DelayExecuter;

namespace {
/// A fridge countdown wired to a display, timed actions and a flash, with the time each fired.
struct FridgeTest : ::testing::Test {
    // Members are destroyed in reverse order, so the engine takes its objects down while the level
    // they were given still exists.
    herotest::FakeLevel level;  // outlives the engine
    engine::Engine engine;
    LevelFridgeController* fridge = nullptr;
    engine::Text* display = nullptr;
    SpriteRendererAlphaGroup* tone = nullptr;
    std::vector<std::pair<std::string, double>> fired;
    std::vector<PellixFailType> fails;

    DelayExecuter* action(const std::string& name) {
        auto* d = engine::GameObject::Create(name)->AddComponent<DelayExecuter>();
        // The name is captured by value, because the listener runs long after the argument is
        // gone.
        d->execute.AddListener([this, name] { fired.emplace_back(name, engine::Time::time()); });
        return d;
    }
    FridgeTest() {
        engine::GameObject* g = engine::GameObject::Create("fridge");
        fridge = g->AddComponent<LevelFridgeController>();
        display = engine::GameObject::Create("display")->AddComponent<engine::Text>();
        engine::GameObject* flash = engine::GameObject::Create("flash");
        flash->AddComponent<engine::SpriteRenderer>();
        tone = flash->AddComponent<SpriteRendererAlphaGroup>();
        fridge->timerText.reset(display);
        fridge->nuclearTone.reset(tone);
        fridge->nuclearWave.reset(engine::GameObject::Create("wave"));
        fridge->cameraShake.reset(engine::GameObject::Create("camera")->AddComponent<CameraShake>());
        // These actions are named after the count at which they are due, so the tests can look
        // them up by mark.
        fridge->lampsRed.reset(action("10"));
        fridge->lampsRedTogether.reset(action("0"));
        fridge->lampsRedComplete.reset(action("-2"));
        fridge->onExplosion.reset(action("blast"));
        fridge->afterExposion.reset(action("survived"));
        fridge->onTimesUp.AddListener([this] { fired.emplace_back("timesUp", engine::Time::time()); });
        fridge->onStartExplosion.AddListener([this] { fired.emplace_back("start", engine::Time::time()); });
        level.hub.onPellixFailStart().add([this](PellixFailType t) { fails.push_back(t); });
        // The first tick comes at once, so a timer of 15 shows 0:14 right after Configurate.
        fridge->timer = 15;
    }
    // Reports the first firing, or -1 for none. A test about repeats has to count the entries in
    // the list itself.
    double when(const std::string& name) const {
        for (auto& [n, t] : fired)
            if (n == name) return t;
        return -1;
    }
    /// Runs until the display reads `text`; false when it never does within `limit` frames.
    bool runUntilDisplay(const std::string& text, int limit = 2000) {
        // The display is compared before a frame is run, so a text that already matches costs no
        // frame.
        for (int i = 0; i < limit && display->text != text; ++i) engine.run(1);
        return display->text == text;
    }
};
}  // namespace

TEST_F(FridgeTest, CountdownShowsItsFirstTickAtOnceAndBlowsUpAfterItsMarks) {
    fridge->Configurate(&level);
    EXPECT_EQ(display->text, "0:14");
    const double t0 = engine::Time::time();
    // The cap of 20 s leaves room beyond the expected 16 s and keeps a stuck countdown from
    // hanging the test.
    for (int i = 0; i < 60 * 20 && when("start") < 0; ++i) engine.run(1);
    // The count stands at 14 at t0, so mark 10 is 4 s away, 0 is 14 s and -2 is 16 s. The
    // tolerance widens with the distance because ticks land on whole frames and small delays add
    // up.
    EXPECT_NEAR(when("10") - t0, 4, 0.2);
    EXPECT_NEAR(when("0") - t0, 14, 0.4);
    EXPECT_EQ(when("timesUp"), when("0"));
    EXPECT_NEAR(when("start") - t0, 16, 0.5);
    EXPECT_EQ(when("-2"), when("start"));
    EXPECT_EQ(display->text, "0:00") << "the display stops at zero";
    engine.run(61);
    EXPECT_NEAR(when("blast") - when("start"), 1, 0.05) << "after the flash";
    EXPECT_NEAR(tone->Alpha(), 1, 0.05);
    EXPECT_TRUE(fails.empty());
    // The charred fail trails the blast: it is absent after 61 frames and present by 131.
    engine.run(70);
    EXPECT_EQ(fails, (std::vector<PellixFailType>{PellixFailType::pellixCharred}));
    EXPECT_EQ(when("survived"), -1);
    engine.run(120);
    EXPECT_NEAR(tone->Alpha(), 0, 1e-3) << "the flash fades back after the wave";
    EXPECT_NEAR(fridge->nuclearWave->transform()->position().x, -32, 1e-3);
}

TEST_F(FridgeTest, HeroInTheFridgeRacesTheCountAndSurvives) {
    fridge->Configurate(&level);
    ASSERT_TRUE(runUntilDisplay("0:08"));
    const double t8 = engine::Time::time();
    // From 8 down to the start mark at -2 is ten ticks, which take one second at the raised speed.
    fridge->SetPellixInFridge();
    // Six seconds cover the one second of counting and the four until survival.
    engine.run(60 * 6);
    EXPECT_NEAR(when("start") - t8, 1, 0.25) << "ten ticks at ten times the speed";
    EXPECT_NEAR(when("survived") - when("start"), 4, 0.05);
    EXPECT_TRUE(fails.empty());
}

TEST_F(FridgeTest, FirstTickComesEvenWhileGameTimeStands) {
    engine::Time::setTimeScale(0);
    fridge->Configurate(&level);
    // Two seconds of frames pass without game time, so the display must stay on the first tick.
    engine.run(120);
    EXPECT_EQ(display->text, "0:14");
    engine::Time::setTimeScale(1);
    // Slightly more than a second, enough for exactly one further tick.
    engine.run(62);
    EXPECT_EQ(display->text, "0:13");
}

TEST_F(FridgeTest, AFrameLongEnoughToSkipAMarkStillFiresIt) {
    fridge->timer = 4;
    fridge->Configurate(&level);
    fridge->SetPellixInFridge();
    // 0.35 s at ten times the speed: three or four seconds in one frame, over the marks.
    for (int i = 0; i < 8; ++i) engine.run(1, 0.35f);
    EXPECT_TRUE(fridge->t0);
    EXPECT_TRUE(fridge->t3);
    EXPECT_NE(when("timesUp"), -1);
    EXPECT_NE(when("start"), -1);
    engine.run(300);
    EXPECT_NE(when("survived"), -1);
    // Catching up on skipped marks must not fire the blast twice.
    EXPECT_EQ(std::count_if(fired.begin(), fired.end(), [](auto& f) { return f.first == "blast"; }), 1);
}
