#include "game/level/SendPellixFailEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"

void SendPellixFailEvent::describe(engine::Schema& s) {
    s.field("failType", &SendPellixFailEvent::failType).method("SendFailEvent", &SendPellixFailEvent::SendFailEvent);
}
ENGINE_REGISTER(SendPellixFailEvent)

void SendPellixFailEvent::Configurate(ILevelController* controller) { levelController.reset(controller); }

void SendPellixFailEvent::SendFailEvent() {
    ILevelController* controller = levelController.get();
    ILevelActionsController* hub = HubOf(controller);
    if (!hub) {
        engine::Log::Error("{0}: SendPellixFailEvent was not configured; the fail {1} does not start",
                           gameObject()->name(), failType);
        return;
    }
    hub->onPellixFailStart().invoke(failType);
}
