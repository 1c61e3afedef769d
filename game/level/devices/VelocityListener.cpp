/*
 * Registers a component whose own code is only its field table; it has no update or physics
 * handler that would act on those fields.
 */
#include "game/level/devices/VelocityListener.h"

// The names are the keys of the scene data, so the spelling "Treshold" has to stay as it is.
void VelocityListener::describe(engine::Schema& s) {
    s.field("rb", &VelocityListener::rb)
        .field("changeVelocityTreshold", &VelocityListener::changeVelocityTreshold)
        .field("listenToVelocity", &VelocityListener::listenToVelocity)
        .field("changeAngularVelocityTreshold", &VelocityListener::changeAngularVelocityTreshold)
        .field("listenToAngularVelocity", &VelocityListener::listenToAngularVelocity)
        .field("onChangeVelocity", &VelocityListener::onChangeVelocity)
        .field("onChangeAngularVelocity", &VelocityListener::onChangeAngularVelocity)
        .field("currentVelocity", &VelocityListener::currentVelocity)
        .field("angularVelocity", &VelocityListener::angularVelocity);
}
ENGINE_REGISTER(VelocityListener)
