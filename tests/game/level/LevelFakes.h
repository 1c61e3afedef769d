#pragma once
// The level session as a device, a script or a panel sees it, for tests that do not need the real
// session: a hub whose events anyone may raise, and a level controller that owns one and answers
// what a test sets.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/IPellixController.h"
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

/// The hero as far as a device or the session reaches it: no body, never hidden, each callback run
/// at once. A test's component derives from it and names itself.
class FakeHero : public engine::Behaviour, public IPellixController {
public:
    void Configurate(ILevelController*) override {}
    void TurnMotion(bool) override {}
    bool isPellix() override { return true; }
    engine::Transform* GetTransform() override { return transform(); }
    void TurnAround(bool, std::function<void()> done) override { if (done) done(); }
    void SetVelocity(engine::Vec2, float) override {}
    engine::Rigidbody2D* GetRigidbody2D() override { return nullptr; }
    void OnClick(int) override {}
    void OnRelease(int) override {}
    int TouchLayer() const override { return 0; }
    void HidePellix(bool, std::function<void()> done, bool) override { if (done) done(); }
    bool IsHide() override { return false; }
    void DisableTouch(bool) override {}
    void ShowMainGraphics(bool) override {}
    void Flip() override {}
    engine::Event<bool>& OnPellixClicked() override { return clicked_; }
    PellixAnimatorController* GetMainAnimationController() override { return nullptr; }
    void SetRun(bool) override {}
    void SetSpeed(float) override {}
    void QuickHidePellix(bool) override {}
    void SetMovingAnimation() override {}
    void TurnPhysics(bool) override {}
    void TurnInverseSpeed(bool) override {}

private:
    engine::Event<bool> clicked_;
};

}  // namespace leveltest
