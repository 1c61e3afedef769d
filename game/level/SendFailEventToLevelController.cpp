#include "game/level/SendFailEventToLevelController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/ILevelController.h"

void SendFailEventToLevelController::describe(engine::Schema& s) {
    s.field("failType", &SendFailEventToLevelController::failType)
        .method("SendFailEvent", &SendFailEventToLevelController::SendFailEvent);
}
ENGINE_REGISTER(SendFailEventToLevelController)

void SendFailEventToLevelController::Configurate(ILevelController* controller) { levelController.reset(controller); }

void SendFailEventToLevelController::SendFailEvent() {
    if (!levelController) levelController.reset(engine::FindObjectOfType<ILevelController>());
    ILevelController* controller = levelController.get();
    if (!controller) {
        engine::Log::Error("{0}: SendFailEventToLevelController finds no level in the scene; the fail {1} does not end",
                           gameObject()->name(), failType);
        return;
    }
    controller->SetFailEvent(failType);
}
