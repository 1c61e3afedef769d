#pragma once
// A message with one text that stops game time while it is open and gives back, when it
// closes, the time scale it found.
#include <string>

#include "engine/core/TimeHold.h"
#include "game/core/windows/Win_Basic.h"

namespace engine {
class Text;
}

namespace WindowsSystem {

class Win_SimpleMessage : public Win_Basic {
    ENGINE_COMPONENT(Win_SimpleMessage)
public:
    engine::Ref<engine::Text> messageText;
    /// Holds game time while the message is open; gives back the scale it found.
    engine::TimeHold timeScaleStored;

    void Setup(std::string text);
    /// Stores the time scale and stops game time, then shows as every window does. Shown again
    /// while it is open (the panel is reused), it keeps the scale it found first.
    void Show(Action onComplete) override;
    /// Hides as every window does, then gives back the stored time scale and runs `onComplete`.
    void Hide(Action onComplete) override;
    /// A message that goes without its hide (a change of scene) gives the time scale back too.
    void OnDisable() override;

    /// True from the show until the time scale has been given back.
    bool HoldsTime() const { return timeScaleStored.holding(); }
};

}  // namespace WindowsSystem
