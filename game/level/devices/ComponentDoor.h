#pragma once
// A sliding door made of a row of shields: the leading shield slides between two points and the
// others spread out evenly between the open end and it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/tween/Easing.h"

namespace PellixScripts {

class ComponentDoor : public engine::Behaviour {
    ENGINE_COMPONENT(ComponentDoor)
public:
    /// The open end and the closed end; local positions under the same parent as the shields.
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<engine::GameObject> endPoint;
    /// One shield, copied by `Create`.
    engine::Ref<engine::GameObject> shieldPrefab;
    /// Parent of the shields, the leading one included.
    engine::Ref<engine::GameObject> shieldsRoot;
    /// The leading shield, moved by the door.
    engine::Ref<engine::GameObject> endShield;
    int shieldsNum = 6;
    /// Spacing factor of the shields behind the leading one.
    float shieldSize = 1.08f;
    /// World units per second of the leading shield.
    float speed = 1;
    engine::Ease ease = engine::Ease::Linear;
    /// Id of the running slide tween; 0 when none ran yet.
    int descrId = 0;
    /// Extended to `endPoint`.
    bool closed = false;
    engine::SceneEvent<> onStartOpening;
    engine::SceneEvent<> onStartClosing;

    /// Slides open; only when closed. A running slide is replaced from where it stands.
    void Open();
    /// Slides closed; only when open.
    void Close();
    void Switch();
    void OpenImmediately();
    void CloseImmediately();

    /// Rebuilds the row: `shieldsNum` fresh shields, then the leading one last, laid out.
    void Create();
    /// Removes every shield but the leading one, at once.
    void ClearShieldsRoot();
    /// Lays the shields out between the open end and the leading shield.
    void SetShieldPositions();
    /// Seconds from where the leading shield stands to the end (`toClose`) or the start.
    float GetTime(bool toClose);

private:
    void Slide(bool toClose);
};

}  // namespace PellixScripts
