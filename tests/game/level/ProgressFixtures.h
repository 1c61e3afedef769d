#pragma once
// A running engine, fresh in-memory preferences and a service holder that carries a chapters
// description built by the test.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/level/ChapterFixtures.h"
#include "game/level/ChaptersSettings.h"
#include "game/level/LevelDataStorage.h"

namespace progresstest {

using Level = LevelDataStorage::Level;
using LevelSaveData = LevelDataStorage::LevelSaveData;
using ChapterState = ChaptersSettings::ChapterState;

/// A chapter of `levels` levels whose scenes are "L<chapter>_<level>".
inline ChaptersSettings::Chapter MakeChapter(int num, int levels = 20, bool notAvailable = false) {
    ChaptersSettings::Chapter c = chapterfixtures::ChapterOfLevels(num, levels, notAvailable);
    c.chapterName = "Chapter " + std::to_string(num);
    return c;
}

class ProgressTest : public ::testing::Test {
protected:
    ProgressTest() {
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        holder = dynamic_cast<GameManager*>(GameManager::Instance());
        chapters = engine::GameObject::Create("ChaptersSettings")->AddComponent<ChaptersSettings>();
        // The shipped layout: three playable chapters, then one in development.
        chapters->chapters = {MakeChapter(1), MakeChapter(2), MakeChapter(3), MakeChapter(4, 20, true)};
        holder->SetChaptersSettings(chapters);
        auto store = std::make_shared<LevelDataStorage>();
        storage = store.get();
        holder->SetLevelDataStorage(store);
    }
    ~ProgressTest() override { engine::Prefs::SetStore(nullptr); }

    std::string Stored() const { return engine::Prefs::GetString("LevelSaveDataList"); }

    engine::Engine engine;
    GameManager* holder = nullptr;
    ChaptersSettings* chapters = nullptr;
    LevelDataStorage* storage = nullptr;
};

}  // namespace progresstest
