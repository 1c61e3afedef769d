/*
 * Ties the click of the button on the same object to the sound manager: Awake adds the listener,
 * and each click plays `soundName` through PlaySound.
 */
#include "game/core/sound/StandartButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/IGameManager.h"
#include "game/core/sound/SoundManager.h"

namespace SoundSystem {

void StandartButtonSound::describe(engine::Schema& s) {
    s.field("soundName", &StandartButtonSound::soundName).field("off", &StandartButtonSound::off);
}
ENGINE_REGISTER(StandartButtonSound)

void StandartButtonSound::Awake() {
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("StandartButtonSound on \"{0}\": no button on the object", gameObject()->name());
        return;
    }
    button->onClick.AddListener(this, [this] { OnClick(); });
}

void StandartButtonSound::OnClick() {
    // Read at every click, so the sound can be switched while the listener stays in place.
    if (off) return;
    // A gain of 0.2 plays at a fifth of the entry's usual volume.
    if (SoundManager* manager = IGameManager::Instance()->SoundManager()) manager->PlaySound(soundName, 0, 1, 0.2f, true, -1);
}

}  // namespace SoundSystem
