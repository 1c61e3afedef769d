// Stored entries: the input is the stored text of each JSON entry the game keeps, read the way
// the game reads it at start and at the win, then written back and printed.
#include <memory>
#include <sstream>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "game/core/ActiveStorage.h"
#include "game/core/Options.h"
#include "game/core/TimerManager.h"
#include "game/level/LevelDataStorage.h"
#include "game/menus/GalleryStorage.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine& e = fuzz::Engine();
    const std::string text(fuzz::Text(data, size));
    Prefs::SetStore(std::make_unique<MemoryPrefsStore>());

    // Progress, read at the level grid and rewritten at the win.
    Prefs::SetString(LevelDataStorage::LEVEL_SAVE_DATA_LIST, text);
    LevelDataStorage progress;
    progress.GetLevelsSavedData().GetAllFoundStarsInChapter(1);
    progress.SetLevelComplete(ILevelDataStorage::Level(1, 1), 3);
    progress.UnlockAndGetNextLevelOrNull(ILevelDataStorage::Level(1, 1));

    // The key-value stores.
    for (const char* key : {"Options", "Gallery", "STORAGE"}) Prefs::SetString(key, text);
    {
        Options options;
        options.SetValueText("Music", "false", true);
        GalleryStorage gallery;
        gallery.ToJSON();
        ActiveStorage plain;
        plain.Load();
        plain.ToJSON();
    }

    // Timers, read when their manager wakes.
    Prefs::SetString("TimersData", text);
    GameObject* holder = GameObject::Create("Timers");
    holder->AddComponent<TimerManager>()->Save();
    e.DestroyImmediate(holder);

    // Keys and texts of any bytes, printed as `pellix --prefs` prints them.
    Prefs::SetString(text, text);
    std::ostringstream printed;
    Prefs::Print(printed);
    Prefs::SetStore(nullptr);
    return 0;
}
