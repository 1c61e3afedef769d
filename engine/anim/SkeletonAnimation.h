#pragma once
// Skeletons in scenes: the playback that world and UI skeleton components share, and the world
// component, drawn with the sprites.
//
// Each frame, in the animate phase (after Update, routines and tweens, before LateUpdate), every
// enabled skeleton on an active object advances its AnimationState by the frame's scaled delta
// (or the unscaled one), so its Start/Event/Complete/End reports arrive there, then poses its
// skeleton. The world component draws in the render phase at its sorting layer and order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonMesh.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

/// The skeleton, its animation state and the fields both skeleton components read from scene data.
class SkeletonPlayback {
public:
    SkeletonPlayback();
    virtual ~SkeletonPlayback();

    /// The skeleton data, by path under assets/skeletons/; change it in code, then Initialize(true).
    /// Copies (Instantiate) keep data built in code only when it was registered under a path.
    SkeletonDataPtr skeletonData;
    /// Skin set when the skeleton is built; "default" (or empty) keeps the default skin.
    std::string initialSkinName = "default";
    /// Played on track 0 when the skeleton is built; empty for none.
    std::string animationName;
    /// Whether `animationName` loops.
    bool loop = false;
    /// Multiplies the frame's delta before the state's own time scale; 0 holds the pose.
    float timeScale = 1;
    /// Advance on unscaled time, so that the skeleton plays while the game's time scale is 0.
    bool unscaledTime = false;
    /// Drawn only while set (the renderer's switch; playback goes on while hidden).
    bool visible = true;

    /// Builds the skeleton and the state's tracks from the fields (skin, then the animation, posed
    /// at its start). Without `overwrite` it does nothing once a skeleton was built from data.
    /// Rebuilding drops the tracks without reports; the state's handlers stay subscribed.
    void Initialize(bool overwrite);
    /// A skeleton was built from data.
    bool valid() const { return valid_; }
    /// Advances the state by `deltaSeconds` times `timeScale`, dispatches its reports, and poses the
    /// skeleton (world transforms included). Builds the skeleton first when it was not yet.
    void Update(float deltaSeconds);

    /// The posed skeleton; an empty one until built. Initialize(true) replaces it.
    Skeleton& skeleton() { return *skeleton_; }
    const Skeleton& skeleton() const { return *skeleton_; }
    /// The animation state; the same object for the component's whole life.
    AnimationState& state() { return *state_; }
    bool HasAnimation(std::string_view name) const { return state_->HasAnimation(name); }
    /// Animation names of the data, in file order.
    std::vector<std::string> AnimationNames() const { return state_->AnimationNames(); }

    /// Switches the skin by name, restores the setup pose and re-poses from the tracks at once
    /// (what a wardrobe preview needs); false, logged, for an unknown skin.
    bool SetSkin(std::string_view name);

    /// Registers the fields above and Initialize; each skeleton component's describe calls it.
    static void describePlayback(Schema& s);

    /// This frame's delta as `unscaledTime` chooses, seconds.
    float frameDelta() const;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    bool valid_ = false;
};

/// Advances every skeleton component in the animate phase, in scene order, after the frame
/// animators (their keyed events come first in a frame).
class SkeletonSystem : public EngineSystem {
public:
    int order() const override { return 100; }
    void onAnimate() override;
};

/// A skeleton in the world: one skeleton unit is one unit of the object's local space.
class SkeletonAnimation : public Renderer, public SkeletonPlayback {
    ENGINE_COMPONENT(SkeletonAnimation)
public:
    /// Multiplies every slot's colour.
    Color color = Color::white();

    // Update(seconds) advances the playback; the frame callback Update() stays unused.
    using Renderer::Update;
    using SkeletonPlayback::Update;

    void Awake() override;
    void OnEnable() override;
    void submit(RenderContext& context) override;

private:
    struct Mesh {
        std::vector<SkeletonMeshBatch> batches;
        std::vector<SDL_Texture*> textures;
        size_t used = 0;
    };
    // Shared with the queued draw; a new one is made when the last frame's draw still holds it.
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
