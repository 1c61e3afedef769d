/*
 * Steps a skeleton through a list of animations and raises scene events at a step's start, at its
 * completion and at named skeletal events. OnClick and ExecuteEvent both lead to OnTouch, which
 * plays the step at currentClick, subscribes the callbacks and moves the index on; the completion
 * callback may call OnTouch again to chain steps. waitingForEnd holds back taps only.
 * SetAnimationForced plays outside the list and leaves currentClick as it is.
 */
#include "game/level/RigAnimator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

void RigAnimator::AnimationEvent::describeRecord(engine::RecordSchema<AnimationEvent>& s) {
    s.field("eventName", &AnimationEvent::eventName).field("onAnimationEvent", &AnimationEvent::onAnimationEvent);
}

void RigAnimator::TouchEvent::describeRecord(engine::RecordSchema<TouchEvent>& s) {
    s.field("animationName", &TouchEvent::animationName)
        .field("loop", &TouchEvent::loop)
        .field("waitForEnd", &TouchEvent::waitForEnd)
        .field("autoexecuteNext", &TouchEvent::autoexecuteNext)
        .field("delayBeforeEvent", &TouchEvent::delayBeforeEvent)
        .field("onAnimationStart", &TouchEvent::onAnimationStart)
        .field("onAnimationEnd", &TouchEvent::onAnimationEnd)
        .field("animationEvents", &TouchEvent::animationEvents);
}

void RigAnimator::describe(engine::Schema& s) {
    s.field("rigObject", &RigAnimator::rigObject)
        .field("animation", &RigAnimator::animation)
        .field("events", &RigAnimator::events)
        .field("resetOnEnd", &RigAnimator::resetOnEnd)
        .field("currentClick", &RigAnimator::currentClick)
        .field("nextStaticAnimation", &RigAnimator::nextStaticAnimation)
        .field("debug", &RigAnimator::debug)
        .field("touchLayer", &RigAnimator::touchLayer)
        .method("ExecuteEvent", &RigAnimator::ExecuteEvent)
        .method("SetCurrentIndex", &RigAnimator::SetCurrentIndex)
        .method("SetAnimationForced", &RigAnimator::SetAnimationForced)
        .method("SetNextStaticAnimation", &RigAnimator::SetNextStaticAnimation);
}
ENGINE_REGISTER(RigAnimator)

void RigAnimator::Awake() { FindAnimation(); }

void RigAnimator::FindAnimation() {
    // A skeleton set in the data wins, and rigObject is then not consulted; with neither set, this
    // component's own object is searched.
    if (animation) return;
    engine::GameObject* rig = rigObject.get();
    if (!rig) rig = gameObject();
    if (auto* s = rig->GetComponent<engine::SkeletonPlayback>()) animation.reset(s);
    else engine::Log::Error("RigAnimator \"{0}\": no skeleton on \"{1}\"", name(), rig->name());
}

void RigAnimator::OnClick(int) {
    if (!waitingForEnd) OnTouch();
}

// The id is not checked here: OnTouch logs a negative one and silently ignores one past the end.
void RigAnimator::ExecuteEvent(int id) {
    if (debug) engine::Log::Info("execute event id:{0}", id);
    currentClick = id;
    OnTouch();
}

void RigAnimator::SetCurrentIndex(int id) { currentClick = id; }

void RigAnimator::SetNextStaticAnimation(std::string animationName) { nextStaticAnimation = std::move(animationName); }

void RigAnimator::SetAnimationForced(std::string animationName) {
    // Replacing the member alone would not silence the old handle, because its subscription keeps
    // the shared state alive and would still call back.
    rigAnimation.SetTurnedOff();
    engine::Ref<RigAnimator> self(this);
    rigAnimation = RigAnimation();
    rigAnimation.Play(animation.get(), std::move(animationName), false).SetOnComplete([self] {
        RigAnimator* me = self.get();
        if (!me) return;
        // The step this animation cut short can no longer complete: taps are taken again.
        me->waitingForEnd = false;
        if (me->nextStaticAnimation.empty()) return;
        me->rigAnimation = RigAnimation();
        me->rigAnimation.Play(me->animation.get(), me->nextStaticAnimation, true);
        me->nextStaticAnimation.clear();
    });
}

void RigAnimator::OnTouch() {
    const int count = int(events.size());
    // Being past the end is the normal rest state of a finished list without resetOnEnd, so it is
    // not logged.
    if (currentClick >= count) return;
    if (currentClick < 0) {
        engine::Log::Error("RigAnimator \"{0}\": no step {1}", name(), currentClick);
        return;
    }
    // Kept apart from currentClick, which moves on below while the callbacks still need this step.
    const int index = currentClick;
    TouchEvent& step = events[size_t(index)];
    waitingForEnd = step.waitForEnd;

    // Callbacks run inside the skeleton's update, perhaps after this animator is gone, and the
    // steps may have been replaced meanwhile: they look both up again.
    engine::Ref<RigAnimator> self(this);
    auto stepOf = [self, index]() -> TouchEvent* {
        RigAnimator* me = self.get();
        if (!me || index >= int(me->events.size())) return nullptr;
        return &me->events[size_t(index)];
    };

    rigAnimation = RigAnimation(animation.get(), step.animationName, step.loop);
    rigAnimation.Play().SetOnComplete([self, stepOf] {
        RigAnimator* me = self.get();
        if (!me) return;
        // Must come before OnTouch, which sets the flag for the next step; clearing it afterwards
        // would let taps interrupt a step that is to be waited for.
        me->waitingForEnd = false;
        TouchEvent* s = stepOf();
        if (!s) return;
        // The chained step starts first, so its undelayed onAnimationStart comes before this
        // step's onAnimationEnd. The step is then looked up again because those events may have
        // changed the list.
        if (s->autoexecuteNext) me->OnTouch();
        if ((s = stepOf())) s->onAnimationEnd.Invoke();
    });
    for (size_t i = 0; i < step.animationEvents.size(); ++i) {
        rigAnimation.SetOnEvent(step.animationEvents[i].eventName, [stepOf, i] {
            if (TouchEvent* s = stepOf(); s && i < s->animationEvents.size()) s->animationEvents[i].onAnimationEvent.Invoke();
        });
    }

    // Advances before onAnimationStart is raised, so an index set by that event stands:
    // SetCurrentIndex(3) leaves 3, where a later increment would make it 4. With three steps,
    // starting step 2 gives 3, which resetOnEnd turns into 0.
    ++currentClick;
    if (resetOnEnd && currentClick >= count) currentClick = 0;

    // The delay runs independently of the animation, so one longer than the animation can put the
    // start event after the end event.
    if (step.delayBeforeEvent > 0) {
        engine::DelayedCall(this, step.delayBeforeEvent, [stepOf] {
            if (TouchEvent* s = stepOf()) s->onAnimationStart.Invoke();
        });
    } else {
        step.onAnimationStart.Invoke();
    }
}
