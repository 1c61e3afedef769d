/*
 * Works out the ray that leaves a mirror when a beam arrives. GetReflectedRay picks the direction
 * by reflectionType, and RayFrom gives it its length and checks that it is usable. Failures come
 * back as a ray whose two ends are the hit point, so the caller always receives a ray. Both error
 * reports share one flag, so a mirror logs at most one of them.
 */
#include "game/level/devices/LaserReflector.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"

LaserRay LaserReflector::GetReflectedRay(engine::Vec2 point, engine::Vec2 direction, engine::Vec2 normal) {
    switch (reflectionType) {
        case LasetReflectionType::physics: return GetReflectedRayPhysics(point, direction, normal);
        case LasetReflectionType::custom: return RayFrom(point, reflectedVector.normalized());
    }
    if (!reportedBadRay_) {
        reportedBadRay_ = true;
        engine::Log::Error("LaserReflector \"{0}\": unknown reflectionType {1}; the beam ends here", name(),
                           int(reflectionType));
    }
    return LaserRay(point, point);
}

LaserRay LaserReflector::GetReflectedRayPhysics(engine::Vec2 point, engine::Vec2 direction, engine::Vec2 normal) {
    // The normal must have unit length, or the result is not a true mirror image; its sign does
    // not matter. Direction (1, -1) on normal (0, 1) has dot -1, so the result is (1, -1) + (0, 2)
    // = (1, 1).
    const engine::Vec2 reflected = direction - normal * (2 * engine::Vec2::dot(direction, normal));
    return RayFrom(point, reflected.normalized());
}

LaserRay LaserReflector::RayFrom(engine::Vec2 point, engine::Vec2 direction) {
    // A mirror that sends nothing on is a data fault, but a laser casts every frame: one line per mirror.
    const bool usable = std::isfinite(rayDistance) && rayDistance > 0 && direction != engine::Vec2{};
    // The finite test also stops NaN and infinity from reaching the end point. A zero direction
    // arises when reflectedVector is left at zero.
    if (!usable) {
        if (!reportedBadRay_) {
            reportedBadRay_ = true;
            engine::Log::Error("LaserReflector \"{0}\": no outgoing ray (rayDistance {1}, direction ({2}, {3})); "
                               "the beam ends here",
                               name(), rayDistance, direction.x, direction.y);
        }
        return LaserRay(point, point);
    }
    // The direction must already be normalized for rayDistance to be the real length: from (2, 0)
    // along (0, 1) with distance 5 the ray ends at (2, 5).
    return LaserRay(point, point + direction * rayDistance);
}

void LaserReflector::describe(engine::Schema& s) {
    s.field("reflectionType", &LaserReflector::reflectionType)
        .field("reflectedVector", &LaserReflector::reflectedVector)
        .field("rayDistance", &LaserReflector::rayDistance)
        .field("showReflectedRay", &LaserReflector::showReflectedRay);
}
ENGINE_REGISTER(LaserReflector)
