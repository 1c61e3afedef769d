#pragma once
// The find-stars window: while its cool-down "FindStarsTimer" runs it counts down on its button;
// once it is up, the button grants the help, confirms the window and closes it. It stops game time
// while open and gives back, when closed, the time scale it found.
#include <string>

#include "engine/core/Object.h"
#include "game/core/ITimerManager.h"
#include "game/core/windows/Win_Basic.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Win_FindStars : public WindowsSystem::Win_Basic, public ITickerListener {
    ENGINE_COMPONENT(Win_FindStars)
public:
    engine::Ref<engine::GameObject> watchAdButton;
    engine::Ref<engine::GameObject> findStarsTimerButton;
    /// The timer button's label: the countdown, or the offer once the cool-down is up.
    engine::Ref<engine::Text> findStarsTimerText;
    engine::Ref<engine::Text> messageText;
    /// The timer button grants the help.
    bool allowToFind = false;

    Win_FindStars() { scaleFactor = 1.1f; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The timer button's target.
    void VideoButton();
    void CloseButton() override;

    void UpdateListener() override;
    void RemoveListener(const std::string& id) override;

private:
    void StopListening();
    bool listening_ = false;
    float timeScaleFound_ = 1;
    bool holdsTime_ = false;
};
