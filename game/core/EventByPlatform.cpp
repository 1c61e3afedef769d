/*
 * Awake raises OnAndroid without any platform test; both events are registered for scene data.
 */
#include "game/core/EventByPlatform.h"

void EventByPlatform::Awake() { OnAndroid.Invoke(); }

void EventByPlatform::describe(engine::Schema& s) {
    s.field("OnAndroid", &EventByPlatform::OnAndroid).field("OnIOS", &EventByPlatform::OnIOS);
}
ENGINE_REGISTER(EventByPlatform)
