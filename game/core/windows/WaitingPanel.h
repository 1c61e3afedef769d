#pragma once
// The waiting spinner (the resource "WaitingPanel/WaitingPanel"): a full-screen panel that can
// block every touch, with a time-out on unscaled time after which it hides itself.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/windows/IWaitingPanel.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace WindowsSystem {

class WaitingPanel : public engine::Behaviour, public IWaitingPanel {
    ENGINE_COMPONENT(WaitingPanel)
public:
    /// A spinner made from its resource and kept across scenes. Null (and an error in the log)
    /// when the resource is missing or holds no spinner.
    static WaitingPanel* Create();

    /// The full-screen image whose catch-input flag decides whether every touch is blocked.
    engine::Ref<engine::Image> backGround;

    /// Shows (blocking every touch) or hides the spinner; a shown spinner hides itself after
    /// `timeOut` unscaled seconds and then calls `onTimeOut`.
    void Turn(bool turn, float timeOut, std::function<void()> onTimeOut) override;
    /// The same; the spinner blocks touches only when `blockAll`.
    void Turn(bool turn, bool blockAll, float timeOut, std::function<void()> onTimeOut) override;
    /// Stops a running time-out; when `turn`, starts a new one.
    void SetTimeOut(bool turn, float timeOut, std::function<void()> onTimeOut);

private:
    engine::Routine TimeOut(float timeOut, std::function<void()> onTimeOut);
};

/// The spinner's ring of dots: copies of the first child set round a circle, each pulsing in turn.
class WaitingAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(WaitingAnimation)
public:
    int dotsNum = 8;
    float radius = 44;
    float animSpeed = 10;
    float scaleInputRange = 6.2831855f;
    std::vector<engine::Ref<engine::CanvasGroup>> dotList;

    void Start() override;
    void Update() override;
};

}  // namespace WindowsSystem
