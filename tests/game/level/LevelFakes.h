#pragma once
// The level session as a device, a script or a panel sees it, for tests that do not need the real
// session: a hub whose events anyone may raise, and a level controller that owns one and answers
// what a test sets.
#include "engine/core/Event.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/PellixFailType.h"

namespace leveltest {

class FakeHub : public ILevelActionsController {
public:
    void Configurate(ILevelController*) override {}
    engine::Event<bool>& onPause() override { return pause_; }
    engine::Event<bool>& onPauseButton() override { return pauseButton_; }
    engine::Event<>& onLevelStart() override { return levelStart_; }
    engine::Event<>& onPellixExit() override { return exit_; }
    engine::Event<PellixFailType>& onPellixFailStart() override { return failStart_; }
    engine::Event<PellixFailType>& onPellixFailEnd() override { return failEnd_; }
    engine::Event<>& onLevelComplete() override { return levelComplete_; }
    engine::Event<int>& onStarFound() override { return starFound_; }
    engine::Event<int>& onStarInPanel() override { return starInPanel_; }
    engine::Event<bool>& onChangeGravity() override { return gravity_; }
    engine::Event<>& onRestartButton() override { return restart_; }

private:
    engine::Event<bool> pause_, pauseButton_, gravity_;
    engine::Event<> levelStart_, exit_, levelComplete_, restart_;
    engine::Event<PellixFailType> failStart_, failEnd_;
    engine::Event<int> starFound_, starInPanel_;
};

/// Answers its fields; `SetFailEvent` raises the hub's fail end, as the session does.
class FakeLevel : public ILevelController {
public:
    FakeHub hub;
    IPellixController* hero = nullptr;
    int foundStars = 0;
    ILevelDataStorage::Level level{};
    bool newRecord = false;
    bool complete = false;

    ILevelActionsController* levelActionsController() override { return &hub; }
    IPellixController* GetPellixController() override { return hero; }
    void SetPellixController(IPellixController* pellix) override { hero = pellix; }
    int GetFoundStars() override { return foundStars; }
    ILevelDataStorage::Level GetCurrentLevel() override { return level; }
    bool NewRecord() override { return newRecord; }
    void SetNewRecord(bool value) override { newRecord = value; }
    void SetFailEvent(PellixFailType failType) override { hub.onPellixFailEnd().invoke(failType); }
    bool LevelCompleteFlag() override { return complete; }
};

}  // namespace leveltest
