#pragma once
// World-wide physics settings and queries: ray casts and overlap tests against the colliders.
//
// Queries see every enabled collider on an active object with a simulated body; transform writes
// made since the last step are applied first. Triggers are hit when `includeTriggers` says so, or,
// when it is left out, when Physics2D::queriesHitTriggers() is on (the default). Results are in a
// fixed order: ray hits by distance (ties by collider creation order), overlaps by collider
// creation order. The collider pointers returned are valid during the caller's call only; keep a
// Ref<Collider2D> across frames. A bad ray (zero length or direction) is a plain no hit: callers
// whose lengths come from scene data log such values themselves.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    /// The collider hit; null when nothing was hit.
    Ref<Collider2D> collider;
    /// World point where the ray meets the surface.
    Vec2 point;
    /// Unit surface normal at the point, facing the ray's start.
    Vec2 normal;
    /// Distance from the ray's start, units.
    float distance = 0;
    /// distance / the ray's length.
    float fraction = 0;

    explicit operator bool() const { return collider.get() != nullptr; }
    /// The body of the hit collider (null for body-less colliders or no hit).
    Rigidbody2D* rigidbody() const;
    /// The hit collider's transform (null for no hit).
    Transform* transform() const;
};

struct Physics2D {
    /// A ray longer than this is cut to it ("infinite" distance).
    static constexpr float kMaxRayDistance = 100000.0f;

    /// World gravity, units per second squared; starts from the project settings.
    static Vec2 gravity();
    static void setGravity(Vec2 g);
    /// Whether queries hit triggers when a call does not say (default true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    /// The closest hit along `direction` within `distance` units. Never hits a collider that
    /// contains the start point or one touching it at distance 0. A zero direction, a distance
    /// at or below 0 or a non-finite input is no hit.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                uint32_t layerMask = kAllLayers, std::optional<bool> includeTriggers = std::nullopt);
    /// Every collider hit (its nearest point), by distance.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                                                uint32_t layerMask = kAllLayers,
                                                std::optional<bool> includeTriggers = std::nullopt);
    /// Colliders overlapping the circle, in creation order; a radius at or below 0 tests the point.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, uint32_t layerMask = kAllLayers,
                                                     std::optional<bool> includeTriggers = std::nullopt);
    /// The first of OverlapCircleAll, or null.
    static Collider2D* OverlapCircle(Vec2 point, float radius, uint32_t layerMask = kAllLayers,
                                     std::optional<bool> includeTriggers = std::nullopt);
    /// Colliders containing the point, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers,
                                                    std::optional<bool> includeTriggers = std::nullopt);
    /// The first of OverlapPointAll, or null.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers,
                                    std::optional<bool> includeTriggers = std::nullopt);

    /// Changes the project's layer collision matrix and refilters existing contacts.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Moves bodies and colliders to their transforms now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
