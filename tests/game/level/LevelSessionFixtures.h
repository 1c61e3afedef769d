/*
 * Runs the level controller against services that record instead of act, and lets a test read the
 * outcome from the journal, the progress store and the window lists. The fixture's constructor
 * fills the service holder and registers a scene for every level of the four chapters. StartLevel
 * then loads one of them, runs it and picks up its controller and hub. The journal is shared by
 * the fakes and the scene's probes, so the order of its lines is the order of events across all of
 * them. Pointers to the scene's objects are null until StartLevel has run.
 */
#pragma once
// A level session under test: a headless engine, in-memory preferences, the service holder with
// a chapters description of code-built level scenes ("L<chapter>_<level>"), the progress store,
// the game-state rules, a recording loader, analytics and notification controller, and a hero
// stand-in. Everything the session does lands in one journal.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/core/RoomController.h"
#include "game/core/TempVariables.h"
#include "game/core/TimerManager.h"
#include "game/core/Wallet.h"
#include "game/core/sound/MusicManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/windows/WindowsManager.h"
#include "game/level/ChapterFixtures.h"
#include "game/level/ChaptersSettings.h"
#include "game/level/IPaused.h"
#include "game/level/IPellixController.h"
#include "game/level/LevelActionsController.h"
#include "game/level/LevelController.h"
#include "game/level/LevelDataStorage.h"
#include "game/level/LevelFakes.h"
#include "game/services/analytics/IAnalyticsController.h"
#include "game/services/notifications/ISLNController.h"

namespace sessiontest {

using Level = ILevelDataStorage::Level;
// One frame of a 60 Hz clock, so 60 frames make one second of game time.
inline constexpr float kDt = 1.0f / 60.0f;

/// What the fakes and probes saw, in order.
inline std::vector<std::string>& Journal() {
    // A single list for the whole test program, which outlives each fixture; the fixture's
    // constructor therefore empties it.
    static std::vector<std::string> j;
    return j;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }
inline int Count(const std::string& line) {
    int n = 0;
    // Compares whole lines, not parts: "refused L1_2" does not count "refused L1_20".
    for (const auto& l : Journal()) n += l == line;
    return n;
}
/// The errors of a capture but the catalogue misses of the UI buttons' click sound: the session's
/// sound manager has no catalogue, so every pressed button logs one.
inline std::vector<std::string> FlowErrors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    // The message is matched exactly, so a miss of any other sound still counts as an error.
    for (auto& t : log.texts(engine::LogLevel::Error))
        if (t != "No sound for ButtonInterface1") errors.push_back(t);
    return errors;
}

// Notes what the session asks for and changes no scene itself, so a level stays loaded after it
// has requested the next one. Its events fire when a test raises them.
class RecordingLoader : public ILoader {
public:
    // A test sets this to make the session believe that the curtains are still closed.
    bool curtains = false;
    /// Scenes the loader refuses, as the real one refuses a scene that does not exist.
    std::set<std::string> missing;
    engine::Event<RoomType>& OnStartNewLoadingProcess() override { return start_; }
    engine::Event<RoomType>& OnLoaded() override { return loaded_; }
    engine::Event<>& OnCurtainsOpened() override { return opened_; }
    engine::Event<>& OnCurtainsClosed() override { return closed_; }
    engine::Event<RoomType>& OnSceneChanged() override { return changed_; }
    // The closing callback is dropped, so nothing that waits for it will run.
    bool LoadSceneWithBlackScreen(const std::string& scene, RoomType room, float in, float out,
                                  std::function<void()>) override {
        return Take(scene, engine::Format("black {0} {1} {2} {3}", scene, room, in, out));
    }
    bool LoadSceneWithCurtains(const std::string& scene, RoomType room) override {
        return Take(scene, engine::Format("curtains {0} {1}", scene, room));
    }
    // Neither callback is run and nothing is noted.
    void ShowCurtains(std::function<void()>, std::function<void()>) override {}
    bool LoadScene(const std::string& scene, RoomType room) override {
        return Take(scene, engine::Format("load {0} {1}", scene, room));
    }
    bool IsCurtainsActive() override { return curtains; }
    // The flag falls before the event is raised, so a listener that asks IsCurtainsActive already
    // hears false.
    void OpenCurtains() {
        curtains = false;
        opened_.invoke();
    }

private:
    // A refused scene leaves "refused L1_3" in place of the request line, so counting request
    // lines counts accepted loads. The answer false goes back to the caller, which can then be
    // tested for its handling of it.
    bool Take(const std::string& scene, std::string line) {
        if (missing.count(scene)) {
            Note("refused " + scene);
            return false;
        }
        Note(std::move(line));
        return true;
    }
    engine::Event<RoomType> start_, loaded_, changed_;
    engine::Event<> opened_, closed_;
};

