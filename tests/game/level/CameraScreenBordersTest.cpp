/*
 * Checks when the screen borders show their covers, which depends on whether a level controller
 * exists as they wake. The fixture gives the service holder a fake loader, and the tests raise
 * that loader's events by hand in place of a real load. Outside a level the covers show at once
 * and nothing subscribes; inside one they stay hidden until a load starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TouchFixtures.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/level/ScreenBorders.h"

namespace {

// Owns real events but loads nothing: load requests just answer true, and the callbacks passed in
// are dropped without being run.
class FakeLoader : public ILoader {
public:
    engine::Event<RoomType>& OnStartNewLoadingProcess() override { return start_; }
    engine::Event<RoomType>& OnLoaded() override { return loaded_; }
    engine::Event<>& OnCurtainsOpened() override { return opened_; }
    engine::Event<>& OnCurtainsClosed() override { return closed_; }
    engine::Event<RoomType>& OnSceneChanged() override { return changed_; }
    bool LoadSceneWithBlackScreen(const std::string&, RoomType, float, float, std::function<void()>) override { return true; }
    bool LoadSceneWithCurtains(const std::string&, RoomType) override { return true; }
    void ShowCurtains(std::function<void()>, std::function<void()>) override {}
    bool LoadScene(const std::string&, RoomType) override { return true; }
    bool IsCurtainsActive() override { return false; }

private:
    engine::Event<RoomType> start_, loaded_, changed_;
    engine::Event<> opened_, closed_;
};

/// The level scene's controller, as far as the borders look for one.
class BordersLevelController : public engine::Behaviour, public touchtest::FakeLevel {
    ENGINE_COMPONENT(BordersLevelController)
};
void BordersLevelController::describe(engine::Schema&) {}
ENGINE_REGISTER(BordersLevelController)

class CameraScreenBordersTest : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so the holder is created inside a
    // live engine.
    CameraScreenBordersTest() { dynamic_cast<GameManager*>(GameManager::Instance())->SetLoader(&loader); }
    ~CameraScreenBordersTest() override {
        // Runs before the engine member is destroyed, so the holder lets go of the loader first.
        // Existing may give null, hence the check.
        if (GameManager* holder = GameManager::Existing()) holder->SetLoader(nullptr);
    }

    ScreenBorders* MakeBorders() {
        engine::GameObject* covers = engine::GameObject::Create("covers");
        // Starts hidden, so finding the covers active later proves that the borders switched them
        // on.
        covers->SetActive(false);
        engine::GameObject* g = engine::GameObject::Create("borders");
        g->SetActive(false);  // filled in before it wakes, as a scene load does
        auto* b = g->AddComponent<ScreenBorders>();
        b->borders.reset(covers);
        // Waking comes last because the borders need their covers by then.
        g->SetActive(true);
        return b;
    }

    FakeLoader loader;  // outlives the engine
    engine::Engine engine;
};

TEST_F(CameraScreenBordersTest, OutsideALevelTheBordersShowAndIgnoreTheLoader) {
    ScreenBorders* b = MakeBorders();
    EXPECT_TRUE(b->borders->activeSelf());
    // An empty event means no subscription was made, so a later load cannot touch the covers.
    EXPECT_TRUE(loader.OnStartNewLoadingProcess().empty());
}

TEST_F(CameraScreenBordersTest, InALevelTheyHideUntilACoveredLoadStarts) {
    // Must exist before the borders wake, or they would behave as they do outside a level.
    engine::GameObject::Create("Level")->AddComponent<BordersLevelController>();
    ScreenBorders* b = MakeBorders();
    EXPECT_FALSE(b->borders->activeSelf());
    loader.OnStartNewLoadingProcess()(RoomType{});
    EXPECT_TRUE(b->borders->activeSelf());

    // Hidden again by hand, so that the second raise would show the covers if the disabled borders
    // still listened.
    b->borders->SetActive(false);
    b->setEnabled(false);
    loader.OnStartNewLoadingProcess()(RoomType{});
    EXPECT_FALSE(b->borders->activeSelf());
    EXPECT_TRUE(loader.OnStartNewLoadingProcess().empty());
}

}  // namespace
