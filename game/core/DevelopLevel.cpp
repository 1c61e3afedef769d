/*
 * Two level panels for developer mode share the switch and the multiplier kept in DevelopMode. One
 * copies that multiplier to the hero on enabling and on each press of the speed button, and shows
 * it on the label. The other hides itself when the mode is off, and its button raises the level's
 * exit event.
 */
#include "game/core/DevelopLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/DevelopMode.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/PellixController.h"

// A reference set by scene data is used first; the search runs only while the reference is empty
// and may find nothing, so callers check for null.
PellixController* DevelopLevel::Hero() {
    if (!pellixController) pellixController.reset(engine::FindObjectOfType<PellixController>());
    return pellixController.get();
}

void DevelopLevel::OnEnable() {
    if (!DevelopMode::IsDevelopMode()) return;
    PellixController* hero = Hero();
    UpdateSpeedButton();
    if (hero) hero->speedMult = DevelopMode::pellixSpeedMult;
}

void DevelopLevel::SetPellixSpeed() {
    // A reference to the static, so the new step outlasts this level and the next OnEnable hands
    // it on.
    int& mult = DevelopMode::pellixSpeedMult;
    mult = mult == 1 ? 3 : mult == 3 ? 5 : 1;
    if (PellixController* hero = Hero()) hero->speedMult = mult;
    UpdateSpeedButton();
}

void DevelopLevel::UpdateSpeedButton() {
    if (engine::Text* label = speedButtonText.get())
        label->SetText(engine::Format("Pellix Speed: {0}", DevelopMode::pellixSpeedMult));
}

void DevelopLevel::describe(engine::Schema& s) {
    s.field("pellixController", &DevelopLevel::pellixController)
        .field("speedButtonText", &DevelopLevel::speedButtonText)
        .method("SetPellixSpeed", &DevelopLevel::SetPellixSpeed)
        .method("UpdateSpeedButton", &DevelopLevel::UpdateSpeedButton);
}
ENGINE_REGISTER(DevelopLevel)

void DebugLevelCompleteButton::OnEnable() {
    // The raw number is read because IsDevelopMode alone cannot tell 0 from a bad value: a stored
    // 2 is logged here, then counts as off.
    const int stored = engine::Prefs::GetInt(DevelopMode::DEVELOP_MODE_KEY, 0);
    if (stored != 0 && stored != 1)
        engine::Log::Error("\"{0}\" holds {1}, which is neither on (1) nor off (0): developer mode is off",
                           DevelopMode::DEVELOP_MODE_KEY, stored);
    // A cheat button stays hidden unless developer mode is really on.
    if (!DevelopMode::IsDevelopMode()) gameObject()->SetActive(false);
}

void DebugLevelCompleteButton::LevelCompleteButton() {
    ILevelController* level = engine::FindObjectOfType<ILevelController>();
    ILevelActionsController* hub = HubOf(level);
    if (!hub) {
        engine::Log::Error("DebugLevelCompleteButton: no level is running; nothing to complete");
        return;
    }
    hub->onPellixExit().invoke();
}

void DebugLevelCompleteButton::describe(engine::Schema& s) {
    s.method("LevelCompleteButton", &DebugLevelCompleteButton::LevelCompleteButton);
}
ENGINE_REGISTER(DebugLevelCompleteButton)
