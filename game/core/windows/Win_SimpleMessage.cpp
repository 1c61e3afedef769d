/*
 * Adds a text and a hold on game time to the basic window: Show takes the hold, and the end of the
 * hide or OnDisable gives it back. The inherited tweens run on unscaled time, so they still move
 * while game time stands.
 */
#include "game/core/windows/Win_SimpleMessage.h"

#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace WindowsSystem {

void Win_SimpleMessage::describe(engine::Schema& s) {
    s.base<Win_Basic>().field("messageText", &Win_SimpleMessage::messageText).method("Setup", &Win_SimpleMessage::Setup);
}
ENGINE_REGISTER(Win_SimpleMessage)

void Win_SimpleMessage::Setup(std::string text) {
    if (engine::Text* label = messageText.get()) label->text = std::move(text);
}

void Win_SimpleMessage::Show(Action onComplete) {
    // Taken before the base show, so listeners of onWindowMotorShown already run with time held.
    timeScaleStored.Hold();
    Win_Basic::Show(std::move(onComplete));
}

void Win_SimpleMessage::Hide(Action onComplete) {
    engine::Ref<Win_SimpleMessage> self(this);
    Win_Basic::Hide([self, onComplete = std::move(onComplete)] {
        if (Win_SimpleMessage* win = self.get()) win->timeScaleStored.Release();
        if (onComplete) onComplete();
    });
}

void Win_SimpleMessage::OnDisable() { timeScaleStored.Release(); }

}  // namespace WindowsSystem
