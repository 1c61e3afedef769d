#pragma once
// Developer mode: the stored switch "DevelopMode" (1 = on), its change event, the hero's developer
// speed multiplier, and the developer panel's operations.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/ILevelDataStorage.h"

namespace engine {
class Text;
}

class DevelopMode : public engine::Behaviour {
    ENGINE_COMPONENT(DevelopMode)
public:
    static constexpr const char* DEVELOP_MODE_KEY = "DevelopMode";
    static constexpr const char* EDITOR_ENVIRONMENT_OPTION = "EditorEnvironmentForRemoteConfig";
    static constexpr const char* APPLOVIN_DEBUGGER_OPTION = "ApplovinDebugger";

    /// Raised with the new state when developer mode is switched.
    static engine::Event<bool>& OnChangeDevelopMode();
    /// The hero's speed multiplier in developer mode (1, 3 or 5); lives for the run.
    static inline int pellixSpeedMult = 1;

    /// Shows the next level that OpenLevels would open.
    engine::Ref<engine::Text> openedLevelsText;
    /// Shows the option "ApplovinDebugger".
    engine::Ref<engine::Text> applovinDebuggerText;

    /// The preference entry "DevelopMode" holds 1.
    static bool IsDevelopMode();
    /// Stores the opposite state, raises OnChangeDevelopMode and logs it.
    void SwitchDevelopMode();

    void OnEnable() override;

    /// Prints the settings sections.
    void PrintRemoteConfig();
    /// Completes the next level not yet passed (0 stars) and opens the one after it.
    void OpenLevels();
    /// Readies chapter 4 for unlocking.
    void UnlockSpaceChapter();
    /// Switches the remote-configuration environment between the editor one and production.
    void UseEditorEnvironMentForRemoteConfig();
    /// Deletes every preference entry.
    void ResetAll();
    void TurnApplovinDebugger();

    /// The first chapter, in order, with fewer than 20 passed levels gives (chapter, passed + 1);
    /// (0, 0) when every chapter is passed.
    ILevelDataStorage::Level GetNextLockedLevel();
    void UpdateOpenedLevels();
    void UpdateAllpovinDebugger();
};

/// Runs `onDevelopModeOn` or `onDevelopModeOff` when enabled and on every switch of developer mode.
class DevelopModeListener : public engine::Behaviour {
    ENGINE_COMPONENT(DevelopModeListener)
public:
    engine::SceneEvent<> onDevelopModeOn;
    engine::SceneEvent<> onDevelopModeOff;

    void OnEnable() override;
    void OnDestroy() override;
    void OnChangeDevelopMode(bool state);
};
