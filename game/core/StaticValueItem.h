#pragma once
// A counter that outlives the reloads of one level scene: the first copy becomes a persistent
// instance, and the copies in the reloaded scene take their value from it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/core/RoomType.h"

namespace PellixScripts {

class StaticValueItem : public engine::Behaviour {
    ENGINE_COMPONENT(StaticValueItem)
public:
    /// The copy that lives across reloads; null when none lives. A scene item's own live copy,
    /// not a service: level scenes hold it, and it ends when level play does.
    static StaticValueItem* instance() { return live_.get(); }

    /// The counter; scene data holds its start value.
    int value = 0;
    /// `TryToActivateByValue` raises `onValueActivate` from this value on.
    int activateByValueCount = 0;
    engine::SceneEvent<> onValueActivate;

    /// Leaving level play (the root room is no longer a level) ends the instance.
    void OnChangeRoom(RoomType oldRoom, RoomType newRoom);
    /// One more here and, on a copy, on the instance.
    void IncValue();
    /// Sets the value here and on the instance.
    void SetValue(int v);
    bool IsInstance() const;
    void TryToActivateByValue();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<StaticValueItem> live_;
    void BecomeInstance();
    /// The level scene the instance came from.
    std::string sceneName_;
};

}  // namespace PellixScripts
