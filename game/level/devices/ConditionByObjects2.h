#pragma once
// A condition over the active state of objects, tested on request.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"

namespace PellixScripts {

/// One object and the active state (its own flag) that it must have.
struct ConditionObject {
    engine::Ref<engine::GameObject> obj;
    bool state = false;
    static void describeRecord(engine::RecordSchema<ConditionObject>& s) {
        s.field("obj", &ConditionObject::obj).field("state", &ConditionObject::state);
    }
};

class ConditionByObjects2 : public engine::Behaviour {
    ENGINE_COMPONENT(ConditionByObjects2)
public:
    std::vector<ConditionObject> conditionObjects;
    engine::SceneEvent<> onCondition;
    engine::SceneEvent<> onFail;

    /// `onFail` at the first entry whose object disagrees with its state, else `onCondition`;
    /// entries without an object are skipped.
    void CheckCondition();
};

}  // namespace PellixScripts
