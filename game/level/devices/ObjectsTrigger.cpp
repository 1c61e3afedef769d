/*
 * Gives list-watching zones their shared lookup and the registration of their shared fields.
 */
#include "game/level/devices/ObjectsTrigger.h"

#include <algorithm>

namespace PellixScripts {

bool ObjectsTrigger::Listed(const engine::GameObject* go) const {
    // The null test comes first because an empty reference in the list yields null and would
    // otherwise match a null go.
    return go && std::any_of(objects.begin(), objects.end(), [go](const auto& r) { return r.get() == go; });
}

void ObjectsTrigger::describe(engine::Schema& s) {
    s.field("layerMask", &ObjectsTrigger::layerMask)
        .field("turnedOff", &ObjectsTrigger::turnedOff)
        .field("objects", &ObjectsTrigger::objects)
        .method("TurnOn", &ObjectsTrigger::TurnOn)
        .method("TurnOff", &ObjectsTrigger::TurnOff);
}

}  // namespace PellixScripts
