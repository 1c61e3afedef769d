#pragma once
// The frame animator: plays the states of a controller (AnimatorController.h) on its object and
// children, without blending: a transition switches state at once.
//
// Animators advance in the animation phase of the frame (after Update, tweens and routines, before
// LateUpdate), in scene order, by deltaTime x speed x the state's speed (unscaled time with
// updateMode UnscaledTime). Each advance: events whose time was crossed fire in time order (those
// at 0 when a state starts), the curves are written at the new time, then transitions are tried.
// A state entered by a transition shows its first pose at once; its time and its events (from
// those at 0) start on the next advance. Deactivating the object resets the
// animator to the default state; disabling the component only pauses it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/render/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };
bool enumFromName(std::string_view name, AnimatorUpdateMode& out);

struct AnimatorStateInfo {
    std::string name;          ///< empty when nothing plays
    float normalizedTime = 0;  ///< clip lengths played in this state (1.5: half way through the second loop)
    float length = 0;          ///< seconds of the state's clip
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator)
public:
    AnimatorControllerPtr controller;
    /// Multiplies the time step; 0 holds the pose. Negative values read as 0.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    /// Starts the state from its beginning (the current one too); an unknown or empty name is
    /// logged and changes nothing.
    void Play(std::string stateName);
    /// Starts the state at `normalizedTime` clip lengths; the layer must be 0 (or -1).
    void Play(const std::string& stateName, int layer, float normalizedTime);
    bool HasState(const std::string& stateName) const;
    /// Unknown parameters, or ones of another type, are logged and ignored.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(std::string name);
    void ResetTrigger(std::string name);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    /// Advances by `dt` seconds (before speed); the animation phase calls it.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool bind();
    void enter(int state, float normalizedTime);
    void fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void applyCurves(const AnimationClip& clip, float t);
    bool conditionsHold(const AnimatorTransition& t, float prevNorm, float norm, bool looping) const;
    void take(const AnimatorTransition& t);
    GameObject* target(const std::string& path);

    AnimatorControllerPtr bound_;
    std::vector<bool> values_;  // bools and triggers, by parameter index
    int state_ = -1;
    float time_ = 0;         // seconds in the state
    bool fresh_ = true;      // the state's events at its start time have not fired
    bool resetOnEnable_ = false;
    struct Target {
        std::string path;
        Ref<GameObject> object;
    };
    std::vector<Target> targets_;
};

}  // namespace engine
