#include "game/level/TouchController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"

void TouchController::describe(engine::Schema& s) {
    s.field("layerMask", &TouchController::layerMask)
        .field("radius", &TouchController::radius)
        .field("useTouchLayer", &TouchController::useTouchLayer);
}
ENGINE_REGISTER(TouchController)

void TouchController::Configurate(ILevelController* controller) {
    levelController.reset(controller);
    ILevelActionsController* hub = HubOf(controller);
    if (!hub) {
        engine::Log::Error("TouchController: no level event hub; taps after a fail are not told apart");
        return;
    }
    hub->onPellixFailStart().add(this, &TouchController::OnPellixFail);
}

void TouchController::OnDestroy() {
    if (ILevelController* controller = levelController.get())
        if (ILevelActionsController* hub = controller->levelActionsController()) hub->onPellixFailStart().removeAll(this);
}

void TouchController::OnPause(bool pause) { setEnabled(!pause); }

void TouchController::OnPellixFail(PellixFailType) { afterFailMode = true; }

engine::Vec3 TouchController::GetInputPos(int fingerID) {
    if (fingerID == -1) {
        engine::Vec2 m = engine::Input::mousePosition();
        return {m.x, m.y, 0};
    }
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == fingerID) return {t.position.x, t.position.y, 0};
    return {0, 0, 0};
}

void TouchController::Update() {
    // A copy: a tapped object may act on the input list while it is walked.
    const std::vector<engine::Touch> touches = engine::Input::touches();
    for (const engine::Touch& t : touches) {
        if (!isActiveAndEnabled()) return;  // a tap paused the level
        if (t.phase == engine::TouchPhase::Began) {
            if (!engine::EventSystem::IsPointerOverGameObject(t.fingerId)) SetClick(t.fingerId);
        } else if (t.phase == engine::TouchPhase::Ended) {
            SetRelease(t.fingerId);
        }
    }
}

std::vector<engine::Ref<IClicked>> TouchController::GetClickedObjects(int fingerID) {
    std::vector<engine::Ref<IClicked>> found;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Error("TouchController: no camera to find what a tap meets");
        return found;
    }
    engine::Vec3 world = camera->ScreenToWorldPoint(GetInputPos(fingerID));
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({world.x, world.y}, radius, layerMask)) {
        engine::GameObject* go = collider->gameObject();
        IClicked* clicked = afterFailMode ? go->GetComponentInParent<IClickedAfterFail>() : go->GetComponentInParent<IClicked>();
        if (clicked) found.emplace_back(clicked);
    }
    if (!useTouchLayer || found.empty()) return found;
    std::stable_sort(found.begin(), found.end(), [](const engine::Ref<IClicked>& a, const engine::Ref<IClicked>& b) {
        return a->TouchLayer() > b->TouchLayer();
    });
    const int top = found.front()->TouchLayer();
    found.erase(std::find_if(found.begin(), found.end(), [top](const engine::Ref<IClicked>& c) { return c->TouchLayer() != top; }),
                found.end());
    return found;
}

void TouchController::SetClick(int fingerID) {
    FingerObject record;
    record.fingerID = fingerID;
    record.clickedObjects = GetClickedObjects(fingerID);
    if (fingerObjects.size() >= kMaxFingerObjects) {
        engine::Log::Info("TouchController: dropping the oldest of {0} touches never released", fingerObjects.size());
        fingerObjects.erase(fingerObjects.begin());
    }
    fingerObjects.push_back(record);
    for (const auto& clicked : record.clickedObjects)
        if (IClicked* c = clicked.get()) c->OnClick(fingerID);
}

void TouchController::SetRelease(int fingerID) {
    auto it = std::find_if(fingerObjects.begin(), fingerObjects.end(), [fingerID](const FingerObject& f) { return f.fingerID == fingerID; });
    if (it == fingerObjects.end()) return;
    // Taken out first: a released object may tap or release again.
    FingerObject record = std::move(*it);
    fingerObjects.erase(it);
    for (const auto& clicked : record.clickedObjects)
        if (IClicked* c = clicked.get()) c->OnRelease(fingerID);
}
