#pragma once
// The data a frame animator plays: states with clips, parameters and transitions. A controller is
// a JSON file under assets/animations/, named by its path without extension ("hero/Hero"):
//
//   {"parameters": [{"name": "IsHide", "type": "bool", "default": false},
//                   {"name": "Jump", "type": "trigger"}],
//    "defaultState": "Idle",                          the first state when absent
//    "clips": {
//      "Blink": {"duration": 0.5, "loop": false,      seconds; a looping clip starts over at its end
//        "curves": [
//          {"property": "sprite", "path": "eyes", "keys": [[0, "hero/eyes_open"], [0.25, "hero/eyes_shut"]]},
//          {"property": "position.y", "keys": [[0, 0], [0.5, 1.2]]},
//          {"property": "rotation", "keys": [[0, 0], [0.5, 90]]},
//          {"property": "scale", "interpolation": "constant", "keys": [[0, [1, 1, 1]], [0.5, [-1, 1, 1]]]},
//          {"property": "active", "path": "glow", "keys": [[0, true], [0.3, false]]},
//          {"property": "enabled", "component": "CircleCollider2D", "keys": [[0, false], [0.4, true]]}],
//        "events": [{"time": 0.5, "function": "SendEvent", "string": "End"},
//                   {"time": 0.2, "function": "Step", "int": 2}]}},
//    "states": [
//      {"name": "Idle", "clip": "Blink", "speed": 1,
//       "transitions": [{"to": "Jump", "conditions": [{"parameter": "Jump"}]},
//                       {"to": "Hidden", "conditions": [{"parameter": "IsHide", "value": true}]},
//                       {"to": "Idle", "exitTime": 1}]},
//      {"name": "Hidden"}],
//    "anyState": [{"to": "Jump", "conditions": [{"parameter": "Jump"}], "canTransitionToSelf": false}]}
//
// Curves: "path" is a child path from the animator's object ("" or absent: the object itself).
//   sprite   the sprite (by path, or null) of the target's sprite holder (SpriteRenderer, UI image);
//   position, rotation, scale   the target's local pose; values [x, y, z], or one number for an axis
//            ("position.x", "scale.y", "rotation.z"); a plain "rotation" with a number turns about z.
//            Rotations are Euler degrees, interpolated as numbers (a key of 360 is a full turn);
//   active   the target object's active flag;
//   enabled  the enabled flag of the target's first component of type "component".
//   Numbers interpolate linearly between keys unless "interpolation" is "constant"; sprites and
//   flags always hold the last key at or before the time. Before the first key the first holds.
// Events call a method by name on every component of the animator's object that has it (like a
// wired scene call), with an optional "string", "int" or "float" argument.
// Transitions: conditions are all needed: a trigger is set, or a bool equals "value" (default true);
// "exitTime" (in clip lengths: 1 is the end of the first play) is also needed when given. A
// transition needs a condition or an exit time. Taking one clears the triggers it tested. Any-state
// transitions are tried first, then the state's own, in order; the first that holds is taken.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class CurveProperty { Sprite, Position, Rotation, Scale, Active, Enabled };

struct AnimationCurve {
    CurveProperty property = CurveProperty::Position;
    std::string path;
    std::string component;
    /// Which axes the keys write: bit 0 x, bit 1 y, bit 2 z.
    unsigned axes = 7;
    bool constant = false;
    struct Key {
        float time = 0;
        Vec3 vector;
        bool flag = false;
        SpritePtr sprite;
    };
    std::vector<Key> keys;  ///< sorted by time
};

struct AnimationEvent {
    float time = 0;  ///< seconds into the clip
    std::string function;
    SceneValue argument;
};

struct AnimationClip {
    std::string name;
    float duration = 1;  ///< seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  ///< sorted by time
};

struct AnimatorCondition {
    int parameter = 0;  ///< index into the parameters
    bool value = true;  ///< for bools: the value needed
};

struct AnimatorTransition {
    int to = 0;  ///< state index
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  ///< in clip lengths
    bool canTransitionToSelf = true;  ///< any-state transitions only
};

struct AnimatorStateDef {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  ///< null: an empty state of 1 second
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorParameter {
    enum class Type { Bool, Trigger } type = Type::Bool;
    std::string name;
    bool defaultValue = false;
};

class AnimatorController {
public:
    /// The controller at `path` under assets/animations/, shared while in use; null (and an error in
    /// the log) when missing or malformed.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
    /// A controller from its JSON form; null (and an error in the log naming `name`) when malformed.
    static std::shared_ptr<AnimatorController> FromJson(const Json& doc, const std::string& name);

    const std::string& path() const { return path_; }
    /// State index by name; -1 when there is none.
    int findState(const std::string& name) const;
    /// Parameter index by name; -1 when there is none.
    int findParameter(const std::string& name) const;

    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> anyState;
    int defaultState = 0;

private:
    std::string path_;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

/// Controller fields read a path under assets/animations/ or null; a missing one is logged and reads as null.
template <>
struct Codec<std::shared_ptr<AnimatorController>> {
    static void read(const Json& j, std::shared_ptr<AnimatorController>& v, LoadContext& ctx);
    static Json write(const std::shared_ptr<AnimatorController>& v, SaveContext&) { return v ? Json(v->path()) : Json(); }
};

}  // namespace engine
