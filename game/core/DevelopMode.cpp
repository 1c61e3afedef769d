/*
 * Runs the developer panel on top of stored state: a preference entry holds the mode switch,
 * options hold the remote-configuration and ApplovinDebugger choices, and the holder's services
 * hold level progress. The level and debugger buttons change that state first and then rewrite
 * their label from it. Switching the mode raises one static event, through which listeners run
 * their on or off scene event. The services come from GameManager and may be null, so the methods
 * check them before use.
 */
#include "game/core/DevelopMode.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/Options.h"
#include "game/core/SettingsController.h"
#include "game/level/IChaptersSettings.h"

namespace {
constexpr int kLevelsInChapter = 20;
constexpr int kSpaceChapter = 4;
}  // namespace

engine::Event<bool>& DevelopMode::OnChangeDevelopMode() {
    // Built on the first call, so it is ready however early a component subscribes.
    static engine::Event<bool> event;
    return event;
}

// Exactly 1 means on; a missing entry or any other number reads as off.
bool DevelopMode::IsDevelopMode() { return engine::Prefs::GetInt(DEVELOP_MODE_KEY, 0) == 1; }

void DevelopMode::SwitchDevelopMode() {
    const bool state = !IsDevelopMode();
    // Stored before the event, so a handler that calls IsDevelopMode already reads the new state.
    engine::Prefs::SetInt(DEVELOP_MODE_KEY, state ? 1 : 0);
    OnChangeDevelopMode().invoke(state);
    engine::Log::Info("DevelopMode:{0}", state);
}

void DevelopMode::OnEnable() {
    UpdateOpenedLevels();
    UpdateAllpovinDebugger();
}

void DevelopMode::PrintRemoteConfig() {
    if (SettingsController* settings = GameManager::Instance()->GameSettings()) settings->PrintSettings();
}

// If chapter 1 has 20 passed levels and chapter 2 has 7, the answer is (2, 8). Missing services
// give the same empty level as a finished game, so callers test chapterNum > 0.
ILevelDataStorage::Level DevelopMode::GetNextLockedLevel() {
    IGameManager* gm = GameManager::Instance();
    IChaptersSettings* chapters = gm->ChaptersSettings();
    GameStateTools* tools = gm->GameStateTools();
    if (!chapters || !tools) return {};
    const int count = chapters->GetChaptersCount(false);
    for (int chapter = 1; chapter <= count; ++chapter) {
        const int passed = tools->GetPassedLevelOfChapter(chapter);
        if (passed < kLevelsInChapter) return {chapter, passed + 1};
    }
    return {};
}

void DevelopMode::OpenLevels() {
    const ILevelDataStorage::Level level = GetNextLockedLevel();
    ILevelDataStorage* storage = GameManager::Instance()->LevelDataStorage();
    if (level.chapterNum > 0 && storage) {
        storage->SetLevelComplete(level, 0);
        // The level is marked complete first. A null answer here means no next level was given, so
        // the chapter-passed step runs instead.
        if (!storage->UnlockAndGetNextLevelOrNull(level)) storage->SetChapterPassedAndUnlockNextIfExits(level.chapterNum);
    }
    // The label is worked out again from storage, so it names the level the next press would open.
    UpdateOpenedLevels();
}

void DevelopMode::UpdateOpenedLevels() {
    engine::Text* label = openedLevelsText.get();
    if (!label) return;
    const ILevelDataStorage::Level level = GetNextLockedLevel();
    label->SetText(level.chapterNum > 0 ? engine::Format("Открыть: {0}-{1}", level.chapterNum, level.levelNum)
                                        : std::string("Все уровни открыты"));
}

void DevelopMode::UnlockSpaceChapter() {
    if (IChaptersSettings* chapters = GameManager::Instance()->ChaptersSettings())
        chapters->SetChapterState(kSpaceChapter, IChaptersSettings::ChapterState::readyForUnlock);
}

