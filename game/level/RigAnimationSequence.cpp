/*
 * Plays lists of animation entries in order on one skeleton, from a coroutine that waits for each
 * completion. PlayAnimationSequence ends the old run, silences its handle and starts Sequence,
 * which awaits PlayEntry for one entry after another. PlayEntry and the completion callback share
 * a play counter and a done flag: the callback updates both, and the routine polls the flag before
 * it plays again. current_ holds the handle of the latest play, so that a restart or destruction
 * can turn off its callback.
 */
#include "game/level/RigAnimationSequence.h"

#include "engine/core/Log.h"

namespace {

// Plays one entry loopCount + 1 times, waiting frame by frame for each completion; onComplete
// is raised after the last play. `raise` looks the entry up again, since the routine may outlive
// the list it was started from.
template <class Owner>
engine::Routine PlayEntry(engine::Ref<Owner> self, size_t index, RigAnimation& current) {
    Owner* me = self.get();
    // Counts the plays still to follow the current one. With loopCount 1 the first completion
    // takes it from 1 to 0, the second finds 0, raises onComplete and leaves -1, which ends the
    // loop. A negative loopCount plays nothing and raises nothing.
    auto counter = std::make_shared<int>(me->animationSequence[index].loopCount);
    auto done = std::make_shared<bool>(false);
    // Copied because the list may change during the waits; edits to the entry's name or speed do
    // not reach plays already under way.
    const std::string name = me->animationSequence[index].name;
    const float timeScale = me->animationSequence[index].timeScale;
    // Named, so that no temporary with captures lives inside the awaited expression.
    std::function<bool()> completed = [done] { return *done; };
    while (*counter >= 0) {
        me = self.get();
        engine::SkeletonAnimation* skeleton = me ? me->rigGraphics.get() : nullptr;
        if (!skeleton) {
            // Gives up this entry only; the calling sequence goes on to its next one.
            engine::Log::Error("{0}: no skeleton to play \"{1}\" on", me ? me->name() : std::string("sequence"), name);
            co_return;
        }
        skeleton->timeScale = timeScale;
        *done = false;
        // Turning a handle off is final, so each play gets a new one. `current` is a member of the
        // owner and may be touched only after the check above has found the owner alive.
        current = RigAnimation();
        current.Play(skeleton, name, false).SetOnComplete([self, index, counter, done] {
            if (*counter == 0)
                if (Owner* o = self.get(); o && index < o->animationSequence.size())
                    o->animationSequence[index].onComplete.Invoke();
            --*counter;
            *done = true;
        });
        co_await engine::Until(completed);
    }
}

}  // namespace

void RigAnimationSequence::RigAnimationObject::describeRecord(engine::RecordSchema<RigAnimationObject>& s) {
    s.field("name", &RigAnimationObject::name)
        .field("timeScale", &RigAnimationObject::timeScale)
        .field("loopCount", &RigAnimationObject::loopCount)
        .field("onComplete", &RigAnimationObject::onComplete)
        .field("infinityLoop", &RigAnimationObject::infinityLoop);
}

void RigAnimationSequence::describe(engine::Schema& s) {
    s.field("rigGraphics", &RigAnimationSequence::rigGraphics)
        .field("animationSequence", &RigAnimationSequence::animationSequence)
        .method("PlayAnimationSequence", &RigAnimationSequence::PlayAnimationSequence);
}
ENGINE_REGISTER(RigAnimationSequence)

void RigAnimationSequence::PlayAnimationSequence() {
    StopAllCoroutines();
    // A stopped run's pending completion must not raise its entry's event.
    current_.SetTurnedOff();
    StartCoroutine(Sequence());
}

// The skeleton's state holds the completion subscription and may outlive this component.
void RigAnimationSequence::OnDestroy() { current_.SetTurnedOff(); }

engine::Routine RigAnimationSequence::Sequence() {
    engine::Ref<RigAnimationSequence> self(this);
    // `self` is tested first because the component may have been destroyed during the wait, and
    // then its list must not be read.
    for (size_t i = 0; self && i < animationSequence.size(); ++i) {
        const RigAnimationObject& entry = animationSequence[i];
        // An endless entry ends the routine, with or without a skeleton. Its loopCount is ignored
        // and its onComplete is not raised, as no completion callback is attached.
        if (entry.infinityLoop) {
            if (auto* skeleton = rigGraphics.get()) {
                skeleton->timeScale = entry.timeScale;
                current_ = RigAnimation();
                current_.Play(skeleton, entry.name, true);
            } else {
                engine::Log::Error("{0}: no skeleton to play \"{1}\" on", name(), entry.name);
            }
            co_return;
        }
        co_await PlayEntry(self, i, current_);
    }
    if (self) engine::Log::Info("Stop sequence playing.");
}

void RigAnimationPreview::RigAnimationObject::describeRecord(engine::RecordSchema<RigAnimationObject>& s) {
    s.field("name", &RigAnimationObject::name)
        .field("timeScale", &RigAnimationObject::timeScale)
        .field("loopCount", &RigAnimationObject::loopCount)
        .field("onComplete", &RigAnimationObject::onComplete);
}

// `animations` is not registered here, since Start fills it from the skeleton.
void RigAnimationPreview::describe(engine::Schema& s) {
    s.field("rigGraphics", &RigAnimationPreview::rigGraphics)
        .field("timeScale", &RigAnimationPreview::timeScale)
        .field("loop", &RigAnimationPreview::loop)
        .field("animationSequence", &RigAnimationPreview::animationSequence)
        .method("PlayAnimationSequence", &RigAnimationPreview::PlayAnimationSequence)
        .method("PlayAnimation", &RigAnimationPreview::PlayAnimation);
}
ENGINE_REGISTER(RigAnimationPreview)

void RigAnimationPreview::Start() {
    if (auto* skeleton = rigGraphics.get()) animations = skeleton->AnimationNames();
}

void RigAnimationPreview::OnDestroy() { current_.SetTurnedOff(); }

void RigAnimationPreview::PlayAnimationSequence() {
    StopAllCoroutines();
    current_.SetTurnedOff();
    StartCoroutine(Sequence());
}

// Sets track 0 directly, without a handle or callback, and does not stop a sequence in progress.
void RigAnimationPreview::PlayAnimation(std::string animationName) {
    auto* skeleton = rigGraphics.get();
    if (!skeleton) {
        engine::Log::Error("{0}: no skeleton to play \"{1}\" on", name(), animationName);
        return;
    }
    skeleton->timeScale = timeScale;
    skeleton->state().SetAnimation(0, animationName, loop);
}

engine::Routine RigAnimationPreview::Sequence() {
    engine::Ref<RigAnimationPreview> self(this);
    for (size_t i = 0; self && i < animationSequence.size(); ++i) co_await PlayEntry(self, i, current_);
    if (self) engine::Log::Info("Stop sequence playing.");
}
