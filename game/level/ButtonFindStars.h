#pragma once
// The magic-wand button of the in-level panel. While it may be used it opens the find-stars
// window; a confirmed window reveals every star of the level and uses the button up. Otherwise it
// explains in a simple message why it cannot be used.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/IConfigurable.h"

class ButtonFindStars : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(ButtonFindStars)
public:
    engine::Ref<ILevelController> levelController;
    bool disabled = false;
    /// The stars were revealed in this run.
    bool used = false;

    /// Disabled from the start in chapter 1 level 1 and chapter 3 level 11; elsewhere it disables
    /// itself when the third star is found.
    void Configurate(ILevelController* controller) override;
    void OnDisable() override;

    /// The button's target.
    void FindStarsButton();
    void DisableButton() { disabled = true; }
    /// Reveals every star of the scene and marks the help used.
    void ShowAllStars();

private:
    void OnStarFound(int foundStars);
    void Unsubscribe();
    /// The translation of the term that says why the button cannot be used.
    std::string DisabledMessage();
    bool subscribed_ = false;
};