void DevelopMode::UseEditorEnvironMentForRemoteConfig() {
    IOptions* options = GameManager::Instance()->Options();
    if (!options) return;
    const bool editor = !options->GetValue<bool>(EDITOR_ENVIRONMENT_OPTION);
    options->SetValue(EDITOR_ENVIRONMENT_OPTION, editor);
    engine::Log::Info(std::string("RemoteConfig Environment:") + (editor ? "editor" : "production(googleplay)"));
}

// The developer switch is among the entries, so IsDevelopMode reads false afterwards; no change
// event is raised.
void DevelopMode::ResetAll() { engine::Prefs::DeleteAll(); }

void DevelopMode::TurnApplovinDebugger() {
    IOptions* options = GameManager::Instance()->Options();
    if (!options) return;
    options->SetValue(APPLOVIN_DEBUGGER_OPTION, !options->GetValue<bool>(APPLOVIN_DEBUGGER_OPTION));
    UpdateAllpovinDebugger();
}

void DevelopMode::UpdateAllpovinDebugger() {
    engine::Text* label = applovinDebuggerText.get();
    if (!label) return;
    IOptions* options = GameManager::Instance()->Options();
    // Missing options show as off.
    const bool on = options && options->GetValue<bool>(APPLOVIN_DEBUGGER_OPTION);
    label->SetText(engine::Format("ApplovinDebugger\n({0})", on));
}

void DevelopMode::describe(engine::Schema& s) {
    s.field("openedLevelsText", &DevelopMode::openedLevelsText)
        .field("applovinDebuggerText", &DevelopMode::applovinDebuggerText)
        .method("SwitchDevelopMode", &DevelopMode::SwitchDevelopMode)
        .method("PrintRemoteConfig", &DevelopMode::PrintRemoteConfig)
        .method("OpenLevels", &DevelopMode::OpenLevels)
        .method("UnlockSpaceChapter", &DevelopMode::UnlockSpaceChapter)
        .method("UseEditorEnvironMentForRemoteConfig", &DevelopMode::UseEditorEnvironMentForRemoteConfig)
        .method("ResetAll", &DevelopMode::ResetAll)
        .method("TurnApplovinDebugger", &DevelopMode::TurnApplovinDebugger)
        .method("UpdateOpenedLevels", &DevelopMode::UpdateOpenedLevels)
        .method("UpdateAllpovinDebugger", &DevelopMode::UpdateAllpovinDebugger);
}
ENGINE_REGISTER(DevelopMode)

void DevelopModeListener::OnEnable() {
    // Subscribed once for the listener's life: it hears switches while disabled too.
    DevelopMode::OnChangeDevelopMode().remove(this, &DevelopModeListener::OnChangeDevelopMode);
    // With the removal above, enabling a second time still leaves one subscription, so a switch
    // runs the scene event once.
    DevelopMode::OnChangeDevelopMode().add(this, &DevelopModeListener::OnChangeDevelopMode);
    // Applies the present state at once, since the event reports only later switches.
    OnChangeDevelopMode(DevelopMode::IsDevelopMode());
}

void DevelopModeListener::OnDestroy() {
    // The event is static and outlives the scene, so the listener must leave it before it goes.
    DevelopMode::OnChangeDevelopMode().remove(this, &DevelopModeListener::OnChangeDevelopMode);
}

void DevelopModeListener::OnChangeDevelopMode(bool state) {
    if (state) onDevelopModeOn.Invoke();
    else onDevelopModeOff.Invoke();
}

void DevelopModeListener::describe(engine::Schema& s) {
    s.field("onDevelopModeOn", &DevelopModeListener::onDevelopModeOn)
        .field("onDevelopModeOff", &DevelopModeListener::onDevelopModeOff)
        .method("OnChangeDevelopMode", &DevelopModeListener::OnChangeDevelopMode);
}
ENGINE_REGISTER(DevelopModeListener)
