#pragma once
// The level scene's controller, as devices, scripts, panels and windows see it.
#include "game/level/ILevelDataStorage.h"
#include "game/level/PellixFailType.h"

class ILevelActionsController;
class IPellixController;

class ILevelController {
public:
    virtual ~ILevelController() = default;
    /// The hub.
    virtual ILevelActionsController* levelActionsController() = 0;
    /// The hero; null before it is found or registered.
    virtual IPellixController* GetPellixController() = 0;
    /// The hero registers itself.
    virtual void SetPellixController(IPellixController* pellix) = 0;
    /// Stars found in this run.
    virtual int GetFoundStars() = 0;
    /// The playing level.
    virtual ILevelDataStorage::Level GetCurrentLevel() = 0;
    virtual bool NewRecord() = 0;
    virtual void SetNewRecord(bool value) = 0;
    /// Ends a fail: raises onPellixFailEnd(failType) when it has subscribers.
    virtual void SetFailEvent(PellixFailType failType) = 0;
    /// The level is won.
    virtual bool LevelCompleteFlag() = 0;
};

/// The hub of `controller`; null without a controller or before the hub exists.
inline ILevelActionsController* HubOf(ILevelController* controller) {
    return controller ? controller->levelActionsController() : nullptr;
}
