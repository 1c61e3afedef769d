/*
 * Compares each listed object's own active flag with the wanted state and raises exactly one of
 * two events per call.
 */
#include "game/level/devices/ConditionByObjects2.h"

namespace PellixScripts {

void ConditionByObjects2::CheckCondition() {
    for (const ConditionObject& c : conditionObjects) {
        engine::GameObject* o = c.obj.get();
        if (!o) continue;
        if (o->activeSelf() != c.state) {
            onFail.Invoke();
            return;
        }
    }
    // Reached when no entry disagreed, which includes an empty list or one whose objects are all
    // gone.
    onCondition.Invoke();
}

void ConditionByObjects2::describe(engine::Schema& s) {
    s.field("conditionObjects", &ConditionByObjects2::conditionObjects)
        .field("onCondition", &ConditionByObjects2::onCondition)
        .field("onFail", &ConditionByObjects2::onFail)
        .method("CheckCondition", &ConditionByObjects2::CheckCondition);
}
ENGINE_REGISTER(ConditionByObjects2)

}  // namespace PellixScripts