class RecordingAnalytics : public IAnalyticsController {
public:
    void AddProvider(std::shared_ptr<IAnalyticsProvider>) override {}
    // The event's data is not kept; a test can check the name and the order, not the parameters.
    void LogCustomEvent(const std::string& name, const AnalyticsDataOpt&) override { Note("custom " + name); }
    void LogProgressEvent(AnalyticsProgressionStatus status, AnalyticsLevel level) override {
        // The pair is written as "1-3" for (1, 3).
        Note(engine::Format("progress {0} {1}-{2}", status, level.first, level.second));
    }
    // The completion callback is not run.
    void InitProviders(bool, std::function<void()>) override {}
    void UpdateProvidersPrivacy() override {}
    void ListenAndLogVideoAd(AnalyticsEventName, const AnalyticsDataOpt&) override {}
    IAnalyticsProvider* GetProviderOrNull(ProviderName) override { return nullptr; }
};

// Journals the cancelling of notifications; the other calls do nothing or hand back neutral
// answers, such as the same date or term they were given.
class RecordingNotifications : public ISLNController {
public:
    void Init() override {}
    void SendNotifications() override {}
    void CancelAllNotifications() override { Note("cancel notifications"); }
    SmartLocalNotificationSystem::DateTime GetOptimalTimeForPush(SmartLocalNotificationSystem::DateTime d) override { return d; }
    std::optional<SmartLocalNotificationSystem::Notification> GetNotification(
        SmartLocalNotificationSystem::NotificationType) override { return std::nullopt; }
    std::string GetTranslate(const std::string& term) override { return term; }
    ::ValueVariator::ValueVariator* ValueVariator() override { return nullptr; }
    // Returns a reference to the member below, so it is valid as long as this object lives.
    const SmartLocalNotificationSystem::SLNSettings& NotificationSettings() const override { return settings; }
    void SetNotificationSettings(const SmartLocalNotificationSystem::SLNSettings& s) override { settings = s; }
    SmartLocalNotificationSystem::SLNSettings settings;
};

/// The hero as far as the session reaches it.
class SessionHero : public leveltest::FakeHero {
    ENGINE_COMPONENT(SessionHero)
public:
    void Configurate(ILevelController* controller) override {
        Note(name() + " configured");
        // The session finds its hero through this registration; without it GetPellixController
        // would have nothing from this scene to return.
        if (controller) controller->SetPellixController(this);
    }
    void TurnMotion(bool turn) override { Note(engine::Format("hero motion {0}", turn)); }
};

/// A configurable component that journals its configuration and the hub's events it hears.
class SessionProbe : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(SessionProbe)
public:
    void Configurate(ILevelController* controller) override {
        // Noted before the hub is looked up, so configuration shows in the journal even when there
        // is no controller or hub.
        Note(name() + " configured");
        ILevelActionsController* hub = HubOf(controller);
        if (!hub) return;
        // The name is read when the event fires, not when it is subscribed, and it keeps the lines
        // of several probes apart.
        hub->onLevelStart().add(this, [this] { Note(name() + " level start"); });
        hub->onPause().add(this, [this](bool p) { Note(engine::Format("{0} onPause {1}", name(), p)); });
        hub->onPellixFailStart().add(this, [this](PellixFailType t) { Note(engine::Format("{0} fail start {1}", name(), t)); });
    }
};

/// A pausable object; journals what it is told.
class SessionPausable : public engine::Behaviour, public IPaused {
    ENGINE_COMPONENT(SessionPausable)
public:
    // The object's name leads the line, so a test with several pausable objects can tell which of
    // them was told.
    void OnPause(bool pause) override { Note(engine::Format("{0} paused {1}", name(), pause)); }
};

/// A chapter of `levels` levels whose scenes are "L<chapter>_<level>".
inline ChaptersSettings::Chapter MakeChapter(int num, int levels = 20, bool notAvailable = false) {
    return chapterfixtures::ChapterOfLevels(num, levels, notAvailable);
}

