#pragma once
// The options store "Options": sound and music switches, the language, the hearts rules and
// developer flags.
#include "game/core/ActiveStorage.h"

/// The options store as the rest of the game sees it. Keys: "Music", "Sound" (bool), "MaxHearts"
/// (int), "HeartRestoreTime" (double, seconds), "Language" (text), "UseHearts", "UseAdSimulator",
/// "EditorEnvironmentForRemoteConfig", "ApplovinDebugger" (bool).
class IOptions : public virtual IActiveStorage {};

class Options : public ActiveStorage, public IOptions {
public:
    /// Loads the stored entry, then adds the defaults that it lacks.
    Options();

    /// Appends, in this order, each of "Music" = "true", "Sound" = "true", "MaxHearts" = "3" and
    /// "HeartRestoreTime" = "30" that the store does not hold yet; stored items keep their values
    /// and places. Nothing is written.
    void SetDefaults() override;
};
