#pragma once
// Scene components that play a configured sequence of skeletal animations, each a number of
// times: RigAnimationSequence for levels, RigAnimationPreview for trying animations out.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/RigAnimation.h"

class RigAnimationSequence : public engine::Behaviour {
    ENGINE_COMPONENT(RigAnimationSequence)
public:
    /// One entry of the sequence.
    struct RigAnimationObject {
        std::string name;
        /// Playback speed of the skeleton while this entry plays.
        float timeScale = 1;
        /// Plays loopCount + 1 times.
        int loopCount = 1;
        /// After the entry's last play.
        engine::SceneEvent<> onComplete;
        /// Loop this entry for good; later entries never play.
        bool infinityLoop = false;
        static void describeRecord(engine::RecordSchema<RigAnimationObject>& s);
    };

    engine::Ref<engine::SkeletonAnimation> rigGraphics;
    std::vector<RigAnimationObject> animationSequence;

    /// Stops what runs and plays the sequence from its first entry.
    void PlayAnimationSequence();

    void OnDestroy() override;

private:
    engine::Routine Sequence();
    RigAnimation current_;
};

class RigAnimationPreview : public engine::Behaviour {
    ENGINE_COMPONENT(RigAnimationPreview)
public:
    /// One entry of the sequence.
    struct RigAnimationObject {
        std::string name;
        float timeScale = 1;
        int loopCount = 1;
        engine::SceneEvent<> onComplete;
        static void describeRecord(engine::RecordSchema<RigAnimationObject>& s);
    };

    engine::Ref<engine::SkeletonAnimation> rigGraphics;
    /// Playback speed for PlayAnimation.
    float timeScale = 1;
    /// Whether PlayAnimation loops.
    bool loop = true;
    /// The skeleton's animations, read at start.
    std::vector<std::string> animations;
    std::vector<RigAnimationObject> animationSequence;

    void Start() override;
    void OnDestroy() override;
    /// Stops what runs and plays the sequence from its first entry.
    void PlayAnimationSequence();
    /// Plays one animation on track 0 at `timeScale`, looping as `loop` says.
    void PlayAnimation(std::string animationName);

private:
    engine::Routine Sequence();
    RigAnimation current_;
};