class LevelSessionTest : public ::testing::Test {
protected:
    LevelSessionTest() {
        // Emptied before any service exists, so lines from an earlier test cannot be counted in
        // this one.
        Journal().clear();
        // Installed before the services are created, so they start from empty preferences.
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
        // The setters below belong to the concrete holder, hence the cast from what Instance
        // returns.
        holder = static_cast<GameManager*>(GameManager::Instance());
        chapters = holder->gameObject()->AddComponent<ChaptersSettings>();
        // Three playable chapters and a fourth marked as not available, for sessions that reach
        // the end of the game.
        chapters->chapters = {MakeChapter(1), MakeChapter(2), MakeChapter(3), MakeChapter(4, 20, true)};
        holder->SetChaptersSettings(chapters);
        auto store = std::make_shared<LevelDataStorage>();
        // A plain pointer for the tests; the holder shares ownership and keeps the store alive
        // after this constructor returns.
        progress = store.get();
        holder->SetLevelDataStorage(store);
        auto temp = std::make_shared<TempVariables>();
        tempVariables = temp.get();
        holder->SetTempVariables(temp);
        auto options = std::make_shared<Options>();
        holder->SetOptions(options);
        auto* timers = holder->gameObject()->AddComponent<TimerManager>();
        holder->SetTimerManager(timers);
        // Made after the options and the timers because it takes plain pointers to both; the
        // holder keeps the options alive for it.
        holder->SetWallet(std::make_shared<Wallet>(options.get(), timers));
        tools = holder->gameObject()->AddComponent<GameStateTools>();
        holder->SetGameStateTools(tools);
        holder->SetLoader(&loader);
        rooms = holder->gameObject()->AddComponent<PellixScripts::RoomController>();
        // The room controller gets the same loader as the holder, so requests made through either
        // end up in the one journal.
        rooms->SetLoader(&loader);
        holder->SetRoomController(rooms);
        rooms->SetCurrentRoom(RoomType::level);  // the level's room, under the windows' rooms
        holder->SetProxy(std::make_shared<Proxy>());
        holder->SetAnalyticsController(std::make_shared<RecordingAnalytics>());
        holder->SetSmartNotificationController(std::make_shared<RecordingNotifications>());
        // A sound manager without catalogue or tracks: its log lines show what was asked of it.
        auto* sound = engine::GameObject::Create("SoundManager");
        engine::GameObject::Create("Music", sound->transform());
        music = sound->AddComponent<MusicManager>();
        soundManager = sound->AddComponent<SoundSystem::SoundManager>();
        // Linked by hand, since these components are built in code and not from a prefab.
        soundManager->musicManager.reset(music);
        holder->SetSoundManager(soundManager);
        // Loading a level scene would otherwise destroy the sound objects that the holder points
        // to.
        engine::DontDestroyOnLoad(sound);
        // Registers 4 x 20 = 80 scenes, those of the unavailable chapter too, under the names that
        // MakeChapter writes into the description.
        for (int c = 1; c <= 4; ++c)
            for (int l = 1; l <= 20; ++l) RegisterLevel("L" + std::to_string(c) + "_" + std::to_string(l));
    }
    // This body runs before the members are destroyed, so the holder drops its sound manager while
    // the engine is still alive.
    ~LevelSessionTest() override { holder->SetSoundManager(nullptr); }

    /// A level scene: "Level" (the controller), "Hero", then what `extra` builds.
    void RegisterLevel(const std::string& scene, std::function<void()> extra = {}) {
        // The builder is captured by copy because the scene may be loaded long after this call has
        // returned.
        engine::Scenes().RegisterScene(scene, [extra] {
            engine::GameObject::Create("Level")->AddComponent<LevelController>();
            engine::GameObject::Create("Hero")->AddComponent<SessionHero>();
            // The default is an empty function, and calling one would throw.
            if (extra) extra();
        });
    }
    /// Loads the scene and runs its first frame (the level's start).
    void StartLevel(const std::string& scene) {
        engine::Scenes().LoadScene(scene);
        frames(2);
        // Looked up again on each start, as the controller of a previously loaded scene is no
        // longer the one under test.
        controller = engine::FindObjectOfType<LevelController>();
        // A failed assertion leaves this helper but not the test that called it, so the test would
        // go on with a null controller.
        ASSERT_NE(controller, nullptr);
        hub = controller->Hub();
        ASSERT_NE(hub, nullptr);
    }
    void frames(int n) { engine.run(n, kDt); }
    // The default limit of 600 frames is ten seconds of game time; false means that the condition
    // was not met within it.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 600) { return engine.runUntil(pred, maxFrames, kDt); }

    // Writes a result as if the level had been played. The level is marked available in every
    // case, even with no stars and not completed.
    void Store(const Level& level, int stars, bool completed) {
        LevelDataStorage::LevelSaveData d(level, stars);
        d.completed = completed;
        d.available = true;
        progress->SaveLevelData(d);
    }
    // Returns a copy, so read it again after the session has saved.
    LevelDataStorage::LevelSaveData Stored(const Level& level) { return progress->GetLevelsSavedData().GetLevelSavedData(level); }
    /// The open windows' panel names, bottom to top.
    std::vector<std::string> OpenWindows() {
        std::vector<std::string> names;
        // Entries without a controller or content are skipped, so the list can be shorter than the
        // history.
        for (auto& c : GameManager::Instance()->WindowsManager()->history)
            if (c && c->GetContent()) names.push_back(c->GetContent()->gameObject()->name());
        return names;
    }
    /// Windows asked for (shown or about to be).
    int WindowsMade(const std::string& panel) {
        int n = 0;
        for (auto& c : GameManager::Instance()->WindowsManager()->pool)
            if (c && c->GetContent() && c->GetContent()->gameObject()->name().rfind(panel, 0) == 0 &&
                c->GetContent()->gameObject()->activeSelf())
                ++n;
        return n;
    }

    RecordingLoader loader;  // outlives the engine, whose teardown destroys what refers to it
    engine::Engine engine;
    // This and the pointers below own nothing; they serve tests while the engine and the holder
    // are alive.
    GameManager* holder = nullptr;
    ChaptersSettings* chapters = nullptr;
    LevelDataStorage* progress = nullptr;
    TempVariables* tempVariables = nullptr;
    GameStateTools* tools = nullptr;
    PellixScripts::RoomController* rooms = nullptr;
    SoundSystem::SoundManager* soundManager = nullptr;
    MusicManager* music = nullptr;
    // Set by StartLevel together with the hub, and replaced by the next call.
    LevelController* controller = nullptr;
    LevelActionsController* hub = nullptr;
};

}  // namespace sessiontest
