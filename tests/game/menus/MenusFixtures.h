/*
 * Gives each menu test a fresh engine, an empty in-memory preferences store and a GameManager
 * filled with services. The constructor creates the services in dependency order, registers them
 * with the GameManager and keeps raw pointers to them for the tests. Scene changes end in the
 * loader's journal instead of a real load, so a test acts on a menu, runs frames and then reads
 * the journal, the services, the preferences or the log.
 */
#pragma once
// The menus under test: a headless engine, in-memory preferences and the service holder with the
// stores, a chapters description of code-built level scenes ("L<chapter>_<level>"), the game-state
// rules and a loader that journals the scene changes it is asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/core/RoomController.h"
#include "game/core/TempVariables.h"
#include "game/core/TimerManager.h"
#include "game/core/Wallet.h"
#include "game/level/ChapterFixtures.h"
#include "game/level/ChaptersSettings.h"
#include "game/level/LevelDataStorage.h"
#include "game/menus/GalleryStorage.h"

namespace menustest {

using Level = ILevelDataStorage::Level;
inline constexpr float kDt = 1.0f / 60.0f;

/// Scene changes asked for, as "black <scene> <room> <in> <out>", "curtains <scene> <room>",
/// "load <scene> <room>" and "show curtains".
class RecordingLoader : public ILoader {
public:
    std::vector<std::string> asked;
    // ShowCurtains only stores these two; a test plays the closing and the opening by calling them
    // itself. A second ShowCurtains overwrites both.
    std::function<void()> closeCurtains, openCurtains;
    engine::Event<RoomType>& OnStartNewLoadingProcess() override { return start_; }
    engine::Event<RoomType>& OnLoaded() override { return loaded_; }
    engine::Event<>& OnCurtainsOpened() override { return opened_; }
    engine::Event<>& OnCurtainsClosed() override { return closed_; }
    engine::Event<RoomType>& OnSceneChanged() override { return changed_; }
    // Reports success at once but loads nothing and drops the callback, so work that a caller puts
    // in that callback does not run.
    bool LoadSceneWithBlackScreen(const std::string& scene, RoomType room, float in, float out, std::function<void()>) override {
        asked.push_back(engine::Format("black {0} {1} {2} {3}", scene, room, in, out));
        return true;
    }
    bool LoadSceneWithCurtains(const std::string& scene, RoomType room) override {
        asked.push_back(engine::Format("curtains {0} {1}", scene, room));
        return true;
    }
    void ShowCurtains(std::function<void()> closed, std::function<void()> end) override {
        asked.push_back("show curtains");
        closeCurtains = std::move(closed);
        openCurtains = std::move(end);
    }
    bool LoadScene(const std::string& scene, RoomType room) override {
        asked.push_back(engine::Format("load {0} {1}", scene, room));
        return true;
    }
    // Stays false even after ShowCurtains, so callers see no curtain transition in progress.
    bool IsCurtainsActive() override { return false; }

private:
    // This class raises none of these events; a test that needs one raises it through the
    // reference its accessor returns.
    engine::Event<RoomType> start_, loaded_, changed_;
    engine::Event<> opened_, closed_;
};

// Twenty levels match the scenes registered in the fixture; the title key for num 3 is
// "chapter_3_title".
inline ChaptersSettings::Chapter MakeChapter(int num, bool notAvailable = false) {
    ChaptersSettings::Chapter c = chapterfixtures::ChapterOfLevels(num, 20, notAvailable);
    c.chapterCoverTitle = "chapter_" + std::to_string(num) + "_title";
    return c;
}

class MenusTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the engine and the loader already exist
    // here. The store is set first so that services created below find the in-memory preferences.
    MenusTest() {
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
        holder = static_cast<GameManager*>(GameManager::Instance());
        chapters = holder->gameObject()->AddComponent<ChaptersSettings>();
        // Chapter 4 is the only one marked not available.
        chapters->chapters = {MakeChapter(1), MakeChapter(2), MakeChapter(3), MakeChapter(4, true)};
        holder->SetChaptersSettings(chapters);
        // The local shared pointers die with the constructor, so the raw pointers kept for the
        // tests are valid only while the holder keeps its share.
        auto store = std::make_shared<LevelDataStorage>();
        progress = store.get();
        holder->SetLevelDataStorage(store);
        auto temp = std::make_shared<TempVariables>();
        tempVariables = temp.get();
        holder->SetTempVariables(temp);
        auto opts = std::make_shared<Options>();
        options = opts.get();
        holder->SetOptions(opts);
        auto* timers = holder->gameObject()->AddComponent<TimerManager>();
        holder->SetTimerManager(timers);
        // Wallet takes raw pointers to the options and the timers, so both must be created before
        // it.
        holder->SetWallet(std::make_shared<Wallet>(opts.get(), timers));
        tools = holder->gameObject()->AddComponent<GameStateTools>();
        holder->SetGameStateTools(tools);
        holder->SetLoader(&loader);
        rooms = holder->gameObject()->AddComponent<PellixScripts::RoomController>();
        rooms->SetLoader(&loader);
        holder->SetRoomController(rooms);
        rooms->SetCurrentRoom(RoomType::mainMenu);
        holder->SetProxy(std::make_shared<Proxy>());
        auto gallery = std::make_shared<GalleryStorage>();
        galleryStore = gallery.get();
        holder->SetGalleryStorage(gallery);
        for (int c = 1; c <= 4; ++c)
            for (int l = 1; l <= 20; ++l) engine::Scenes().RegisterScene("L" + std::to_string(c) + "_" + std::to_string(l), [] {});
    }
    // Runs before the members are destroyed, so the store is dropped while the engine still
    // stands.
    ~MenusTest() override { engine::Prefs::SetStore(nullptr); }

    void frames(int n) { engine.run(n, kDt); }
    void Complete(const Level& level, int stars) { progress->SetLevelComplete(level, stars); }

    RecordingLoader loader;  // outlives the engine, whose teardown destroys what refers to it
    engine::LogCapture log;
    engine::Engine engine;
    GameManager* holder = nullptr;
    ChaptersSettings* chapters = nullptr;
    LevelDataStorage* progress = nullptr;
    TempVariables* tempVariables = nullptr;
    Options* options = nullptr;
    GameStateTools* tools = nullptr;
    PellixScripts::RoomController* rooms = nullptr;
    GalleryStorage* galleryStore = nullptr;
};

}  // namespace menustest
