/*
 * Marks its game object persistent as soon as it awakes; nothing is configurable.
 */
#include "game/core/DDOL.h"

#include "engine/core/SceneManager.h"

namespace GameCore {

void DDOL::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void DDOL::describe(engine::Schema&) {}
ENGINE_REGISTER(DDOL)

}  // namespace GameCore
