#pragma once
// Routes the level's taps to the world: each finger that comes down outside the UI taps the
// tappable objects within `radius` of it (only those on the highest touch layer), and the same
// objects are released when that finger lifts, wherever it is by then. Once a fail has started
// only objects that take taps after a fail are found.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/level/IClicked.h"
#include "game/level/IConfigurable.h"
#include "game/level/IPaused.h"
#include "game/level/PellixFailType.h"

class ILevelController;

class TouchController : public engine::Behaviour, public IPaused, public IConfigurable {
    ENGINE_COMPONENT(TouchController)
public:
    /// A finger that is down and what it tapped.
    struct FingerObject {
        int fingerID = 0;
        std::vector<engine::Ref<IClicked>> clickedObjects;
    };

    /// Records kept at most; only fingers whose lift never came (a cancelled touch) leave one
    /// behind, and past this the oldest goes.
    static constexpr size_t kMaxFingerObjects = 32;

    /// One entry per finger that is down, in touch-down order.
    std::vector<FingerObject> fingerObjects;
    /// Layers whose colliders can be tapped.
    engine::LayerMask layerMask = engine::LayerMask::Everything();
    /// Radius of the tap circle, world units.
    float radius = 0.1f;
    /// Tap only the objects on the highest touch layer.
    bool useTouchLayer = true;
    engine::Ref<ILevelController> levelController;
    /// A fail has started in this run.
    bool afterFailMode = false;

    void Configurate(ILevelController* controller) override;
    /// Paused: no touch is read.
    void OnPause(bool pause) override;
    void OnPellixFail(PellixFailType failType);

    /// Screen position of a finger as (x, y, 0): the mouse for finger -1, else the finger's touch
    /// of this frame, or (0, 0, 0) when it has none.
    static engine::Vec3 GetInputPos(int fingerID);

    void Update() override;
    void OnDestroy() override;

    /// The tappable objects under the finger, as a tap would find them.
    std::vector<engine::Ref<IClicked>> GetClickedObjects(int fingerID);
    void SetClick(int fingerID);
    void SetRelease(int fingerID);
};
