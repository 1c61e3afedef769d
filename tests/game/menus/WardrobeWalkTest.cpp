// From start-up through the shipped main menu into the wardrobe: a flick on the wheel, a suit
// taken on, and the hero wearing it in the menu and in a level; then a win that brings the
// rate-us dialog once enough levels are passed.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/IPellixController.h"
#include "game/level/LevelController.h"
#include "game/menus/PellixSuitChanger.h"
#include "game/menus/RateWindow.h"
#include "game/menus/Win_HatsShop.h"

namespace {

// Every wait in this test steps by this fixed sixtieth of a second, so frame counts read as
// simulated time: 90 frames are 1.5 s, 180 are 3 s.
constexpr float kDt = 1.0f / 60.0f;

class WardrobeWalk : public ::testing::Test {
protected:
    // Runs after both members are built, so the engine exists before the store is swapped.
    // Start-up uses EXPECT because a fatal ASSERT returns from its function and cannot stand in a
    // constructor.
    WardrobeWalk() {
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine::RemoteConfigStandIn::ResetSettings();
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
    }
    ~WardrobeWalk() override {
        engine::RemoteConfigStandIn::ResetSettings();
        engine::Prefs::SetStore(nullptr);
    }
    // Gives the scene 1800 frames, 30 s of game time, to become active, then runs 1.5 s more so
    // that its objects can start. The extra frames run even after a timeout, so callers have to
    // check the result.
    bool RunUntilScene(const std::string& name) {
        const bool reached = engine.runUntil([&] { return engine.scenes().activeSceneName() == name; }, 60 * 30, kDt);
        engine.run(90, kDt);
        return reached;
    }
    // Takes the mean of two opposite corners, which is the centre wherever the pivot lies: corners
    // at (100, 200) and (300, 260) give (200, 230). The target needs a RectTransform.
    engine::Vec2 ScreenCentre(engine::GameObject* target) {
        auto* rect = target->GetComponent<engine::RectTransform>();
        engine::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        return engine::RectTransformUtility::WorldToScreenPoint(rect, (corners[0] + corners[2]) * 0.5f);
    }
    // The frame between press and release lets the input be seen as down before it goes up. A
    // missing object fails the test but only leaves this helper; the caller carries on.
    void Tap(const std::string& name) {
        engine::GameObject* target = engine::FindGameObject(name);
        ASSERT_NE(target, nullptr) << name;
        const engine::Vec2 p = ScreenCentre(target);
        engine::Input::InjectTouchDown(0, p);
        engine.run(1, kDt);
        engine::Input::InjectTouchUp(0, p);
        engine.run(2, kDt);
    }
    /// A quick upward flick across the wheel.
    void Flick() {
        // The touch starts 80 below the wheel's centre and rises six times by 28, so it ends 88
        // above it and crosses the middle. The wheel must already be in the scene.
        engine::Vec2 at = ScreenCentre(engine::FindGameObject("Wheel"));
        at.y -= 80;
        engine::Input::InjectTouchDown(0, at);
        engine.run(1, kDt);
        for (int i = 0; i < 6; ++i) {
            at.y += 28;
            engine::Input::InjectTouchMove(0, at);
            engine.run(1, kDt);
        }
        engine::Input::InjectTouchUp(0, at);
        // Three seconds pass before the caller reads which suit the wheel has turned to.
        engine.run(180, kDt);
    }

    // Declared before the engine, so it is built first and destroyed last and spans the engine's
    // whole life.
    engine::LogCapture log;
    engine::Engine engine;
};

}  // namespace

TEST_F(WardrobeWalk, AFlickedSuitIsWornInTheMenuAndInALevel) {
    // Two levels count as passed before start-up begins; the win in level 1-3 below then makes the
    // third.
    engine::Prefs::SetString("LevelSaveDataList",
                             R"({"saveData":[{"level":{"chapterNum":1,"levelNum":1},"foundStars":1,"completed":true,"available":true},)"
                             R"({"level":{"chapterNum":1,"levelNum":2},"foundStars":1,"completed":true,"available":true}]})");
    engine.scenes().LoadScene("Init");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    Tap("WardrobeButton");
    engine.run(60, kDt);
    auto* wardrobe = engine::FindObjectOfType<PellixScripts::Win_HatsShop>();
    ASSERT_NE(wardrobe, nullptr);
    // Starting from no suit is what lets the check after the flick prove that the wheel moved.
    EXPECT_EQ(wardrobe->currentSuitName, PellixSuitName::none);
    Flick();
    const PellixSuitName chosen = wardrobe->currentSuitName;
    EXPECT_NE(chosen, PellixSuitName::none) << "the flick turned the wheel";
    Tap("TakeOn");
    engine.run(60, kDt);
    EXPECT_EQ(engine::FindObjectOfType<PellixScripts::Win_HatsShop>(), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentSuit"), static_cast<int>(chosen));
    // The menu's hero and the level's hero are both held against this one name, so the choice has
    // to survive the scene change.
    const std::string skin(SkinNameOf(chosen));
    auto* menuHero = engine::FindObjectOfType<PellixScripts::PellixSuitChangerUI>();
    ASSERT_NE(menuHero, nullptr);
    EXPECT_EQ(menuHero->rig->skeleton().skinName(), skin);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the menu runs again";

    GameManager::Instance()->Loader()->LoadScene("Level_1_3", RoomType::level);
    ASSERT_TRUE(RunUntilScene("Level_1_3"));
    auto* changer = engine::FindObjectOfType<PellixScripts::PellixSuitChanger>();
    ASSERT_NE(changer, nullptr);
    EXPECT_EQ(changer->rig->skeleton().skinName(), skin);

    // The third completed level brings the rate-us dialog with the level-complete window.
    auto* level = engine::FindObjectOfType<LevelController>();
    ASSERT_NE(level, nullptr);
    // The actions controller can appear later than the scene itself, so up to 600 frames are
    // allowed before the exit event is raised through the hub.
    engine.runUntil([&] { return level->levelActionsController() != nullptr; }, 600, kDt);
    // Raising the exit event by hand wins the level without playing it.
    HubOf(level)->onPellixExit().invoke();
    engine.run(30, kDt);
    // The argument takes in inactive objects too, so a null means there is no dialog at all, and
    // the next check tells whether it is shown.
    auto* dialog = engine::FindObjectOfType<PellixScripts::RateWinForEditor>(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_TRUE(log.contains("Пытаемся показать окно оценки приложения."));
}
