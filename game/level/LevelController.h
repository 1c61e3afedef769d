#pragma once
// The level session: the root scene component of every level scene. At start it adds the
// level's event hub, hands itself to every configurable component of the scene, works out which
// level is playing, starts the chapter's music, raises the level start and holds game time while
// the curtains that brought the level in are still up.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/ILevelController.h"

class LevelActionsController;

class LevelController : public engine::Behaviour, public ILevelController {
    ENGINE_COMPONENT(LevelController)
public:
    using Level = ILevelDataStorage::Level;

    /// The hero, found in the configure pass or registered by the hero itself.
    engine::Ref<IPellixController> pellixController;
    /// Stars found in this run, as the last star collected reported it.
    int foundStars = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Losing the focus during play asks for the pause; after the win it does nothing.
    void OnApplicationFocus(bool focused) override;

    ILevelActionsController* levelActionsController() override;
    IPellixController* GetPellixController() override { return pellixController.get(); }
    void SetPellixController(IPellixController* pellix) override { pellixController.reset(pellix); }
    int GetFoundStars() override { return foundStars; }
    /// The level of the active scene, looked up once in the chapters description; (0, 0) when the
    /// scene is not listed there (logged at error level).
    Level GetCurrentLevel() override;
    bool NewRecord() override { return newRecord_; }
    void SetNewRecord(bool value) override { newRecord_ = value; }
    void SetFailEvent(PellixFailType failType) override;
    /// The hub's record of the win.
    bool LevelCompleteFlag() override;

    /// The playing level, or nothing when the chapters description does not list the scene.
    std::optional<Level> FindCurrentLevel();
    /// The hub as its own type; null before start.
    LevelActionsController* Hub() const { return hub_.get(); }
    /// Finds the hero, then calls Configurate(this) on every configurable component of every
    /// object active now, objects in scene order and components in their order (disabled
    /// components included).
    void ConfigurateAll();
    /// A star was collected: `foundNow` is the run's count with it.
    void OnStarFound(int foundNow);
    /// Game time is held at 0 until the curtains of the scene change have opened.
    bool WaitsForCurtains() const { return curtainsToken_ != 0; }

private:
    void OnCurtainsOpened();
    void StopWaitingForCurtains();

    engine::Ref<LevelActionsController> hub_;
    std::optional<Level> currentLevel_;
    bool levelLookedUp_ = false;
    bool newRecord_ = false;
    bool started_ = false;
    bool countingStars_ = false;
    engine::EventToken curtainsToken_ = 0;
};
