/*
 * Shows and hides the waiting panel and animates its dots. Every change goes through the longer
 * Turn, which sets touch blocking, switches the object and then replaces the time-out; a time-out
 * that runs to its end hides the panel through Turn as well. Both the time-out and the animation
 * use unscaled time, so they go on while game time is stopped.
 */
#include "game/core/windows/WaitingPanel.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace WindowsSystem {
namespace {
constexpr const char* kPath = "WaitingPanel/WaitingPanel";
}  // namespace

void WaitingPanel::describe(engine::Schema& s) { s.field("backGround", &WaitingPanel::backGround); }
ENGINE_REGISTER(WaitingPanel)

WaitingPanel* WaitingPanel::Create() {
    engine::GameObject* resource = engine::Resources::Load(kPath);
    if (!resource) return nullptr;
    engine::GameObject* copy = engine::Instantiate(resource);
    if (!copy) return nullptr;
    engine::DontDestroyOnLoad(copy);
    auto* panel = copy->GetComponent<WaitingPanel>();
    if (!panel) {
        engine::Log::Error("WaitingPanel: the resource \"{0}\" has no WaitingPanel", kPath);
        // The copy has already been marked to survive scene changes, so no scene unload would
        // clear it away.
        engine::Destroy(copy);
        return nullptr;
    }
    return panel;
}

void WaitingPanel::Turn(bool turn, float timeOut, std::function<void()> onTimeOut) {
    Turn(turn, true, timeOut, std::move(onTimeOut));
}

void WaitingPanel::Turn(bool turn, bool blockAll, float timeOut, std::function<void()> onTimeOut) {
    if (engine::Image* bg = backGround.get()) bg->raycastTarget = blockAll;
    gameObject()->SetActive(turn);
    SetTimeOut(turn, timeOut, std::move(onTimeOut));
}

void WaitingPanel::SetTimeOut(bool turn, float timeOut, std::function<void()> onTimeOut) {
    // At most one time-out runs at a time. Showing again starts the count afresh with the new
    // callback, and hiding early drops the old callback without calling it.
    StopAllCoroutines();
    if (turn) StartCoroutine(TimeOut(timeOut, std::move(onTimeOut)));
}

engine::Routine WaitingPanel::TimeOut(float timeOut, std::function<void()> onTimeOut) {
    float t = 0;
    // Counting starts in the next frame, so even a time-out of 0 does not call back from inside
    // Turn.
    co_await engine::NextFrame();
    for (;;) {
        // A time-out of 0 or less is over at once (a frame of no time would otherwise never end it).
        t += timeOut > 0 ? engine::Time::unscaledDeltaTime() / timeOut : std::numeric_limits<float>::infinity();
        // `t` is the share of the time-out used up and must pass 1: with 2 seconds and frames of
        // 0.5, each adds 0.25, four reach exactly 1 and the fifth ends the wait.
        if (t > 1) break;
        co_await engine::NextFrame();
    }
    engine::Log::Info("Waiting timeout");
    // Hidden before the callback runs, so a callback that shows the panel again is not undone. The
    // 5 has no effect when hiding.
    Turn(false, 5, nullptr);
    if (onTimeOut) onTimeOut();
}

void WaitingAnimation::describe(engine::Schema& s) {
    s.field("dotsNum", &WaitingAnimation::dotsNum)
        .field("radius", &WaitingAnimation::radius)
        .field("animSpeed", &WaitingAnimation::animSpeed)
        .field("scaleInputRange", &WaitingAnimation::scaleInputRange);
}
ENGINE_REGISTER(WaitingAnimation)

void WaitingAnimation::Start() {
    engine::Transform* ring = transform();
    if (ring->childCount() == 0) {
        engine::Log::Error("WaitingAnimation on \"{0}\": the ring has no dot to copy", name());
        return;
    }
    // Also guards the division by `dotsNum` below.
    if (dotsNum <= 0) {
        engine::Log::Error("WaitingAnimation on \"{0}\": dotsNum {1} makes no dots", name(), dotsNum);
        return;
    }
    engine::GameObject* dot = ring->GetChild(0)->gameObject();
    // Whole degrees: 8 dots stand 45 apart.
    const int step = 360 / dotsNum;
    for (int i = 0; i < dotsNum; ++i) {
        engine::GameObject* copy = engine::Instantiate(dot, ring);
        if (!copy) continue;
        if (copy->transform()->childCount() > 0) {
            engine::Transform* shape = copy->transform()->GetChild(0);
            // The inner shape is moved outwards and the copy then turned about its own origin,
            // which carries the shape round the circle: with a step of 45, copy 2 is turned by 90
            // degrees.
            shape->setLocalPosition(shape->localPosition() + engine::Vec3{0, radius, 0});
        }
        copy->transform()->setLocalEulerAngles({0, 0, float(step * i)});
        auto* group = copy->GetComponent<engine::CanvasGroup>();
        // Update fades each dot through its group, so a copy without one is given one.
        if (!group) group = copy->AddComponent<engine::CanvasGroup>();
        dotList.emplace_back(group);
    }
    // The first child serves only as the pattern and is switched off once all copies are made.
    dot->SetActive(false);
}

void WaitingAnimation::Update() {
    const float now = float(engine::Time::unscaledTime());
    const float count = float(dotsNum);
    for (size_t i = 0; i < dotList.size(); ++i)
        if (engine::CanvasGroup* group = dotList[i].get()) {
            // Each dot is shifted along the wave by its place in the ring. With 8 dots and the
            // default range, at time 0 dot 2 is at sin(pi/2) = 1, fully visible, and dot 6 at -1,
            // hidden. A speed of 10 repeats the wave about every 0.63 seconds.
            const float a = std::sin(scaleInputRange * float(i) / count + now * animSpeed);
            group->alpha = a > 0 ? a : 0;  // the lower half of the wave shows as transparent
        }
}

}  // namespace WindowsSystem
