/*
 * Pushes stored settings into a referenced path mover through its setters, each behind its own
 * flag, and only when asked.
 */
#include "game/level/devices/SettingsForItemMovedByPath.h"

#include "engine/core/Log.h"

namespace PellixScripts {

void SettingsForItemMovedByPath::ApplySettings() {
    ItemMovedByPath* m = itemMovedByPath.get();
    if (!m) {
        // Without a mover nothing is applied, and the log entry is the only sign of it.
        engine::Log::Error("SettingsForItemMovedByPath {0}: no itemMovedByPath to set", name());
        return;
    }
    // With the default flags the ease and speed are set and the mover keeps its moving type.
    if (applyMovingType) m->SetMovingType(movingType);
    if (applyEase) m->SetEaseFunction(ease);
    if (applySpeed) m->SetSpeed(speed);
}

void SettingsForItemMovedByPath::describe(engine::Schema& s) {
    using C = SettingsForItemMovedByPath;
    s.field("itemMovedByPath", &C::itemMovedByPath)
        .field("movingType", &C::movingType)
        .field("applyMovingType", &C::applyMovingType)
        .field("ease", &C::ease)
        .field("applyEase", &C::applyEase)
        .field("speed", &C::speed)
        .field("applySpeed", &C::applySpeed)
        .method("ApplySettings", &C::ApplySettings);
}
ENGINE_REGISTER(SettingsForItemMovedByPath)

}  // namespace PellixScripts
