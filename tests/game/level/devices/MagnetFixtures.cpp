/*
 * Defines the fade recorder's methods, which append to one list so that the order across both is
 * kept, and registers four components, of which only the recorder exposes methods by name.
 */
#include "MagnetFixtures.h"

#include "engine/core/Format.h"

namespace magnettest {

void AlphaProbe::Show(float t) { calls.push_back(engine::Format("Show {0}", t)); }
void AlphaProbe::Hide(float t) { calls.push_back(engine::Format("Hide {0}", t)); }

void ScriptedDetector::describe(engine::Schema&) {}
ENGINE_REGISTER(ScriptedDetector)
void Pushable::describe(engine::Schema&) {}
ENGINE_REGISTER(Pushable)
void Bystander::describe(engine::Schema&) {}
ENGINE_REGISTER(Bystander)
void AlphaProbe::describe(engine::Schema& s) { s.method("Show", &AlphaProbe::Show).method("Hide", &AlphaProbe::Hide); }
ENGINE_REGISTER(AlphaProbe)

}  // namespace magnettest
