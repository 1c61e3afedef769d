/*
 * Plays a list of skeletal animations one at a time, moving on when OnTouch is called. A call
 * starts the entry at `currentClick`, advances that index at once and leaves two deferred steps
 * behind: a delayed call for `onEvent`, and a completion that runs `onAnimationEnd` and the
 * automatic next entry. `waitingForEnd` is the gate: OnTouch sets it and the completion opens it.
 * A forced animation bypasses the list, silences the running entry's completion and opens the gate
 * itself.
 */
#include "game/level/devices/ItemAnimatedCharacters.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"

void ItemAnimatedCharacters::TouchEvent::describeRecord(engine::RecordSchema<TouchEvent>& s) {
    s.field("animationName", &TouchEvent::animationName)
        .field("loop", &TouchEvent::loop)
        .field("waitForEnd", &TouchEvent::waitForEnd)
        .field("autoexecuteNext", &TouchEvent::autoexecuteNext)
        .field("delayBeforeEvent", &TouchEvent::delayBeforeEvent)
        .field("onEvent", &TouchEvent::onEvent)
        .field("onAnimationEnd", &TouchEvent::onAnimationEnd);
}

engine::SkeletonPlayback* ItemAnimatedCharacters::Playback() {
    if (engine::SkeletonAnimation* world = _animation.get()) return world;
    if (engine::SkeletonGraphic* ui = _animationUI.get()) return ui;
    return nullptr;
}

engine::AnimationState* ItemAnimatedCharacters::GetAnimationState() {
    engine::SkeletonPlayback* playback = Playback();
    return playback ? &playback->state() : nullptr;
}

bool ItemAnimatedCharacters::CheckAnimation(const std::string& animationName) {
    engine::SkeletonPlayback* playback = Playback();
    return playback && playback->HasAnimation(animationName);
}

// Sets both skeletons when both are present, although Playback picks the world one alone.
void ItemAnimatedCharacters::SetTimeScale(float timeScale) {
    if (engine::SkeletonAnimation* world = _animation.get()) world->timeScale = timeScale;
    if (engine::SkeletonGraphic* ui = _animationUI.get()) ui->timeScale = timeScale;
}

// The index is taken unchecked; OnTouch deals with a bad one later: past the end is ignored, below
// 0 is logged.
void ItemAnimatedCharacters::SetCurrentIndex(int id) { currentClick = id; }

void ItemAnimatedCharacters::SetNextStaticAnimation(std::string animationName) { nextStaticAnimation = std::move(animationName); }

// If an entry is still being waited for, OnTouch refuses but the index stays, so `id` plays at the
// next accepted tap.
void ItemAnimatedCharacters::ExecuteEvent(int id) {
    currentClick = id;
    OnTouch();
}

void ItemAnimatedCharacters::OnTouch() {
    const int count = int(events.size());
    if (currentClick >= count || waitingForEnd) return;
    if (currentClick < 0) {
        engine::Log::Error("ItemAnimatedCharacters \"{0}\": no entry {1}", name(), currentClick);
        return;
    }
    engine::SkeletonPlayback* playback = Playback();
    if (!playback) return;

    const int index = currentClick;
    TouchEvent& entry = events[size_t(index)];
    // Set before Play, so that a completion always clears it afterwards.
    waitingForEnd = entry.waitForEnd;

    // The callbacks may run after the entries were replaced, or after this component is gone.
    engine::Ref<ItemAnimatedCharacters> self(this);
    auto entryOf = [self, index]() -> TouchEvent* {
        ItemAnimatedCharacters* me = self.get();
        if (!me || index >= int(me->events.size())) return nullptr;
        return &me->events[size_t(index)];
    };

    rigAnimation = RigAnimation();
    rigAnimation.Play(playback, entry.animationName, entry.loop).SetOnComplete([self, entryOf] {
        ItemAnimatedCharacters* me = self.get();
        if (!me) return;
        // Must be cleared before the OnTouch below, which would otherwise refuse to start the next
        // entry.
        me->waitingForEnd = false;
        TouchEvent* e = entryOf();
        if (!e) return;
        if (e->autoexecuteNext) me->OnTouch();
        // Looked up again in case starting the next entry changed the list. With
        // `autoexecuteNext`, this end event runs after the next entry has started.
        if ((e = entryOf())) e->onAnimationEnd.Invoke();
    });

    ++currentClick;
    // With 3 entries, playing the last takes the index from 2 to 3; `resetOnEnd` turns that into
    // 0, otherwise 3 stays and later taps are refused at the top.
    if (resetOnEnd && currentClick >= count) currentClick = 0;

    engine::DelayedCall(this, entry.delayBeforeEvent, [entryOf] {
        if (TouchEvent* e = entryOf()) e->onEvent.Invoke();
    });
}

void ItemAnimatedCharacters::SetAnimationForced(std::string animationName) {
    // Done first, so the interrupted entry neither starts a follower nor fires `onAnimationEnd`.
    // Its `onEvent` is a separate delayed call and is not cancelled here.
    rigAnimation.SetTurnedOff();
    engine::SkeletonPlayback* playback = Playback();
    if (!playback) return;
    engine::Ref<ItemAnimatedCharacters> self(this);
    rigAnimation = RigAnimation();
    rigAnimation.Play(playback, std::move(animationName), false).SetOnComplete([self] {
        ItemAnimatedCharacters* me = self.get();
        if (!me) return;
        // The entry this animation cut short can no longer complete: taps are taken again.
        me->waitingForEnd = false;
        engine::SkeletonPlayback* p = me->Playback();
        if (me->nextStaticAnimation.empty() || !p) return;
        me->rigAnimation = RigAnimation();
        me->rigAnimation.Play(p, me->nextStaticAnimation, true);
        me->nextStaticAnimation.clear();
    });
}

void ItemAnimatedCharacters::describe(engine::Schema& s) {
    s.field("_animation", &ItemAnimatedCharacters::_animation)
        .field("_animationUI", &ItemAnimatedCharacters::_animationUI)
        .field("TouchCollider", &ItemAnimatedCharacters::TouchCollider)
        .field("resetOnEnd", &ItemAnimatedCharacters::resetOnEnd)
        .field("events", &ItemAnimatedCharacters::events)
        .field("currentClick", &ItemAnimatedCharacters::currentClick)
        .field("nextStaticAnimation", &ItemAnimatedCharacters::nextStaticAnimation)
        .method("OnTouch", &ItemAnimatedCharacters::OnTouch)
        .method("ExecuteEvent", &ItemAnimatedCharacters::ExecuteEvent)
        .method("SetCurrentIndex", &ItemAnimatedCharacters::SetCurrentIndex)
        .method("SetAnimationForced", &ItemAnimatedCharacters::SetAnimationForced)
        .method("SetNextStaticAnimation", &ItemAnimatedCharacters::SetNextStaticAnimation)
        .method("SetTimeScale", &ItemAnimatedCharacters::SetTimeScale);
}
ENGINE_REGISTER(ItemAnimatedCharacters)
